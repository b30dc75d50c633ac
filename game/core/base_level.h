// The base of level scripts: win and lose callback lists, the wrong-answer mark and sound,
// replaying after a wrong answer and the IQ pack's in-level lives.
#pragma once

#include <string>

#include "engine/core/callback_list.h"
#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/core/registry.h"
#include "game/core/vizir_irav_level_map.h"

namespace pondra {

class BaseLevel : public eng::Component {
  public:
    /// The level root, linked on the template.
    eng::Ref<VizirIravLevelMap> levelMap;
    /// The wrong-answer mark (a red cross, say).
    eng::Ref<eng::GameObject> falseObject;
    /// The wrong-answer sound.
    std::string falseClip;
    eng::CallbackList onWin;
    eng::CallbackList onLose;
    /// What derived scripts activate as their in-level hint.
    eng::Ref<eng::GameObject> hintObj;

    // Overridable steps, in this order.
    /// Runs `onWin`, then finishes the level.
    virtual void FinishLevel();
    /// Runs `onWin`, then finishes the level `timeDelay` seconds later.
    virtual void FinishLevel(float timeDelay);
    /// Shows the wrong-answer mark and sound; the level goes on.
    virtual void ShowFalse();
    /// Runs `onLose`, shows the mark and sound, and replays the level `timeDelay` s later.
    virtual void ShowFalseAndReplay(float timeDelay);
    /// Runs `onLose` and costs one in-level life; at 0 the continue offer opens, otherwise
    /// with `isRetry` the level replays `timeDelay` s later.
    virtual void ShowFalseIQ(bool isRetry, float timeDelay);

    /// Replays the level (the game controller's Retry).
    void ReplayLevel();

    template <typename T>
    static void Reflect(eng::TypeBuilder<T>& t) {
        t.Is("BaseLevel");
        t.Field("levelMap", &BaseLevel::levelMap)
            .Field("falseObject", &BaseLevel::falseObject)
            .Field("falseClip", &BaseLevel::falseClip)
            .Field("onWin", &BaseLevel::onWin)
            .Field("onLose", &BaseLevel::onLose)
            .Field("hintObj", &BaseLevel::hintObj)
            .Method("FinishLevel", static_cast<void (BaseLevel::*)()>(&BaseLevel::FinishLevel))
            .Method("FinishLevel", static_cast<void (BaseLevel::*)(float)>(&BaseLevel::FinishLevel))
            .Method("ShowFalse", &BaseLevel::ShowFalse)
            .Method("ShowFalseAndReplay", &BaseLevel::ShowFalseAndReplay)
            .Method("ShowFalseIQ", &BaseLevel::ShowFalseIQ)
            .Method("ReplayLevel", &BaseLevel::ReplayLevel);
    }

  protected:
    /// The linked root, or the level the game controller has loaded when none is linked.
    VizirIravLevelMap* Map() const;
    void PlayFalseClip() const;
};

}  // namespace pondra
