// Every shipped level's hint is ready to show: a text in each of the twelve languages (a
// missing one would show the player the raw key instead of the hint they paid for), or, for
// the emoji levels and any other whose hint is a picture, a picture that can be drawn.
#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/enum_names.h"
#include "engine/data/json_text.h"
#include "engine/i18n/interface_languages.h"
#include "engine/i18n/localization.h"
#include "engine/render/sprite.h"
#include "game/core/game_mode.h"
#include "game/core/vizir_irav_level_map.h"
#include "tests/game/levels/content_files.h"

namespace {

namespace fs = std::filesystem;

using level_content::ContentFile;
using level_content::kContent;

/// Each language's texts, loaded once for the whole suite.
const std::map<std::string, std::unique_ptr<eng::Localization>>& Texts() {
    // A function-local static runs the lambda on the first call and keeps the map for the rest of
    // the process, so each level's test shares one load. The map owns the Localization objects, so
    // callers get a reference and must not expect a copy.
    static const auto texts = [] {
        std::map<std::string, std::unique_ptr<eng::Localization>> byCode;
        for (const auto& language : eng::InterfaceLanguages()) {
            auto localization = std::make_unique<eng::Localization>(kContent / "i18n");
            // A language that SetLanguage refuses is left out of the map without a message here.
            // The test notices it by comparing the map's size with the number of interface
            // languages.
            if (localization->SetLanguage(language.code))
                byCode.emplace(language.code, std::move(localization));
        }
        return byCode;
    }();
    return texts;
}

/// The hint presentation the level root of `file` asks for (Text when the template leaves it
/// out, as the level root's own default is) and the picture it names, if any.
bool ReadHintType(const fs::path& file, pondra::HintType& type, std::optional<eng::Json>& picture,
                  std::string& problem) {
    std::vector<eng::LoadError> errors;
    std::string text;
    if (!eng::ReadTextFile(file, file.filename().string(), text, errors)) {
        problem = "cannot be read";
        return false;
    }
    const auto json = eng::ParseJsonText(text, file.filename().string(), errors);
    if (!json || !json->contains("root")) {
        problem = "is not a scene template";
        return false;
    }
    for (const auto& component : (*json)["root"].value("components", eng::Json::array())) {
        if (component.value("type", "") != "VizirIravLevelMap") continue;
        type = pondra::HintType::Text;
        if (component.contains("hintSprite")) picture = component["hintSprite"];
        if (!component.contains("hintType")) return true;
        const eng::Json& value = component["hintType"];
        if (value.is_string() && eng::EnumFromName(value.get<std::string>(), type)) return true;
        if (value.is_number_integer()) {
            type = static_cast<pondra::HintType>(value.get<int>());
            return true;
        }
        problem = "has an unknown hintType " + value.dump();
        return false;
    }
    problem = "has no VizirIravLevelMap root";
    return false;
}

class LevelHint : public ::testing::TestWithParam<ContentFile> {};

TEST_P(LevelHint, IsATextInEveryLanguageOrAPicture) {
    const ContentFile& level = GetParam();
    ASSERT_EQ(level.stem.rfind("Level ", 0), 0u) << level.file;
    const int number = std::stoi(level.stem.substr(6));
    pondra::GameMode mode = pondra::GameMode::VizirIrav;
    ASSERT_TRUE(pondra::ModeFromName(level.mode, mode)) << "unknown mode folder " << level.mode;
    pondra::HintType type = pondra::HintType::Text;
    std::optional<eng::Json> picture;
    std::string problem;
    ASSERT_TRUE(ReadHintType(level.file, type, picture, problem)) << level.file << " " << problem;

    if (mode == pondra::GameMode::emoji) {
        EXPECT_EQ(type, pondra::HintType::Image) << "an emoji level's hint is a picture";
    }
    if (type == pondra::HintType::Image) {
        ASSERT_TRUE(picture) << level.file << ": the hint is a picture, but hintSprite is not set";
        std::string error;
        eng::SpritePtr sprite = eng::SpriteLibrary::Global().FromJson(*picture, &error);
        ASSERT_TRUE(sprite) << level.file << ": hintSprite " << picture->dump() << ": " << error;
        EXPECT_TRUE(sprite->ok()) << level.file << ": " << sprite->error();
        EXPECT_GT(sprite->pixelWidth() * sprite->pixelHeight(), 16 * 16) << "too small to read";
        return;
    }
    const std::string key = pondra::VizirIravLevelMap::HintKey(type, mode, number);
    if (key.empty()) GTEST_SKIP() << "a scripted hint or none: no text to look up";
    ASSERT_EQ(Texts().size(), eng::InterfaceLanguages().size()) << "a language file is missing";
    for (const auto& [code, texts] : Texts()) {
        EXPECT_TRUE(texts->Has(key)) << code << " lacks " << key;
        if (texts->Has(key)) {
            EXPECT_FALSE(texts->Get(key).empty()) << code << " has an empty " << key;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Content, LevelHint,
                         ::testing::ValuesIn(level_content::Under(kContent / "levels", ".json")),
                         [](const auto& info) { return level_content::TestName(info.param); });

}  // namespace
