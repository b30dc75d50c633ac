// The special-level lock screen.
#include "game/ui/select_level/lock_panel.h"

#include <algorithm>

#include "engine/core/world.h"
#include "game/core/controller.h"
#include "game/core/game_controller.h"
#include "game/core/level_manager.h"
#include "game/core/pref_info.h"
#include "game/core/sounds.h"
#include "game/ui/panel/ui_text.h"
#include "game/ui/select_level/select_level_panel.h"

namespace pondra {

// Opens the lock screen and sends the player back to the main mode. SetUp works out the main-mode
// level to resume, fills the labels, shows the panel and blocks taps on the game; Close allows
// them again. OnClickPlayNow starts the level that SetUp stored, so SetUp has to run first, and
// then closes both this panel and level selection.
void LockPanel::Reflect(eng::TypeBuilder<LockPanel>& t) {
    Panel::Reflect(t);
    t.Field("currentLevelText", &LockPanel::currentLevelText)
        .Field("messageText", &LockPanel::messageText)
        .Method("OnClickPlayNow", &LockPanel::OnClickPlayNow);
}

void LockPanel::PostInit() {
    Instance = this;
}

void LockPanel::SetUp(const std::string& message, bool back) {
    const int total = LevelManager::Instance
                          ? LevelManager::Instance->GetTotalLevel(GameMode::VizirIrav)
                          : LevelManager::DefaultTotalLevel(GameMode::VizirIrav);
    // With 100 levels and a saved value of 101, the play button starts level 100.
    currentLevel = std::min(PrefInfo::GetTotalUnlockedLevel(GameMode::VizirIrav), total);
    SetLabel(currentLevelText, LevelCaption(world(), currentLevel));
    SetLabel(messageText, message);
    overrideBack = back;
    Show();
    if (GameController* game = GameController::Instance.get()) game->canTap = false;
}

void LockPanel::OnClickPlayNow() {
    if (Controller* controller = Controller::Instance.get())
        controller->PlayChallenge(currentLevel, GameMode::VizirIrav, true);
    sounds::StopMusic();
    // This class's own Close runs here and sets canTap, after the level has been started.
    Close();
    if (SelectLevelPanel* select = SelectLevelPanel::Instance.get()) select->Close();
}

void LockPanel::Close() {
    Panel::Close();
    if (GameController* game = GameController::Instance.get()) game->canTap = true;
}

}  // namespace pondra
