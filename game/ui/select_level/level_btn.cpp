// A level button of level selection.
#include "game/ui/select_level/level_btn.h"

#include <algorithm>

#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "game/core/controller.h"
#include "game/core/level_manager.h"
#include "game/core/master_control.h"
#include "game/core/pref_info.h"
#include "game/core/sounds.h"
#include "game/services/localization_source.h"
#include "game/ui/panel/message_panel.h"
#include "game/ui/panel/ui_text.h"
#include "game/ui/select_level/lock_panel.h"
#include "game/ui/select_level/select_level_panel.h"

namespace pondra {

namespace {
// Decides how a level button looks and what a press on it does. SetUp derives isLock from the
// saved progress of the button's mode, picks a sprite and a marker, then restyles special levels
// by whether they were opened. OnClick relies on the level, mode and isLock that SetUp stored; it
// starts the level, asks for a rewarded video first, or opens a message. The sprites belong to the
// SelectLevelPanel instance, and without one the background keeps its picture.
int TotalOf(GameMode mode) {
    return LevelManager::Instance ? LevelManager::Instance->GetTotalLevel(mode)
                                  : LevelManager::DefaultTotalLevel(mode);
}
bool IsTestBuild() {
    Controller* controller = Controller::Instance.get();
    return controller && controller->isTest;
}
void ShowSprite(eng::Image* image, const eng::SpritePtr& sprite) {
    // A missing sprite leaves the present picture in place instead of blanking it.
    if (image && sprite) image->SetSprite(sprite);
}
}  // namespace

void LevelBtn::Reflect(eng::TypeBuilder<LevelBtn>& t) {
    t.Field("bgImg", &LevelBtn::bgImg)
        .Field("levelTmp", &LevelBtn::levelTmp)
        .Field("currentObj", &LevelBtn::currentObj)
        .Field("doneObj", &LevelBtn::doneObj)
        .Field("lockObj", &LevelBtn::lockObj)
        .Field("iconAds", &LevelBtn::iconAds)
        .Field("currentColor", &LevelBtn::currentColor)
        .Field("doneColor", &LevelBtn::doneColor)
        .Field("lockColor", &LevelBtn::lockColor)
        .Field("normalColor", &LevelBtn::normalColor)
        .Method("OnClick", &LevelBtn::OnClick);
}

bool LevelBtn::IsSpecialEarned(int specialLevel) {
    // Whole-number division: 29 unlocked main levels give 2, so special level 2 is earned, while
    // special level 3 needs 30.
    return PrefInfo::GetTotalUnlockedLevel(GameMode::VizirIrav) / kMainLevelsPerSpecial >=
           specialLevel;
}

void LevelBtn::SetMarkers(eng::GameObject* shown) {
    // One pass turns the chosen marker on and the others off, so two never show together after
    // this call.
    for (eng::GameObject* marker : {currentObj.get(), doneObj.get(), lockObj.get()})
        if (marker) marker->SetActive(marker == shown);
}

void LevelBtn::SetUp(int buttonLevel, GameMode buttonMode) {
    level = buttonLevel;
    mode = buttonMode;
    const int total = TotalOf(mode);
    const bool special = mode == GameMode::Special;
    // Buttons are refilled for other modes, so an icon left on by a special level has to be
    // switched off.
    if (!special && iconAds) iconAds->SetActive(false);
    if (level > total) {
        // The last page may be part empty: with 100 levels, page 9 starts at 97 and its buttons
        // for 101 to 108 are hidden.
        gameObject().SetActive(false);
        return;
    }
    // The same button may have been hidden by an earlier fill.
    gameObject().SetActive(true);
    // With 100 levels and a saved value of 101 this is 100, so the last level stays the current
    // one.
    const int current = std::min(PrefInfo::GetTotalUnlockedLevel(mode), total);
    if (levelTmp) levelTmp->SetText(LevelCaption(world(), level));
    // A special level is open once its own mode has reached it; playing it also needs the
    // main-mode progress (ten main levels each), which OnClick checks.
    isLock = !IsTestBuild() && current < level;
    if (levelTmp) levelTmp->color = normalColor;
    SelectLevelPanel* panel = SelectLevelPanel::Instance.get();
    eng::Image* background = bgImg.get();
    if (isLock) {
        if (panel) ShowSprite(background, panel->lockLevelSprite);
        SetMarkers(lockObj.get());
    } else if (level == current) {
        if (panel) ShowSprite(background, panel->currentLevelSprite);
        SetMarkers(currentObj.get());
    } else {
        // Levels beyond the current one also land here in the test build, where isLock is false.
        if (panel) ShowSprite(background, panel->unlockLevelSprite);
        SetMarkers(doneObj.get());
    }
    if (!special) return;
    // For special levels the sprite and text colour set above are replaced, depending on whether
    // the level was opened. The lock marker keeps what the first pass chose.
    const bool opened = PrefInfo::IsLevelSpecialPassed(level);
    if (panel) ShowSprite(background, opened ? panel->unlockLevelSprite : panel->lockLevelSprite);
    if (levelTmp) levelTmp->color = opened ? doneColor : lockColor;
    if (doneObj) doneObj->SetActive(opened);
    if (iconAds) iconAds->SetActive(!opened);
    // Comes last so that the current look wins over opened or not; the video icon stays on if the
    // level is still to be opened.
    if (level == current) {
        if (panel) ShowSprite(background, panel->currentLevelSprite);
        if (levelTmp) levelTmp->color = currentColor;
        if (doneObj) doneObj->SetActive(false);
    }
}

void LevelBtn::PlayNow(GameMode playMode) {
    if (SelectLevelPanel* panel = SelectLevelPanel::Instance.get()) panel->Close();
    if (Controller* controller = Controller::Instance.get())
        controller->PlayChallenge(level, playMode, false);
}

void LevelBtn::OnClick() {
    sounds::Play(SFX::homeClick, 1.0f);
    const bool special = mode == GameMode::Special;
    if (IsTestBuild()) {
        PlayNow(special ? GameMode::Special : GameMode::VizirIrav);
        return;
    }
    if (!special) {
        if (!isLock) {
            // The button's own mode: level selection also opens on the mode being played.
            PlayNow(mode);
            return;
        }
        if (MessagePanel* message = MessagePanel::Instance.get())
            message->SetUp(TextOf(world(), "/FinishMode/KeepPlayingText"),
                           TextOf(world(), "/Common/MessageText"), false);
        return;
    }
    // Both kinds of progress count: special level 3 must be reached in the special mode and also
    // needs 30 unlocked main levels.
    if (!isLock && IsSpecialEarned(level)) {
        // A level already opened starts at once, without another video.
        if (PrefInfo::IsLevelSpecialPassed(level)) {
            PlayNow(GameMode::Special);
            return;
        }
        if (MasterControl* hub = MasterControl::Instance.get()) {
            // Held by the callback and tested when the answer comes, so nothing starts if the
            // button has gone or no reward was earned.
            eng::Ref<LevelBtn> self = this;
            hub->ShowRewardedAd([self](bool earned) {
                if (earned && self) self->PlayNow(GameMode::Special);
            });
        }
        return;
    }
    // The text is put together around the number of main levels needed, 30 for special level 3.
    if (LockPanel* lock = LockPanel::Instance.get())
        lock->SetUp(TextOf(world(), "Common/CompleteLevel") + " " +
                        std::to_string(kMainLevelsPerSpecial * level) + " " +
                        TextOf(world(), "Common/ToUnlock"),
                    false);
}

}  // namespace pondra
