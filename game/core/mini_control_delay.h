// A stand-alone win/lose relay for levels without a mechanic of their own: it works on the
// level the game controller has loaded, with its own delay and callback lists.
#pragma once

#include "engine/core/callback_list.h"
#include "engine/core/component.h"
#include "engine/core/registry.h"

namespace pondra {

class LevelMap;

class MiniControlDelay : public eng::Component {
  public:
    float timeDelayFinish = 0.0f;
    /// Run when the component starts.
    eng::CallbackList startAction;
    /// Run the moment the win condition is met.
    eng::CallbackList preAction;
    /// Run after the level was finished.
    eng::CallbackList actionOnWin;
    /// Run after the level was lost.
    eng::CallbackList actionLose;

    // Overridable steps, in this order.
    virtual void OnFinish();
    virtual void DoFinish();
    virtual void OnLose();
    virtual void DelayLose();

    template <typename T>
    static void Reflect(eng::TypeBuilder<T>& t) {
        t.Is("MiniControlDelay");
        t.Field("timeDelayFinish", &MiniControlDelay::timeDelayFinish)
            .Field("startAction", &MiniControlDelay::startAction)
            .Field("preAction", &MiniControlDelay::preAction)
            .Field("actionOnWin", &MiniControlDelay::actionOnWin)
            .Field("actionLose", &MiniControlDelay::actionLose)
            .Method("OnFinish", &MiniControlDelay::OnFinish)
            .Method("DoFinish", &MiniControlDelay::DoFinish)
            .Method("OnLose", &MiniControlDelay::OnLose)
            .Method("DelayLose", &MiniControlDelay::DelayLose);
    }

  protected:
    void Start() override;

  private:
    static LevelMap* CurrentLevel();
    static bool CurrentLevelFinished();
};

}  // namespace pondra
