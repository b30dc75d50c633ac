// The base of level mechanics: a mechanic that meets its win condition finishes the level
// after its delay, and one that meets its lose condition loses it at once.
#pragma once

#include "engine/core/callback_list.h"
#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/core/registry.h"
#include "game/core/level_map.h"

namespace pondra {

class IGame : public eng::Component {
  public:
    /// Seconds between the win condition and the level's end.
    float timeDelayFinish = 0.0f;
    /// The level root, linked on the template.
    eng::Ref<LevelMap> map;
    /// Run the moment the win condition is met.
    eng::CallbackList actionPreFinish;

    // Overridable steps, in this order.
    virtual void OnFinish();
    virtual void DoFinish();
    virtual void OnLose();

    /// True while the level takes input: the input gate is open, the pointer is not over the
    /// interface and the level is not finished. Mechanics ask before reacting to a touch.
    bool CanPlay() const;

    template <typename T>
    static void Reflect(eng::TypeBuilder<T>& t) {
        t.Is("IGame");
        t.Field("timeDelayFinish", &IGame::timeDelayFinish)
            .Field("map", &IGame::map)
            .Field("actionPreFinish", &IGame::actionPreFinish)
            .Method("OnFinish", &IGame::OnFinish)
            .Method("DoFinish", &IGame::DoFinish)
            .Method("OnLose", &IGame::OnLose);
    }

  protected:
    /// The linked root, or the level the game controller has loaded when none is linked.
    LevelMap* Map() const;
};

}  // namespace pondra
