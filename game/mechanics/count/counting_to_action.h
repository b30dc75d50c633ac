// Timers that levels start from their callback lists: CountingToAction runs its action
// `timeCount` seconds after Count (CountImg does the same with a shrinking ring and the timer
// sound, then hides itself), and can finish the level; CountingToActionNew runs its action
// `timeToAction` seconds after CountDown unless stopped. Starting one again restarts it.
#pragma once

#include "engine/core/callback_list.h"
#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/core/registry.h"
#include "engine/core/sequence.h"

namespace pondra {

class CountingToAction : public eng::Component {
  public:
    float timeCount = 5.0f;
    /// The ring CountImg empties (a sprite or an image with a fill).
    eng::Ref<eng::GameObject> countingImg;
    eng::CallbackList action;
    eng::CallbackList onWin;
    /// Seconds left.
    float timer = 0.0f;

    /// Runs `action` after timeCount seconds.
    void Count();
    /// Empties the ring over timeCount seconds, then FinishCount.
    void CountImg();
    /// Runs `action` and hides the timer.
    void FinishCount();
    /// Finishes the current level (once) and runs `onWin`.
    void OnFinish();

    static void Reflect(eng::TypeBuilder<CountingToAction>& t);

  private:
    void Restart(eng::Sequence sequence);
    eng::Sequence CountRoutine();
    eng::Sequence CountImgRoutine();

    eng::SequenceId running_ = 0;
};

class CountingToActionNew : public eng::Component {
  public:
    float timeToAction = 2.0f;
    eng::CallbackList action;

    /// Runs `action` after timeToAction seconds.
    void CountDown();
    /// Stops a wait that is running.
    void StopCount();

    static void Reflect(eng::TypeBuilder<CountingToActionNew>& t);

  private:
    eng::Sequence WaitRoutine();

    eng::SequenceId running_ = 0;
};

}  // namespace pondra
