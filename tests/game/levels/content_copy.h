// A copy of the shipped content in a scratch folder, for tests that edit a level or its
// solutions; removed with the fixture.
#pragma once

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "engine/core/field_codec.h"

namespace level_content {

class ContentCopy {
  public:
    ContentCopy() {
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        base_ = std::filesystem::temp_directory_path() /
                ("pondra-content-" + std::to_string(::getpid()) + "-" +
                 (info ? std::string(info->name()) : std::string("test")));
        std::filesystem::remove_all(base_);
        std::filesystem::create_directories(base_);
        std::filesystem::copy(std::filesystem::path(PONDRA_SOURCE_DIR) / "content", root(),
                              std::filesystem::copy_options::recursive);
    }
    ~ContentCopy() {
        std::error_code ignored;
        std::filesystem::remove_all(base_, ignored);
    }
    ContentCopy(const ContentCopy&) = delete;
    ContentCopy& operator=(const ContentCopy&) = delete;

    std::filesystem::path root() const { return base_ / "content"; }
    std::string Read(const std::string& relative) const {
        std::ifstream in(root() / relative);
        std::ostringstream text;
        text << in.rdbuf();
        return text.str();
    }
    /// Writes the file a moment after its last save, as an editor would.
    void Save(const std::string& relative, const std::string& text) {
        const auto file = root() / relative;
        std::ofstream(file, std::ios::trunc) << text;
        std::filesystem::last_write_time(
            file, std::filesystem::last_write_time(file) + std::chrono::seconds(++saves_));
    }
    /// The file with its first `from` replaced by `to`, saved.
    void Edit(const std::string& relative, const std::string& from, const std::string& to) {
        std::string text = Read(relative);
        const size_t at = text.find(from);
        ASSERT_NE(at, std::string::npos) << from << " in " << relative;
        Save(relative, text.replace(at, from.size(), to));
    }
    /// Moves the first object called `name` of the template `relative` by `dx` along x and
    /// saves it; returns where it was.
    float MoveObject(const std::string& relative, const std::string& name, float dx) {
        eng::Json scene = eng::Json::parse(Read(relative));
        eng::Json* found = Find(scene["root"], name);
        EXPECT_TRUE(found) << name << " in " << relative;
        if (!found) return 0.0f;
        eng::Json& position = (*found)["position"];
        if (!position.is_array()) position = eng::Json::array({0.0f, 0.0f});
        const float x = position[0].get<float>();
        position[0] = x + dx;
        Save(relative, scene.dump(2));
        return x;
    }

    /// Adds `component` to the first object called `name` of the template and saves it.
    void AddComponent(const std::string& relative, const std::string& name,
                      const eng::Json& component) {
        eng::Json scene = eng::Json::parse(Read(relative));
        eng::Json* found = Find(scene["root"], name);
        ASSERT_TRUE(found) << name << " in " << relative;
        (*found)["components"].push_back(component);
        Save(relative, scene.dump(2));
    }

  private:
    static eng::Json* Find(eng::Json& node, const std::string& name) {
        if (node.value("name", "") == name) return &node;
        if (auto children = node.find("children"); children != node.end())
            for (eng::Json& child : *children)
                if (eng::Json* found = Find(child, name)) return found;
        return nullptr;
    }

    std::filesystem::path base_;
    int saves_ = 0;
};

}  // namespace level_content
