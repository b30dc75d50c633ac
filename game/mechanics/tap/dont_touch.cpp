// Don't touch, counted out loud.
#include "game/mechanics/tap/dont_touch.h"

#include <string>

#include "engine/core/world.h"
#include "engine/tween/tween_system.h"
#include "game/core/level_input.h"
#include "game/core/sounds.h"

namespace pondra {

// Races a once-a-second countdown against a touch. Start keeps the id of the CountDown sequence in
// countdown_ so that OnMouseDown can stop it; whichever comes first decides the level.
// timeCountdown is both the number on show and the test for whether a touch still counts.
void DontTouch::Reflect(eng::TypeBuilder<DontTouch>& t) {
    BaseLevel::Reflect(t);
    t.Field("countdownText", &DontTouch::countdownText)
        .Field("timeCountdown", &DontTouch::timeCountdown)
        .Field("explode", &DontTouch::explode)
        .Field("timerSfx", &DontTouch::timerSfx);
}

void DontTouch::Start() {
    countdown_ = StartSequence(CountDown());
}

void DontTouch::Show() {
    if (eng::TextMesh* label = countdownText.get()) label->SetText(std::to_string(timeCountdown));
}

eng::Sequence DontTouch::CountDown() {
    Show();
    co_await eng::Wait(1.0f);
    while (timeCountdown > 0) {
        --timeCountdown;
        Show();
        sounds::PlayClip(timerSfx, 1.0f);
        if (eng::TextMesh* label = countdownText.get()) {
            auto& tweens = eng::Tweens(world());
            tweens.ScaleTo(label->gameObject(), eng::Vec3{kPulseScale, kPulseScale, 0.0f}, 0.1f);
            co_await eng::Wait(0.1f);
            tweens.ScaleTo(label->gameObject(), eng::Vec3{kRestScale, kRestScale, 0.0f}, 0.1f);
        } else {
            co_await eng::Wait(0.1f);
        }
        // With the 0.1 s above this makes one second per number. Starting from 10, the label shows
        // 0 after about 10 s and the win follows a second later; touches in that last second are
        // ignored because timeCountdown is already 0.
        co_await eng::Wait(0.9f);
    }
    timeCountdown = 0;
    isDone = true;
    FinishLevel();
}

void DontTouch::OnMouseDown() {
    // One explosion per attempt: the replay that follows starts a fresh copy of the level.
    if (exploded_ || timeCountdown <= 0 || !LevelTakesInput(Map())) return;
    exploded_ = true;
    // Without this the count would run on and could still reach FinishLevel after the explosion.
    StopSequence(countdown_);
    sounds::PlayClip(explode, 1.0f);
    ShowFalseIQ(true, 1.0f);
}

}  // namespace pondra
