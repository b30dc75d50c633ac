// The load error panel, built in code so that it needs no file that could itself be broken.
#include "engine/platform/load_error_panel.h"

#include "engine/core/world.h"
#include "engine/data/resources.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"

namespace eng {

namespace {

// Shows content load errors on top of the running game. Show finds the panel or builds it once,
// fills in the text made by TextFor and activates it; Hide only deactivates it for reuse. No
// pointer is kept between calls: this name on a root object is how the panel is found again, so
// the two must stay in step.
constexpr const char* kPanelName = "Load errors";
constexpr size_t kShown = 6;

}  // namespace

GameObject* LoadErrorPanel::Find(World& world) {
    for (GameObject* root : world.roots())
        if (!root->isPrototype() && root->name() == kPanelName) return root;
    return nullptr;
}

std::string LoadErrorPanel::TextFor(const std::vector<LoadError>& errors,
                                    const std::filesystem::path& contentRoot) {
    const std::string root =
        contentRoot.empty() ? std::string() : contentRoot.lexically_normal().generic_string() + "/";
    std::string text;
    for (size_t i = 0; i < errors.size() && i < kShown; ++i) {
        LoadError shown = errors[i];
        // Paths are shortened for reading: with the root "data/content",
        // "data/content/levels/a.json" shows as "levels/a.json". The slash at the end of the root
        // keeps a sibling such as "data/content2" from matching. Only the copy is changed.
        if (!root.empty() && shown.file.starts_with(root)) shown.file.erase(0, root.size());
        text += (i == 0 ? "" : "\n") + shown.ToString();
    }
    // Nine errors give six lines and "... and 3 more".
    if (errors.size() > kShown)
        text += "\n... and " + std::to_string(errors.size() - kShown) + " more";
    return text;
}

void LoadErrorPanel::Show(World& world, const std::vector<LoadError>& errors) {
    GameObject* panel = Find(world);
    if (!panel) {
        panel = world.CreateObject(kPanelName);
        // Keeps the panel across scene changes, where a later Show or Hide can find it.
        world.DontDestroyOnLoad(panel);
        auto* canvas = panel->AddComponent<Canvas>();
        canvas->sortingOrder = 10000;  // over every screen of the game
        GameObject* box = world.CreateObject("Box", &panel->transform());
        auto& rect = RectTransform::Ensure(*box);
        // Full width and 38% of the height (1.0 - 0.62), less 24 units each way by the size delta.
        rect.SetAnchors({0.0f, 0.62f}, {1.0f, 1.0f});
        rect.SetSizeDelta({-24.0f, -24.0f});
        auto* image = box->AddComponent<Image>();
        image->color = Color{0.55f, 0.05f, 0.08f, 0.92f};
        image->raycastTarget = false;  // the level under it stays playable
        GameObject* label = world.CreateObject("Text", &box->transform());
        RectTransform::Ensure(*label).Stretch(24.0f);
        auto* text = label->AddComponent<Text>();
        text->fontSize = 30.0f;
        text->bestFit = true;
        text->minFontSize = 16.0f;
        text->raycastTarget = false;
    }
    const Resources* resources = world.GetSystem<Resources>();
    if (Text* text = panel->GetComponentInChildren<Text>(true))
        text->SetText(
            TextFor(errors, resources ? resources->contentRoot() : std::filesystem::path()));
    // Activated last, so a panel that Hide had put away comes back with the new text already in
    // it.
    panel->SetActive(true);
}

void LoadErrorPanel::Hide(World& world) {
    if (GameObject* panel = Find(world)) panel->SetActive(false);
}

}  // namespace eng
