// A hidden object freed once the player has moved its covers off it: when none of its own
// colliders has touched any cover for half a second it flies to its place and reports found.
#pragma once

#include <string>
#include <vector>

#include "engine/core/callback_list.h"
#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/core/registry.h"
#include "engine/physics/collider_2d.h"

namespace pondra {

class CheckTouchObj : public eng::Component {
  public:
    /// Seconds it must stay uncovered.
    static constexpr float kUncoveredTime = 0.5f;
    static constexpr float kFlyTime = 0.5f;
    static constexpr int kFoundOrder = 10;

    /// Its own colliders (its object's when the list is left empty).
    std::vector<eng::Ref<eng::Collider2D>> _cols;
    /// The covers' colliders.
    std::vector<eng::Ref<eng::Collider2D>> cols;
    float timer = kUncoveredTime;
    /// Uncovered and on its way: no longer tested.
    bool isDeactive = false;
    /// Arrived at its place.
    bool isSet = false;
    eng::Ref<eng::GameObject> target;
    eng::CallbackList foundAction;
    /// Empty plays the sound set's fly clip.
    std::string foundClip;

    /// True while no own collider touches any cover.
    bool IsUncovered() const;

    static void Reflect(eng::TypeBuilder<CheckTouchObj>& t);

  protected:
    void Awake() override;
    void Update() override;

  private:
    void Found();
};

}  // namespace pondra
