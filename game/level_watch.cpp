// Reloading the watched level.
#include "game/level_watch.h"

#include "engine/core/log.h"
#include "engine/data/template_watch.h"
#include "engine/platform/load_error_panel.h"
#include "game/core/controller.h"
#include "game/core/level_manager.h"

namespace pondra {

void WatchLevel(eng::World& world, int level, GameMode mode) {
    eng::TemplateWatch::Events events;
    events.reloaded = [&world, level, mode] {
        eng::LoadErrorPanel::Hide(world);
        eng::LogInfo("reloading ", LevelManager::ResourcePath(level, mode));
        LevelManager* levels = LevelManager::Instance.get();
        Controller* controller = Controller::Instance.get();
        if (!levels || !controller) return;  // still starting: the jump loads the new one
        levels->currentMode = -1;            // load it afresh instead of replaying the old one
        controller->PlayChallenge(level, mode, false);
    };
    events.failed = [&world](const std::vector<eng::LoadError>& errors) {
        for (const auto& e : errors) eng::LogWarning("watched level: ", e.ToString());
        eng::LoadErrorPanel::Show(world, errors);
    };
    eng::TemplateWatch::Install(world, LevelManager::ResourcePath(level, mode), std::move(events));
}

}  // namespace pondra
