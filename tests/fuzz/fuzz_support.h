// What the fuzz targets share: the input as text, a scratch folder of the process's own for
// targets whose parser reads files, and a check that stops the run with a message.
#pragma once

#include <unistd.h>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>
#include <system_error>

#include "engine/core/log.h"

namespace fuzz {

/// The parsers' warnings about bad input are expected by the thousand: they are still
/// written (the formatting is part of what runs), but not printed.
inline const bool kQuietLog = [] {
    eng::Log::SetSink([](eng::LogLevel, std::string_view) {});
    return true;
}();

inline std::string_view Text(const uint8_t* data, size_t size) {
    return {reinterpret_cast<const char*>(data), size};
}

/// A folder under the system's temporary one, made on first use and removed when the
/// process ends (libFuzzer ends it with exit, which runs this).
inline const std::filesystem::path& Scratch() {
    struct Folder {
        std::filesystem::path path;
        Folder() {
            path = std::filesystem::temp_directory_path() /
                   ("pondra-fuzz-" + std::to_string(::getpid()));
            std::filesystem::create_directories(path);
        }
        ~Folder() {
            std::error_code ignored;
            std::filesystem::remove_all(path, ignored);
        }
    };
    static Folder folder;
    return folder.path;
}

inline void WriteFile(const std::filesystem::path& file, std::string_view text) {
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out.write(text.data(), static_cast<std::streamsize>(text.size()));
}

/// A property the parser promises broke: libFuzzer keeps the input that did it.
[[noreturn]] inline void Broken(const std::string& what) {
    std::fprintf(stderr, "fuzz: %s\n", what.c_str());
    std::abort();
}

}  // namespace fuzz
