// Drives a character's skeletal animation from callback lists: set or queue an animation on
// track 0 with one loop flag, switch after a countdown, change the speed, mirror it.
#pragma once

#include <optional>
#include <string>

#include "engine/anim/skeleton_animation.h"
#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/core/registry.h"

namespace pondra {

class SkeletonAnimControl : public eng::Component {
  public:
    /// The animation driven; its own object's when left empty.
    eng::Ref<eng::SkeletonAnimation> anim;
    /// The loop flag of every animation it sets or queues.
    bool isLoop = false;
    /// Seconds SerialAnimation waits; the wait uses it up.
    float time = 0.0f;

    void SetLoop(bool loop) { isLoop = loop; }
    void ChangeAnim(const std::string& name);
    /// Queues `name` after the current animation, without delay.
    void AddAnim(const std::string& name);
    void ChangeTimeCount(float seconds) { time = seconds; }
    /// Sets `name` once `time` has run out: at once when it already has.
    void SerialAnimation(const std::string& name);
    void FixTimeScale(float scale);
    /// Mirrors the character: x scale negated, z scale 0.
    void FlipAnim();

    static void Reflect(eng::TypeBuilder<SkeletonAnimControl>& t);

  protected:
    void Start() override;
    void Update() override;

  private:
    eng::SkeletonAnimation* Anim();
    std::optional<std::string> serial_;  // waiting for the countdown
};

}  // namespace pondra
