// The tap-to-confirm countdown of find-the-object levels: a press on the answer's collider
// fills a ring that empties over a couple of seconds, then the answer is judged.
#pragma once

#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/core/registry.h"
#include "engine/core/sequence.h"
#include "engine/physics/collider_2d.h"
#include "engine/render/particle_system.h"
#include "engine/ui/image.h"
#include "game/core/base_level.h"

namespace pondra {

class CountdownAction : public eng::Component {
  public:
    /// The level's find-object script.
    eng::Ref<BaseLevel> control;
    /// The ring's radial fill.
    eng::Ref<eng::Image> countdownImg;
    /// The ring's object.
    eng::Ref<eng::GameObject> countdownGroup;
    float totalTimeCountdown = 2.0f;
    float currentTimeCoundown = 0.0f;
    /// The ticking sound.
    std::string timer;
    /// Switched off on the tap, so nothing else can be picked.
    std::vector<eng::Ref<eng::Collider2D>> disableCol;

    /// Starts the countdown (what a press on the collider does).
    void StartCountdown();
    bool isCounting() const { return counting_; }

    template <typename T>
    static void Reflect(eng::TypeBuilder<T>& t) {
        t.Is("CountdownAction");
        t.Field("control", &CountdownAction::control)
            .Field("countdownImg", &CountdownAction::countdownImg)
            .Field("countdownGroup", &CountdownAction::countdownGroup)
            .Field("totalTimeCountdown", &CountdownAction::totalTimeCountdown)
            .Field("timer", &CountdownAction::timer)
            .Field("disableCol", &CountdownAction::disableCol)
            .Method("StartCountdown", &CountdownAction::StartCountdown);
    }

    void OnMouseDown() override;

  protected:
    void OnDisable() override { counting_ = false; }
    /// What follows the emptied ring.
    virtual void OnCountdownDone() = 0;
    /// Whether a press starts the countdown at all.
    virtual bool ListensToPress() const { return true; }

  private:
    eng::Sequence CountdownRoutine();
    bool counting_ = false;
};

/// Confirms a right answer (and, in three cutting levels, plays the level's win switch).
class ActionOnWin : public CountdownAction {
  public:
    /// The tap-to-confirm win of the find-the-object level.
    bool level15 = false;
    // Win actions of three cutting levels, run by the cut win notification.
    bool level10 = false;
    bool level29 = false;
    bool level51 = false;
    std::vector<eng::Ref<eng::GameObject>> enableObj;
    std::vector<eng::Ref<eng::GameObject>> disableObj;
    eng::Ref<eng::ParticleSystem> particleWinGame;
    eng::CallbackList onWin;
    eng::CallbackList actionlv29;

    static void Reflect(eng::TypeBuilder<ActionOnWin>& t);

    /// The cut levels' win switch (public for callback lists and tests).
    void OnCutWin(const std::vector<eng::GameObject*>& pieces);

  protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnCountdownDone() override;
    bool ListensToPress() const override { return level15; }

  private:
    void SwitchObjects(const std::vector<eng::GameObject*>& pieces);
    uint64_t cutSubscription_ = 0;
};

/// Confirms a wrong answer: the mark moves to it and the level replays.
class ActionOnLose : public CountdownAction {
  public:
    static void Reflect(eng::TypeBuilder<ActionOnLose>& t);

  protected:
    void OnCountdownDone() override;
};

}  // namespace pondra
