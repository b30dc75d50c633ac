// The ticking countdown.
#include "game/mechanics/count/countdown_timer.h"

#include <algorithm>
#include <string>

#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "game/core/game_controller.h"
#include "game/core/pref_info.h"
#include "game/core/screen_state.h"
#include "game/mechanics/count/shown_value.h"
#include "game/presentation/sound_manager.h"

namespace pondra {

// Runs two sequences side by side while the component is enabled: one counts currentTime down and
// draws it, the other plays ticks for as long as currentTime is above 0. OnEnable starts both and
// subscribes to the closing of the win and fail screens; OnDisable unsubscribes and silences the
// ticking.
void CountdownTimer::Reflect(eng::TypeBuilder<CountdownTimer>& t) {
    t.Field("audioSource", &CountdownTimer::audioSource)
        .Field("ticktok", &CountdownTimer::ticktok)
        .Field("anim", &CountdownTimer::anim)
        .Field("timeCountdown", &CountdownTimer::timeCountdown)
        .Field("noTksBtn", &CountdownTimer::noTksBtn)
        .Field("timerText", &CountdownTimer::timerText)
        .Field("currentTime", &CountdownTimer::currentTime)
        .Field("countdownImg", &CountdownTimer::countdownImg)
        .Method("StopAudio", &CountdownTimer::StopAudio);
}

void CountdownTimer::OnEnable() {
    eng::Ref<CountdownTimer> self = this;
    auto stop = [self] {
        if (self) self->StopAudio();
    };
    winClosed_ = WinScreenClosed().Subscribe(stop);
    failClosed_ = FailScreenClosed().Subscribe(stop);
    // The count first: the ticking runs while it has time left.
    StartSequence(Countdown());
    sound_ = StartSequence(PlaySound());
}

void CountdownTimer::OnDisable() {
    WinScreenClosed().Unsubscribe(winClosed_);
    FailScreenClosed().Unsubscribe(failClosed_);
    winClosed_ = failClosed_ = 0;
    StopAudio();
}

eng::Sequence CountdownTimer::Countdown() {
    if (noTksBtn) noTksBtn->SetActive(false);
    currentTime = timeCountdown;
    while (currentTime > 0.0f) {
        currentTime -= world().time().deltaTime;
        SetFill(countdownImg.get(), timeCountdown > 0.0f ? currentTime / timeCountdown : 0.0f);
        // The cast drops the fraction: 3.7 seconds left shows 3, and the last second shows 0.
        ShowText(timerText.get(), std::to_string(static_cast<int>(std::max(currentTime, 0.0f))));
        co_await eng::NextFrame();
    }
    // The last step usually overshoots below 0, so the end values are written exactly.
    SetFill(countdownImg.get(), 0.0f);
    ShowText(timerText.get(), "0");
    if (anim) anim->Play("HideCoolDown");
    GameController* game = GameController::Instance.get();
    // Without a game controller the mode counts as VizirIrav, so the heart count alone decides
    // about the button.
    GameMode mode = game ? game->currentMode : GameMode::VizirIrav;
    if (noTksBtn && mode == GameMode::VizirIrav && PrefInfo::GetHeart() >= 1)
        noTksBtn->SetActive(true);
}

// Sound setting and clip are tested at each tick, so muting takes effect from the next one. A
// count of 5 seconds ticks at about 0, 1, 2, 3 and 4 seconds.
eng::Sequence CountdownTimer::PlaySound() {
    while (currentTime > 0.0f) {
        if (IsSoundOn() && audioSource && !ticktok.empty()) audioSource->PlayOneShot(ticktok);
        co_await eng::Wait(kTickInterval);
    }
    sound_ = 0;
}

// Stopping the sequence prevents further ticks; stopping the source cuts off the one being played.
void CountdownTimer::StopAudio() {
    if (sound_) StopSequence(sound_);
    sound_ = 0;
    if (audioSource && audioSource->isPlaying()) audioSource->Stop();
}

}  // namespace pondra
