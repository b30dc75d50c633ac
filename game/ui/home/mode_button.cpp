// The challenge-mode buttons.
#include "game/ui/home/mode_button.h"

#include <algorithm>

#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/core/world.h"
#include "engine/ui/image.h"
#include "game/core/controller.h"
#include "game/core/level_manager.h"
#include "game/core/pref_info.h"
#include "game/core/sounds.h"
#include "game/services/localization_source.h"
#include "game/ui/home/home.h"
#include "game/ui/home/play_random_level_panel.h"
#include "game/ui/panel/message_panel.h"

namespace pondra {

namespace {
// Draws the challenge-mode buttons and decides what a press on one does. Refresh compares
// main-mode progress with the unlock level for the look, and the mode's own progress with its open
// levels for the text and the badge. OnSelected sorts a press in order: test build, locked,
// nothing new left, then a normal start through Home, or directly when there is no Home. Progress
// is read from PrefInfo on each call, so the buttons keep no copy that could go stale.
int TotalOf(GameMode mode) {
    return LevelManager::Instance ? LevelManager::Instance->GetTotalLevel(mode)
                                  : LevelManager::DefaultTotalLevel(mode);
}
// Without a Controller the answer is false, so the lock and the replay offer still apply.
bool IsTestBuild() {
    Controller* controller = Controller::Instance.get();
    return controller && controller->isTest;
}
// 7 becomes "07", while 15 and 120 are left as they are. A negative value gets no zero.
std::string TwoDigits(int value) {
    return (value >= 0 && value < 10 ? "0" : "") + std::to_string(value);
}
// The unlocked level is the next one to play, so a player with four wins starts level 5.
void StartMode(GameMode mode) {
    if (Controller* controller = Controller::Instance.get())
        controller->PlayChallenge(PrefInfo::GetTotalUnlockedLevel(mode), mode, true);
    sounds::StopMusic();
    sounds::Play(SFX::homeClick, 1.0f);
}
}  // namespace

void ModeButton::Reflect(eng::TypeBuilder<ModeButton>& t) {
    t.Field("mode", &ModeButton::mode)
        .Field("text", &ModeButton::text)
        .Field("notiObj", &ModeButton::notiObj)
        .Field("levelToUnlockMode", &ModeButton::levelToUnlockMode)
        .Field("button", &ModeButton::button)
        .Field("lockNormal", &ModeButton::lockNormal)
        .Field("lockPress", &ModeButton::lockPress)
        .Field("unlockNormal", &ModeButton::unlockNormal)
        .Field("unlockPress", &ModeButton::unlockPress)
        .Method("Refresh", &ModeButton::Refresh)
        .Method("OnSelected", &ModeButton::OnSelected);
}

std::string ModeButton::ProgressText(int done, int open) {
    return TwoDigits(done) + "/" + TwoDigits(open);
}

// The lock depends on main-mode progress, not on progress in this button's own mode. With the
// default of 15, unlocking main level 15 is enough.
bool ModeButton::isLocked() const {
    return PrefInfo::GetTotalUnlockedLevel(GameMode::VizirIrav) < levelToUnlockMode;
}

void ModeButton::ShowLook(bool locked) {
    // The assigned button wins; otherwise the one on this same object is used. With neither, the
    // look stays as it is.
    eng::Button* target = button ? button.get() : GetComponent<eng::Button>();
    if (!target) return;
    const eng::SpritePtr& normal = locked ? lockNormal : unlockNormal;
    const eng::SpritePtr& pressed = locked ? lockPress : unlockPress;
    if (normal)
        if (auto* image = target->gameObject().GetComponent<eng::Image>()) image->SetSprite(normal);
    if (pressed) {
        // The pressed sprite takes effect under the SpriteSwap transition, so the two are set
        // together.
        target->pressedSprite = pressed;
        target->transition = eng::SelectableTransition::SpriteSwap;
    }
}

void ModeButton::Refresh() {
    // A button for the Special mode is left untouched, including whether it is active.
    if (mode == GameMode::Special) return;
    // No door to a mode without a level.
    gameObject().SetActive(TotalOf(mode) > 0);
    // The limit is the smaller of the levels opened and the levels that exist: 20 open with 15 in
    // the game gives 15.
    const int open = std::min(Controller::MaxLevel(mode), TotalOf(mode));
    ShowLook(isLocked());
    // The unlocked level is still to be played, hence the minus one; the floor keeps an unlocked
    // level of 0 from showing as -1. Unlocked 4 of 15 open reads "03/15" with the badge on, and
    // unlocked 16 reads "15/15" with it off.
    const int done = std::max(0, PrefInfo::GetTotalUnlockedLevel(mode) - 1);
    if (text) text->SetText(ProgressText(done, open));
    if (notiObj) notiObj->SetActive(open > 0 && done < open);
}

void ModeButton::OnSelected() {
    // A test build starts the mode at once, past both the lock and the replay offer.
    if (IsTestBuild()) {
        StartMode(mode);
        return;
    }
    const std::string title = TextOf(world(), "/Common/MessageText");
    if (isLocked()) {
        // Modes other than question share the emoji text.
        const char* key =
            mode == GameMode::question ? "/Common/UnlockQuestionMode" : "/Common/UnlockEmojiMode";
        if (MessagePanel* message = MessagePanel::Instance.get())
            message->SetUp(TextOf(world(), key) + " " + std::to_string(levelToUnlockMode), title,
                           false);
        return;
    }
    const int open = Controller::MaxLevel(mode);
    // With 15 levels open, an unlocked level of 16 means all 15 are done, so a replay is offered
    // and 15 is passed on as the top of the draw. An unlocked level of 15 still has one to play
    // and goes on below.
    if (open < PrefInfo::GetTotalUnlockedLevel(mode)) {
        if (PlayRandomLevelPanel* offer = PlayRandomLevelPanel::Instance.get())
            offer->SetUp(TextOf(world(), "/FinishMode/KeepPlayingText"), mode, open);
        return;
    }
    // A new challenge level costs a stored heart: the home screen's start checks for one
    // and offers hearts when there are none.
    if (Home* home = Home::Instance.get()) {
        home->PlayChallenge(ModeNumber(mode));
        // The click is played only if Home reports a start after the call.
        if (home->isStarted) sounds::Play(SFX::homeClick, 1.0f);
        return;
    }
    // Reached when there is no Home to make the start.
    StartMode(mode);
}

void ModeButtonManager::Reflect(eng::TypeBuilder<ModeButtonManager>& t) {
    t.Field("holder", &ModeButtonManager::holder)
        .Field("buttons", &ModeButtonManager::buttons)
        .Method("SetUp", &ModeButtonManager::SetUp)
        .Method("OnSelected", &ModeButtonManager::OnSelected);
}

void ModeButtonManager::SetUp() {
    // A list that is already filled is kept, so a second call adds no duplicates.
    if (!buttons.empty() || !holder) return;
    // Children without a ModeButton are passed over.
    for (eng::Transform* child : holder->transform().children())
        if (ModeButton* button = child->gameObject().GetComponent<ModeButton>())
            buttons.push_back(button);
}

// Makes the same start as StartMode, but leaves the music running and plays no click.
void ModeButtonManager::OnSelected(GameMode mode) {
    if (Controller* controller = Controller::Instance.get())
        controller->PlayChallenge(PrefInfo::GetTotalUnlockedLevel(mode), mode, true);
}

}  // namespace pondra
