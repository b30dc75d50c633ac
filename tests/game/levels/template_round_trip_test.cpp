// Every template the game ships, written back and loaded again, is the tree it was: a tool
// that rewrites templates through the registry loses nothing.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "engine/core/world.h"
#include "engine/data/resources.h"
#include "engine/data/template_writer.h"
#include "game/game_start.h"
#include "tests/game/levels/content_files.h"

namespace {

namespace fs = std::filesystem;
using level_content::ContentFile;

/// The level templates of every mode and every scene and screen template.
std::vector<ContentFile> Templates() {
    std::vector<ContentFile> found;
    for (const ContentFile& f : level_content::Under(level_content::kContent / "levels", ".json"))
        if (f.stem.rfind("Level ", 0) == 0) found.push_back(f);
    const fs::path scenes = level_content::kContent / "scenes";
    for (const auto& entry : fs::recursive_directory_iterator(scenes))
        if (entry.is_regular_file() && entry.path().extension() == ".json")
            found.push_back(
                {entry.path(),
                 fs::relative(entry.path().parent_path(), scenes.parent_path()).string(),
                 entry.path().stem().string()});
    return found;
}

class TemplateRoundTrip : public ::testing::TestWithParam<ContentFile> {
  protected:
    void SetUp() override { pondra::RegisterGameComponents(); }
    eng::World world;
};

TEST_P(TemplateRoundTrip, WritingItBackLosesNothing) {
    eng::Resources& resources = eng::Resources::Install(world, level_content::kContent);
    const eng::Resources::Loaded loaded = resources.LoadFile(GetParam().file);
    ASSERT_TRUE(loaded.ok()) << loaded.errors.front().ToString();
    const eng::RoundTripReport report = eng::RoundTrip(world, *loaded.prototype);
    for (const eng::LoadError& e : report.errors) ADD_FAILURE() << e.ToString();
    for (const std::string& d : report.differences) ADD_FAILURE() << d;
}

INSTANTIATE_TEST_SUITE_P(Content, TemplateRoundTrip, ::testing::ValuesIn(Templates()),
                         [](const auto& info) { return level_content::TestName(info.param); });

}  // namespace
