// The home screen.
#include "game/ui/home.h"

#include <algorithm>

#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "game/core/controller.h"
#include "game/core/game_controller.h"
#include "game/core/level_manager.h"
#include "game/core/pref_info.h"
#include "game/core/sounds.h"
#include "game/presentation/camera_shake.h"
#include "game/services/localization_source.h"
#include "game/ui/message_panel.h"
#include "game/ui/select_level_panel.h"
#include "game/ui/ui_text.h"

namespace pondra {

namespace {
// Drives the home screen from one number, the unlocked main-mode level. SetUp reads it,
// RefreshCaption turns it into the play caption, and a level past the total switches the screen to
// random play. PlayNow picks the level again and hands it to Controller, with isStarted blocking a
// second tap until SetUp, Show, Active or Deactive clears it. Hide may only start an animation, in
// which case Update deactivates the object later. Totals come from LevelManager, or from its
// defaults while no instance exists.
int MainTotal() {
    return LevelManager::Instance ? LevelManager::Instance->GetTotalLevel(GameMode::VizirIrav)
                                  : LevelManager::DefaultTotalLevel(GameMode::VizirIrav);
}
void ResetCamera() {
    if (CameraShake* rig = CameraShake::Instance.get()) rig->Restore();
}
}  // namespace

void Home::Reflect(eng::TypeBuilder<Home>& t) {
    t.Field("levelText", &Home::levelText)
        .Field("specialBtn", &Home::specialBtn)
        .Field("ani", &Home::ani)
        .Method("PlayNow", &Home::PlayNow)
        .Method("PlayChallenge", &Home::PlayChallenge)
        .Method("OnClickSelectLevel", &Home::OnClickSelectLevel)
        .Method("OnClickSpecialLevel", &Home::OnClickSpecialLevel);
}

void Home::PostInit() {
    Instance = this;
    // An id of 0 means not subscribed, so running this again adds no second listener.
    if (LocalizationSource* texts = LocalizationSource::Of(world());
        texts && languageListener_ == 0) {
        eng::Ref<Home> self = this;
        languageListener_ = texts->table().AddListener([self] {
            if (self) self->OnLanguageChanged();
        });
    }
}

void Home::OnDestroy() {
    if (languageListener_ != 0)
        if (LocalizationSource* texts = LocalizationSource::Of(world()))
            texts->table().RemoveListener(languageListener_);
    if (Instance.get() == this) Instance = nullptr;
}

void Home::RefreshCaption() {
    // With a total of 100, level 100 still gets its own caption and level 101 means random play.
    isRandom = level > MainTotal();
    SetLabel(levelText, isRandom ? TextOf(world(), "/Common/RandomLevel")
                                 : LevelCaption(world(), std::min(level, MainTotal())));
}

void Home::SetUp() {
    sounds::PlayMusic(SFX::menutheme, 1.0f);
    ResetCamera();
    level = PrefInfo::GetTotalUnlockedLevel(GameMode::VizirIrav);
    RefreshCaption();
    if (isRandom)
        if (GameController* game = GameController::Instance.get()) game->RandomLevelIndex();
    isStarted = false;
}

void Home::Show() {
    ResetCamera();
    isStarted = false;
    RefreshCaption();
    // A test build gets the door regardless of progress. Otherwise level_special must be 1, which
    // is also its value when unset; with another value the button keeps its present state.
    if (specialBtn) {
        Controller* controller = Controller::Instance.get();
        if (controller && controller->isTest) {
            specialBtn->SetActive(true);
        } else if (PrefInfo::Store().GetInt("level_special", 1) == 1) {
            specialBtn->SetActive(PrefInfo::GetTotalUnlockedLevel(GameMode::VizirIrav) >= 5);
        }
    }
    Active();
}

void Home::Active() {
    // Cancels a hide in progress, or Update would switch the reopened screen off again.
    hiding_ = false;
    gameObject().SetActive(true);
    isStarted = false;
}

void Home::Deactive() {
    hiding_ = false;
    gameObject().SetActive(false);
    isStarted = false;
}

void Home::Hide() {
    if (!isActive()) return;
    // With a usable animator the object must stay active until the animation ends, so Update
    // finishes the job; without one it goes at once.
    if (ani && ani->isActiveAndEnabled()) {
        ani->SetTrigger("hide");
        hiding_ = true;
        hidingFor_ = 0.0f;
        return;
    }
    gameObject().SetActive(false);
}

void Home::Update() {
    if (!hiding_) return;
    // The screen goes once its hide animation has played.
    hidingFor_ += world().time().unscaledDeltaTime;
    // The two-second limit covers an animator that never finishes the hide state. It counts
    // unscaled time, so a time scale of zero cannot keep the screen up.
    if ((ani && ani->IsInState("hide") && ani->isStateFinished()) || hidingFor_ > 2.0f) {
        hiding_ = false;
        gameObject().SetActive(false);
    }
}

void Home::PlayNow() {
    if (isStarted) return;
    isStarted = true;
    GameController* game = GameController::Instance.get();
    // Random play without a game controller falls back to the stored progress.
    level = isRandom && game ? game->RandomLevelIndex()
                             : PrefInfo::GetTotalUnlockedLevel(GameMode::VizirIrav);
    if (Controller* controller = Controller::Instance.get())
        controller->PlayChallenge(level, GameMode::VizirIrav, true);
    sounds::StopMusic();
    sounds::Play(SFX::homeClick, 1.0f);
}

void Home::PlayChallenge(int challenge) {
    const auto mode = static_cast<GameMode>(challenge);
    // Runs before the count is read, so that a change it makes to the stored hearts counts in the
    // test below.
    if (GameController* game = GameController::Instance.get()) game->CheckHeart();
    if (PrefInfo::GetHeart() <= 0) {
        if (MessagePanel* message = MessagePanel::Instance.get())
            message->SetUp(TextOf(world(), "/Heart/NoHeartText"),
                           TextOf(world(), "/Common/MessageText"), false);
        return;
    }
    if (Controller* controller = Controller::Instance.get())
        controller->PlayChallenge(PrefInfo::GetTotalUnlockedLevel(mode), mode, true);
    sounds::StopMusic();
}

void Home::OnClickSelectLevel() {
    if (SelectLevelPanel* select = SelectLevelPanel::Instance.get())
        select->SetUp(GameMode::VizirIrav);
    Deactive();
}

void Home::OnClickSpecialLevel() {
    if (SelectLevelPanel* select = SelectLevelPanel::Instance.get())
        select->SetUp(GameMode::Special);
    Deactive();
}

void Home::OnLanguageChanged() {
    SetLabel(levelText,
             LevelCaption(world(), std::min(PrefInfo::GetTotalUnlockedLevel(GameMode::VizirIrav),
                                            MainTotal())));
}

}  // namespace pondra
