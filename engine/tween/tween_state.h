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

struct TweenState {
    using Channels = std::array<float, 4>;

    uint64_t id = 0;
    TweenProperty property = TweenProperty::None;

    // What is animated. `target` is what Cancel and IsTweening match (with `object`, the
    // game object it belongs to); a tween of a dead target is dropped.
    Object* target = nullptr;
    GameObject* object = nullptr;
    std::shared_ptr<Lifetime> targetLife;  // null: the tween has no target to outlive it
    IColorTarget* color = nullptr;
    IFillTarget* fill = nullptr;

    Channels from{};
    Channels span{};  // to − from, the short way round for rotations
    Channels to{};
    bool fromGiven = false;  // a plain value tween names its start; others read it at start

    float duration = 0.0f;
    float delay = 0.0f;
    double elapsed = 0.0;  // seconds since it was first advanced, delay included
    Ease ease = Ease::Linear;
    int loops = 1;  // plays in all; negative: forever
    LoopType loopType = LoopType::Restart;
    bool realtime = false;

    uint64_t createdFrame = 0;
    bool started = false;
    bool done = false;  // finished or cancelled; removed at the next compaction

    std::function<void(float)> onValue;
    std::function<void(float)> onUpdate;
    std::function<void()> onComplete;

    bool TargetAlive() const { return !targetLife || targetLife->alive; }
};

}  // namespace eng
