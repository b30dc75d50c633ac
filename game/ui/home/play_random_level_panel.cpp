// The random-level offer.
#include "game/ui/home/play_random_level_panel.h"

#include <algorithm>

#include "engine/core/world.h"
#include "game/core/controller.h"
#include "game/core/game_controller.h"
#include "game/core/level_manager.h"
#include "game/core/pref_info.h"
#include "game/core/sounds.h"
#include "game/ui/panel/ui_text.h"

namespace pondra {

namespace {
// Runs the offer shown when a challenge mode has run out of new levels. SetUp fills in the texts,
// blocks taps on the level and remembers the mode and its top level for a later press. Either
// choice picks a level, starts it through StartLevel and then closes the panel, which gives the
// taps back.
int OpenMainLevel() {
    const int total = LevelManager::Instance
                          ? LevelManager::Instance->GetTotalLevel(GameMode::VizirIrav)
                          : LevelManager::DefaultTotalLevel(GameMode::VizirIrav);
    // The unlocked level can run past the last one: unlocked 201 with 200 levels gives 200.
    return std::min(PrefInfo::GetTotalUnlockedLevel(GameMode::VizirIrav), total);
}
void StartLevel(int level, GameMode mode) {
    if (Controller* controller = Controller::Instance.get())
        controller->PlayChallenge(level, mode, true);
    sounds::StopMusic();
    sounds::Play(SFX::homeClick, 1.0f);
}
}  // namespace

void PlayRandomLevelPanel::Reflect(eng::TypeBuilder<PlayRandomLevelPanel>& t) {
    Panel::Reflect(t);
    t.Field("messageText", &PlayRandomLevelPanel::messageText)
        .Field("currentLevelNomarlMode", &PlayRandomLevelPanel::currentLevelNomarlMode)
        .Method("OnClickPlayRandom", &PlayRandomLevelPanel::OnClickPlayRandom)
        .Method("OnClickNormalMode", &PlayRandomLevelPanel::OnClickNormalMode);
}

void PlayRandomLevelPanel::PostInit() {
    Instance = this;
}

void PlayRandomLevelPanel::SetUp(const std::string& message, GameMode mode, int max) {
    SetLabel(messageText, message);
    SetLabel(currentLevelNomarlMode, LevelCaption(world(), OpenMainLevel()));
    overrideBack = false;
    Show();
    // Taps are blocked while the offer is up; Close is the counterpart that allows them again.
    if (GameController* game = GameController::Instance.get()) game->canTap = false;
    clickMode = mode;
    maxLevel = max;
}

void PlayRandomLevelPanel::OnClickPlayRandom() {
    // The top of the range stays out, as the offer has always drawn; a mode with a single
    // level open draws that one.
    levelCreate = world().random().Range(1, maxLevel);
    // The mode is the one stored by SetUp, so SetUp must have run before this button is pressed.
    StartLevel(levelCreate, clickMode);
    Close();
}

void PlayRandomLevelPanel::OnClickNormalMode() {
    // Worked out again at the press, by the same rule that filled the caption.
    levelCreate = OpenMainLevel();
    StartLevel(levelCreate, GameMode::VizirIrav);
    Close();
}

// Both choices end here, so whichever one is taken, the level accepts taps again.
void PlayRandomLevelPanel::Close() {
    Panel::Close();
    if (GameController* game = GameController::Instance.get()) game->canTap = true;
}

}  // namespace pondra
