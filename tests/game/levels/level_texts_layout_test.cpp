// Every text of every shipped level, in each of the twelve languages and with the game's own
// fonts, lies in the free band between the HUD's rows and the advertising banner on a 9:16, a
// 9:19.5 and a 3:4 screen, and takes at most three lines: a question under the HUD's buttons or
// behind the banner cannot be read. (Where a level's touchable objects lie is checked by the
// level kit when it writes the level.)
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <map>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "engine/core/enum_names.h"
#include "engine/core/scene.h"
#include "engine/data/json_text.h"
#include "engine/i18n/interface_languages.h"
#include "engine/i18n/localization.h"
#include "engine/text/text_components.h"
#include "engine/text/text_mesh.h"
#include "engine/text/text_system.h"
#include "tests/game/levels/content_files.h"

namespace {

namespace fs = std::filesystem;

using level_content::ContentFile;
using level_content::kContent;

constexpr float kReferenceWidth = 1080.0f;
constexpr float kReferenceHeight = 1920.0f;
constexpr int kMostLines = 3;

struct ScreenShape {
    const char* name;
    float width;
    float height;
    /// World units the camera shows above and below the middle on this shape.
    float halfHeight;
};

constexpr ScreenShape kShapes[] = {
    {"9:16", 1080.0f, 1920.0f, 5.0f},
    {"9:19.5", 1080.0f, 2340.0f, 6.2f},
    {"3:4", 1440.0f, 1920.0f, 6.0f},
};

std::optional<eng::Json> ReadJson(const fs::path& file) {
    std::vector<eng::LoadError> errors;
    std::string text;
    if (!eng::ReadTextFile(file, file.filename().string(), text, errors)) return std::nullopt;
    return eng::ParseJsonText(text, file.filename().string(), errors);
}

/// A rect transform of a screen template, by the path of names from the root.
const eng::Json* FindChild(const eng::Json& node, const std::vector<std::string>& path) {
    const eng::Json* at = &node;
    for (const std::string& name : path) {
        if (!at->contains("children")) return nullptr;
        const eng::Json* next = nullptr;
        for (const auto& child : (*at)["children"])  // by reference: `next` points into it
            if (child.value("name", "") == name) next = &child;
        if (!next) return nullptr;
        at = next;
    }
    return at;
}

float RectField(const eng::Json& node, const char* field, int axis) {
    for (const auto& c : node.value("components", eng::Json::array()))
        if (c.value("type", "") == "RectTransform") return c[field][axis].get<float>();
    return 0.0f;
}

/// How far down from the top of the canvas the HUD's rows reach, and how tall the banner is,
/// in canvas units, read from the screens themselves.
struct Chrome {
    float hudBottom = 0.0f;
    float banner = 0.0f;
};

Chrome ReadChrome() {
    Chrome chrome;
    auto hud = ReadJson(kContent / "scenes" / "screens" / "GameUI.json");
    auto ads = ReadJson(kContent / "scenes" / "screens" / "AdOverlay.json");
    if (!hud || !ads) return chrome;
    for (const char* row : {"Top", "Second"})
        if (const eng::Json* node = FindChild((*hud)["root"], {row}))
            chrome.hudBottom =
                std::max(chrome.hudBottom, -RectField(*node, "anchoredPosition", 1) +
                                               RectField(*node, "sizeDelta", 1) / 2.0f);
    if (const eng::Json* banner = FindChild((*ads)["root"], {"Banner"}))
        chrome.banner = RectField(*banner, "sizeDelta", 1);
    return chrome;
}

/// The free band of a shape in world units: left, right, bottom, top.
struct Band {
    float left, right, bottom, top;
};

Band FreeBand(const ScreenShape& shape, const Chrome& chrome) {
    // The canvas keeps the geometric mean of the width and the height ratios.
    const float scale =
        std::sqrt((shape.width / kReferenceWidth) * (shape.height / kReferenceHeight));
    const float unitsPerPixel = 2.0f * shape.halfHeight / shape.height;
    const float halfWidth = shape.halfHeight * shape.width / shape.height;
    return {-halfWidth, halfWidth, -shape.halfHeight + chrome.banner * scale * unitsPerPixel,
            shape.halfHeight - chrome.hudBottom * scale * unitsPerPixel};
}

/// A text of a level template and where its object stands.
struct LevelText {
    std::string path;
    eng::Json component;
    eng::Vec2 position;
    eng::Vec2 scale;
};

void CollectTexts(const eng::Json& node, const std::string& path, eng::Vec2 at, eng::Vec2 scale,
                  std::vector<LevelText>& out) {
    const std::string here = path + "/" + node.value("name", "?");
    if (node.contains("position")) {
        at.x += node["position"][0].get<float>() * scale.x;
        at.y += node["position"][1].get<float>() * scale.y;
    }
    if (node.contains("scale")) {
        scale.x *= node["scale"][0].get<float>();
        scale.y *= node["scale"][1].get<float>();
    }
    for (const auto& c : node.value("components", eng::Json::array()))
        if (c.value("type", "") == "TextMesh") out.push_back({here, c, at, scale});
    for (const auto& child : node.value("children", eng::Json::array()))
        CollectTexts(child, here, at, scale, out);
}

const std::map<std::string, std::unique_ptr<eng::Localization>>& Tables() {
    static const auto tables = [] {
        std::map<std::string, std::unique_ptr<eng::Localization>> byCode;
        for (const auto& language : eng::InterfaceLanguages()) {
            auto table = std::make_unique<eng::Localization>(kContent / "i18n");
            if (table->SetLanguage(language.code)) byCode.emplace(language.code, std::move(table));
        }
        return byCode;
    }();
    return tables;
}

class LevelTextsLayout : public ::testing::TestWithParam<ContentFile> {
  protected:
    void SetUp() override {
        eng::RegisterTextComponents();
        world_.AddSystem<eng::TextSystem>();
    }
    eng::World world_;
};

TEST_P(LevelTextsLayout, StayInTheFreeBandInEveryLanguageOnEveryShape) {
    const ContentFile& level = GetParam();
    auto doc = ReadJson(level.file);
    ASSERT_TRUE(doc && doc->contains("root")) << level.file;
    std::vector<LevelText> texts;
    CollectTexts((*doc)["root"], "", {0.0f, 0.0f}, {1.0f, 1.0f}, texts);
    const Chrome chrome = ReadChrome();
    ASSERT_GT(chrome.hudBottom, 0.0f) << "the HUD's rows were not found";
    ASSERT_GT(chrome.banner, 0.0f) << "the banner was not found";
    ASSERT_EQ(Tables().size(), eng::InterfaceLanguages().size()) << "a language file is missing";

    for (const LevelText& t : texts) {
        const eng::Json& c = t.component;
        for (const auto& [code, table] : Tables()) {
            const std::string key = c.value("key", "");
            auto* mesh = world_.CreateObject("Text")->AddComponent<eng::TextMesh>();
            mesh->text = key.empty() ? c.value("text", "") : table->Get(key);
            mesh->language = code;
            mesh->fontSize = c.value("fontSize", 0.5f);
            mesh->wrapWidth = c.value("wrapWidth", 0.0f);
            mesh->lineSpacing = c.value("lineSpacing", 1.0f);
            if (c.contains("anchor")) {
                ASSERT_TRUE(eng::EnumFromName(c["anchor"].get<std::string>(), mesh->anchor))
                    << t.path;
            }
            for (const ScreenShape& shape : kShapes) {
                const Band band = FreeBand(shape, chrome);
                const float pixelsPerUnit = shape.height / (2.0f * shape.halfHeight);
                const eng::TextLayout* layout = mesh->LayoutAt(pixelsPerUnit);
                ASSERT_NE(layout, nullptr) << t.path << " " << code;
                const eng::Rect box = mesh->LocalBox(*layout);
                const float left = t.position.x + box.x * t.scale.x;
                const float right = t.position.x + (box.x + box.width) * t.scale.x;
                const float bottom = t.position.y + box.y * t.scale.y;
                const float top = t.position.y + (box.y + box.height) * t.scale.y;
                std::ostringstream where;
                where << level.mode << "/" << level.stem << " " << t.path << " in " << code
                      << " on " << shape.name << " (\"" << mesh->text << "\")";
                EXPECT_LE(static_cast<int>(layout->lines.size()), kMostLines) << where.str();
                EXPECT_GE(left, band.left) << where.str();
                EXPECT_LE(right, band.right) << where.str();
                EXPECT_GE(bottom, band.bottom) << where.str();
                EXPECT_LE(top, band.top) << where.str() << " reaches under the HUD";
            }
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Content, LevelTextsLayout,
                         ::testing::ValuesIn(level_content::Under(kContent / "levels", ".json")),
                         [](const auto& info) { return level_content::TestName(info.param); });

}  // namespace
