// A folder of its own for each test, and a catcher for what the engine logs meanwhile.
#pragma once

#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/log.h"

namespace storetest {

// Gives a test a folder of its own on disk and a record of what the engine logs, both tied to
// scope: constructors set up, destructors undo. The folder is wiped on entry as well as on exit,
// so leftovers under the same name cannot reach a new test. The log catcher takes over the
// engine's log sink and hands back the one it found, so nested catchers must end in reverse order
// of creation.
class TempFolder {
  public:
    TempFolder() {
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        std::string unique =
            "pondra-" + std::to_string(::getpid()) + "-" +
            (info ? std::string(info->test_suite_name()) + "-" + info->name() : "test");
        // Parameterised tests carry slashes in their names, as in "Counts/LoopTest", which would
        // otherwise turn the one folder into nested ones.
        std::replace(unique.begin(), unique.end(), '/', '_');
        path_ = std::filesystem::temp_directory_path() / unique;
        std::filesystem::remove_all(path_);
        std::filesystem::create_directories(path_);
    }
    ~TempFolder() {
        // The overload with an error code does not throw when removal fails; an exception leaving
        // a destructor would end the whole test run.
        std::error_code ec;
        std::filesystem::remove_all(path_, ec);
    }
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    const std::filesystem::path& path() const { return path_; }
    std::filesystem::path operator/(const std::string& name) const { return path_ / name; }

    static void Write(const std::filesystem::path& file, const std::string& bytes) {
        std::filesystem::create_directories(file.parent_path());
        std::ofstream(file, std::ios::binary) << bytes;
    }
    /// Names of the entries of the folder, sorted.
    std::vector<std::string> Entries() const {
        std::vector<std::string> names;
        for (const auto& entry : std::filesystem::directory_iterator(path_))
            names.push_back(entry.path().filename().string());
        std::sort(names.begin(), names.end());
        return names;
    }

  private:
    std::filesystem::path path_;
};

/// Keeps every line logged while it lives.
class LogCatcher {
  public:
    LogCatcher() {
        // The sink holds this object's address, so a catcher must stay where it is, hence no
        // copying.
        previous_ = eng::Log::SetSink([this](eng::LogLevel level, std::string_view line) {
            lines_.emplace_back(level, std::string(line));
        });
    }
    ~LogCatcher() { eng::Log::SetSink(std::move(previous_)); }
    LogCatcher(const LogCatcher&) = delete;
    LogCatcher& operator=(const LogCatcher&) = delete;

    /// Lines at `level` that contain `text`.
    int Count(eng::LogLevel level, const std::string& text = {}) const {
        // An empty text is found at position 0 of every line, so the default counts all lines of
        // the level.
        return static_cast<int>(std::count_if(lines_.begin(), lines_.end(), [&](const auto& line) {
            return line.first == level && line.second.find(text) != std::string::npos;
        }));
    }
    void Clear() { lines_.clear(); }

  private:
    eng::Log::Sink previous_;
    std::vector<std::pair<eng::LogLevel, std::string>> lines_;
};

}  // namespace storetest
