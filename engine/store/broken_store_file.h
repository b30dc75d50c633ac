// Moving a store file that cannot be read out of the way, keeping it for a later look.
#pragma once

#include <filesystem>
#include <string>

namespace eng {

/// Renames `path` to "<path>.broken-<yyyymmdd-hhmmss>" (with "-2", "-3" ... when that
/// name is taken), and its "-wal" and "-shm" companions to the same name plus "-wal" and
/// "-shm", so the set still opens together. Only a regular file is moved: a folder given
/// by mistake is never touched. Returns the new name, or empty with `error` set.
std::filesystem::path MoveBrokenStoreAside(const std::filesystem::path& path, std::string& error);

}  // namespace eng
