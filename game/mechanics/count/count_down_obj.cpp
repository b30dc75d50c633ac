// The emptying ring.
#include "game/mechanics/count/count_down_obj.h"

#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "game/mechanics/count/shown_value.h"

namespace pondra {

// Empties a ring frame by frame and then fires a callback list. DoCount starts the sequence and
// keeps its id in running_, so a second call replaces the count instead of running two at once.
void CountDownObj::Reflect(eng::TypeBuilder<CountDownObj>& t) {
    t.Field("action", &CountDownObj::action)
        .Field("countingImg", &CountDownObj::countingImg)
        .Field("time", &CountDownObj::time)
        .Method("DoCount", &CountDownObj::DoCount)
        .Method("FinishCount", &CountDownObj::FinishCount);
}

void CountDownObj::Start() {
    SetFill(countingImg.get(), 1.0f);
}

void CountDownObj::DoCount() {
    if (running_) StopSequence(running_);
    running_ = StartSequence(CountRoutine());
}

eng::Sequence CountDownObj::CountRoutine() {
    float remaining = time;
    while (remaining > 0.0f) {
        SetFill(countingImg.get(), time > 0.0f ? remaining / time : 0.0f);
        co_await eng::NextFrame();
        remaining -= world().time().deltaTime;
    }
    // Cleared before FinishCount, so that an action calling DoCount does not stop the sequence it
    // is running inside.
    running_ = 0;
    FinishCount();
}

void CountDownObj::FinishCount() {
    SetFill(countingImg.get(), 0.0f);
    action.Invoke();
    gameObject().SetActive(false);
}

}  // namespace pondra
