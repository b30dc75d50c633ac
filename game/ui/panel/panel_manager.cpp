// Initialising the screens.
#include "game/ui/panel/panel_manager.h"

#include <algorithm>
#include <exception>

#include "engine/core/game_object.h"
#include "engine/core/log.h"

namespace pondra {

void PanelManager::Reflect(eng::TypeBuilder<PanelManager>& t) {
    t.Field("panels", &PanelManager::panels);
}

void PanelManager::Awake() {
    // Set before Init, so that a PostInit looking for the manager finds it.
    Instance = this;
    Init();
}

void PanelManager::Init() {
    if (initialised_) return;
    // Set before the work starts, so a second call, even one made from a panel's PostInit, returns
    // at once.
    initialised_ = true;
    // Each panel has its own try block, so one that throws doesn't keep the rest from being
    // initialised.
    auto initOne = [](Panel& panel) {
        try {
            panel.Init();
        } catch (const std::exception& e) {
            eng::LogError("panel ", panel.gameObject().name(), " failed to initialise: ", e.what());
        } catch (...) {
            eng::LogError("panel ", panel.gameObject().name(), " failed to initialise");
        }
    };
    // Fixed before children are appended: only these entries can repeat a child's panel. With 3
    // listed and 5 children of which 2 are listed, 3 are initialised here and 3 appended below,
    // giving 6.
    const size_t listed = panels.size();
    for (size_t i = 0; i < listed; ++i)
        if (panels[i]) initOne(*panels[i]);
    for (eng::Transform* child : transform().children()) {
        Panel* panel = child->gameObject().GetComponent<Panel>();
        if (!panel) continue;
        bool already =
            std::any_of(panels.begin(), panels.begin() + static_cast<std::ptrdiff_t>(listed),
                        [panel](const eng::Ref<Panel>& p) { return p.get() == panel; });
        if (already) continue;
        panels.push_back(panel);
        initOne(*panel);
    }
}

// Null for an index out of range and also for an empty entry, so callers must check the result.
Panel* PanelManager::GetPanel(int index) const {
    return index >= 0 && static_cast<size_t>(index) < panels.size()
               ? panels[static_cast<size_t>(index)].get()
               : nullptr;
}

bool PanelManager::IsAnyOpen(std::initializer_list<std::string_view> typeNames) {
    PanelManager* manager = Instance.get();
    if (!manager) return false;
    for (const auto& panel : manager->panels) {
        // Tests the object and not isOpen, so a screen still playing its close animation counts as
        // open.
        if (!panel || !panel->gameObject().activeInHierarchy() || !panel->type()) continue;
        for (std::string_view name : typeNames)
            if (panel->type()->Is(name)) return true;
    }
    return false;
}

}  // namespace pondra
