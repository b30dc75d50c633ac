// The bookkeeping of one tween: what it animates, its timing and its callbacks.
// Internal to the tween module; game code holds a Tween handle instead.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <memory>

#include "engine/core/object.h"
#include "engine/tween/ease.h"
#include "engine/tween/tween.h"

namespace eng {

class GameObject;
class IColorTarget;
class IFillTarget;

enum class TweenProperty : uint8_t {
    None,  // a delayed call: only time passes
    Value,
    Field,  // a number written straight into its target
    Position,
    LocalPosition,
    PositionXY,
    PositionX,
    PositionY,
    PositionZ,
    LocalPositionX,
    LocalPositionY,
    LocalPositionZ,
    LocalScale,
    Rotation,
    LocalRotation,
    Color,
    Alpha,
    Fill,
};

/// The fields read every frame come first, in 128 bytes, so that advancing a tween touches
/// few cache lines.
struct TweenState {
    using Channels = std::array<float, 4>;

    // Timing.
    bool done = false;  // finished or cancelled; removed at the next compaction
    bool started = false;
    bool realtime = false;
    bool local = false;   // its target belongs to the tween system's world
    bool steady = false;  // started, past its delay and looping for ever: nothing to check
    TweenProperty property = TweenProperty::None;
    Ease ease = Ease::Linear;
    LoopType loopType = LoopType::Restart;
    int loops = 1;  // plays in all; negative: forever
    float duration = 0.0f;
    float delay = 0.0f;
    double elapsed = 0.0;  // seconds since it was first advanced, delay included
    uint64_t createdFrame = 0;

    // What is animated. `target` is what Cancel and IsTweening match (with `object`, the
    // game object it belongs to); a tween of a dead target is dropped.
    GameObject* object = nullptr;
    float* field = nullptr;
    Channels from{};
    Channels span{};  // to − from, the short way round for rotations
    std::function<void(float)> onUpdate;

    // Read when it starts, ends or is looked up, and when something in the world died.
    std::shared_ptr<Lifetime> targetLife;  // null: the tween has no target to outlive it
    uint64_t id = 0;
    Object* target = nullptr;
    IColorTarget* color = nullptr;
    IFillTarget* fill = nullptr;
    Channels to{};
    bool fromGiven = false;  // a plain value tween names its start; others read it at start
    std::function<void(float)> onValue;
    std::function<void()> onComplete;

    bool TargetAlive() const { return !targetLife || targetLife->alive; }
};

}  // namespace eng
