// A content folder of its own for each test, removed afterwards.
#pragma once

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

namespace datatest {

class TempContent {
  public:
    TempContent() {
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        std::string unique =
            std::string("pondra-data-") + std::to_string(::getpid()) + "-" +
            (info ? info->test_suite_name() + std::string("-") + info->name() : "test");
        for (char& c : unique)
            if (c == '/') c = '_';
        base_ = std::filesystem::temp_directory_path() / unique;
        std::filesystem::remove_all(base_);
        root_ = base_ / "content";
        std::filesystem::create_directories(root_);
    }
    ~TempContent() {
        std::error_code ec;
        std::filesystem::remove_all(base_, ec);
    }
    TempContent(const TempContent&) = delete;
    TempContent& operator=(const TempContent&) = delete;

    /// The content root.
    const std::filesystem::path& root() const { return root_; }
    /// The folder holding the content root (for files that must stay out of reach).
    const std::filesystem::path& base() const { return base_; }

    /// Writes `text` at `relative` under the content root, making folders as needed.
    void Write(const std::string& relative, const std::string& text) const {
        WriteAt(root_ / relative, text);
    }
    static void WriteAt(const std::filesystem::path& path, const std::string& text) {
        std::filesystem::create_directories(path.parent_path());
        std::ofstream(path, std::ios::binary) << text;
    }

  private:
    std::filesystem::path base_;
    std::filesystem::path root_;
};

}  // namespace datatest
