// A daily gift tile.
#include "game/ui/daily_gift/ui_daily_btn_group.h"

#include <string>

#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "game/services/localization_source.h"

namespace pondra {

// Draws one day's tile of the daily gift. Setup writes the caption and the reward, then one of the
// three state methods picks the look, sprite, tick and animator. Those methods also set the
// blinking flag, which Update reads to swap the two today sprites. Widgets left unset are skipped.
void UIDailyBtnGroup::Reflect(eng::TypeBuilder<UIDailyBtnGroup>& t) {
    t.Field("dayImg", &UIDailyBtnGroup::dayImg)
        .Field("dayText", &UIDailyBtnGroup::dayText)
        .Field("rewardText", &UIDailyBtnGroup::rewardText)
        .Field("tickComplete", &UIDailyBtnGroup::tickComplete)
        .Field("todaySprite", &UIDailyBtnGroup::todaySprite)
        .Field("todaySprite2", &UIDailyBtnGroup::todaySprite2)
        .Field("doneSprite", &UIDailyBtnGroup::doneSprite)
        .Field("tomorrowSprite", &UIDailyBtnGroup::tomorrowSprite)
        .Field("anim", &UIDailyBtnGroup::anim);
}

void UIDailyBtnGroup::Setup(int id, int value) {
    if (dayText) {
        // The caption is built here, so it takes the face of the language now chosen.
        if (const LocalizationSource* texts = LocalizationSource::Of(world()))
            dayText->language = texts->LanguageCode();
        // Ids start at 0 and captions at 1, so id 2 gives a caption ending in "3".
        dayText->SetText(TextOf(world(), "/Daily/Day") + " " + std::to_string(id + 1));
    }
    if (rewardText) rewardText->SetText("x" + std::to_string(value));
}

void UIDailyBtnGroup::SetAnimator(bool on) {
    if (anim) anim->SetEnabled(on);
}
void UIDailyBtnGroup::SetTick(bool shown) {
    if (tickComplete) tickComplete->SetActive(shown);
}
void UIDailyBtnGroup::SetPicture(const eng::SpritePtr& sprite) {
    if (dayImg) dayImg->SetSprite(sprite);
}

void UIDailyBtnGroup::ActiveNoClaim(bool active) {
    SetAnimator(active);
    if (active) {
        look_ = Look::Claimable;
        blinking_ = true;
        // Timer and frame start over, so the first sprite gets its full 0.2 s even if the tile was
        // already blinking.
        blinkFor_ = 0.0f;
        change = false;
        SetTick(false);
        SetPicture(todaySprite);
        return;
    }
    look_ = Look::Done;
    SetTick(false);
    // While this flag stayed set, Update would go on drawing the today sprites over the done one.
    blinking_ = false;
    SetPicture(doneSprite);
}

void UIDailyBtnGroup::DeactiveNoClaimed() {
    look_ = Look::Future;
    SetAnimator(false);
    blinking_ = false;
    SetTick(false);
    SetPicture(tomorrowSprite);
}

void UIDailyBtnGroup::DeactiveClaim() {
    look_ = Look::Claimed;
    blinking_ = false;
    SetAnimator(false);
    // The tick is what tells a claimed tile from a done one, as both use doneSprite.
    SetTick(true);
    SetPicture(doneSprite);
}

void UIDailyBtnGroup::Update() {
    if (!blinking_) return;
    // Real time: the blink goes on whatever the game's time scale.
    blinkFor_ += world().time().unscaledDeltaTime;
    // A slow frame may owe several swaps: 0.5 s makes two and leaves about 0.1 s for the next
    // frame, so the rhythm holds.
    while (blinkFor_ >= kBlinkSeconds) {
        blinkFor_ -= kBlinkSeconds;
        change = !change;
        SetPicture(change ? todaySprite2 : todaySprite);
    }
}

}  // namespace pondra
