// The timers levels start.
#include "game/mechanics/count/counting_to_action.h"

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/world.h"
#include "game/core/level_map.h"
#include "game/core/sounds.h"
#include "game/mechanics/count/shown_value.h"
#include "game/mechanics/touch/touch_handler.h"

namespace pondra {

// Runs callbacks after a delay, with two components. In CountingToAction, Count and CountImg share
// the timer field and the running_ id, so starting either one stops the other. CountingToActionNew
// waits in a single step without exposing the time left, and can be cancelled. OnFinish is
// separate from the counting: it is a reflected method that ends the level.
void CountingToAction::Reflect(eng::TypeBuilder<CountingToAction>& t) {
    t.Field("timeCount", &CountingToAction::timeCount)
        .Field("countingImg", &CountingToAction::countingImg)
        .Field("action", &CountingToAction::action)
        .Field("onWin", &CountingToAction::onWin)
        .Field("timer", &CountingToAction::timer)
        .Method("Count", &CountingToAction::Count)
        .Method("CountImg", &CountingToAction::CountImg)
        .Method("FinishCount", &CountingToAction::FinishCount)
        .Method("OnFinish", &CountingToAction::OnFinish);
}

void CountingToAction::Restart(eng::Sequence sequence) {
    if (running_) StopSequence(running_);
    running_ = StartSequence(std::move(sequence));
}

void CountingToAction::Count() {
    Restart(CountRoutine());
}

eng::Sequence CountingToAction::CountRoutine() {
    timer = timeCount;
    while (timer > 0.0f) {
        // The wait comes before the subtraction, so the frame in which the count starts is not
        // charged to it.
        co_await eng::NextFrame();
        timer -= world().time().deltaTime;
    }
    // Cleared before the action, which may call Count again: clearing it afterwards would lose the
    // id of the new sequence.
    running_ = 0;
    action.Invoke();
}

void CountingToAction::CountImg() {
    Restart(CountImgRoutine());
}

eng::Sequence CountingToAction::CountImgRoutine() {
    timer = timeCount;
    sounds::Play(SFX::timer, 1.0f);
    while (timer > 0.0f) {
        // With timeCount 5 and 2 seconds left the ring is at 0.4.
        SetFill(countingImg.get(), timeCount > 0.0f ? timer / timeCount : 0.0f);
        co_await eng::NextFrame();
        timer -= world().time().deltaTime;
    }
    SetFill(countingImg.get(), 0.0f);
    // Cleared first here as well, so the action in FinishCount can start a new count without
    // stopping this sequence from within.
    running_ = 0;
    FinishCount();
}

void CountingToAction::FinishCount() {
    action.Invoke();
    gameObject().SetActive(false);
}

// Does nothing outside a level or when the level is already finished, so onWin is not run again by
// a repeated call. The level is finished before onWin runs.
void CountingToAction::OnFinish() {
    LevelMap* level = TouchHandler::LevelOf(*this);
    if (!level || level->isFinished) return;
    level->Finish();
    onWin.Invoke();
}

void CountingToActionNew::Reflect(eng::TypeBuilder<CountingToActionNew>& t) {
    t.Field("timeToAction", &CountingToActionNew::timeToAction)
        .Field("action", &CountingToActionNew::action)
        .Method("CountDown", &CountingToActionNew::CountDown)
        .Method("StopCount", &CountingToActionNew::StopCount);
}

void CountingToActionNew::CountDown() {
    eng::LogDebug("CountDown ", gameObject().name());
    StopCount();
    running_ = StartSequence(WaitRoutine());
}

// Zeroing the id makes a repeated call harmless, and lets CountDown call this without checking
// whether a wait is running.
void CountingToActionNew::StopCount() {
    if (running_) StopSequence(running_);
    running_ = 0;
}

eng::Sequence CountingToActionNew::WaitRoutine() {
    co_await eng::Wait(timeToAction);
    // Reset before the action, so that the action may call CountDown or StopCount without touching
    // this finished wait.
    running_ = 0;
    action.Invoke();
}

}  // namespace pondra
