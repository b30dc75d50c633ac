// The tween system: eased animation of positions, scales, rotations, colours, fills and
// plain values, advanced once a frame after LateUpdate.
//
//   auto& tweens = eng::Tweens(world);
//   tweens.MoveTo(piece, slot, 0.3f).SetEase(eng::Ease::OutQuad).OnComplete([&] { Check(); });
//   tweens.AlphaTo(mask, 0.0f, 0.25f);
//   tweens.Cancel(piece);                      // its tweens stop where they are
//
// Every tween reads its start value when it starts (after its delay) and ends exactly on its
// target. A tween made during a frame is first advanced on the next frame, so a 0.5 s tween
// lands on the same frame a 0.5 s wait started alongside it resumes. Tweens advance in the
// order they were made: of two on the same property the later one wins. A tween whose target
// died is dropped without callbacks. Tweens go on while their object is inactive.
#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <vector>

#include "engine/core/math.h"
#include "engine/core/world_system.h"
#include "engine/tween/tween.h"
#include "engine/tween/tween_state.h"

namespace eng {

class TweenSystem final : public WorldSystem {
  public:
    explicit TweenSystem(World& world);
    ~TweenSystem() override;
    TweenSystem(const TweenSystem&) = delete;
    TweenSystem& operator=(const TweenSystem&) = delete;

    // Transforms.
    Tween MoveTo(GameObject& object, Vec3 position, float duration);
    Tween MoveLocalTo(GameObject& object, Vec3 localPosition, float duration);
    /// World x and y; z stays as it is.
    Tween MoveXYTo(GameObject& object, Vec2 position, float duration);
    Tween MoveXTo(GameObject& object, float x, float duration);
    Tween MoveYTo(GameObject& object, float y, float duration);
    Tween MoveZTo(GameObject& object, float z, float duration);
    Tween MoveLocalXTo(GameObject& object, float x, float duration);
    Tween MoveLocalYTo(GameObject& object, float y, float duration);
    Tween MoveLocalZTo(GameObject& object, float z, float duration);
    /// Local scale.
    Tween ScaleTo(GameObject& object, Vec3 scale, float duration);
    Tween ScaleTo(GameObject& object, float uniformScale, float duration);
    /// World rotation about the depth axis in degrees, turning the short way round.
    Tween RotateTo(GameObject& object, float degrees, float duration);
    Tween RotateLocalTo(GameObject& object, float degrees, float duration);

    // Tints and fills. The target must be a component (or other engine object); the
    // GameObject forms use its first component that has a tint.
    Tween ColorTo(IColorTarget& target, Color color, float duration);
    Tween ColorTo(GameObject& object, Color color, float duration);
    Tween AlphaTo(IColorTarget& target, float alpha, float duration);
    Tween AlphaTo(GameObject& object, float alpha, float duration);
    Tween FillTo(IFillTarget& target, float amount, float duration);

    /// A plain number from `from` to `to`, handed to `onValue` every frame. With a target,
    /// the tween dies with it and Cancel(target) stops it.
    Tween Value(float from, float to, float duration, std::function<void(float)> onValue,
                Object* target = nullptr);
    /// A number that belongs to `target` (one of its members) from `from` to `to`, written
    /// straight into `field` every frame. The tween dies with `target`, and Cancel(target)
    /// stops it.
    Tween Value(float& field, float from, float to, float duration, Object& target);
    /// A tween of nothing: calls `fn` after `delay` seconds.
    Tween DelayedCall(float delay, std::function<void()> fn, Object* target = nullptr);

    /// Stops every tween of `target` (an object also matches its components' tweens). With
    /// `complete`, each first jumps to its end value and fires its on-complete.
    void Cancel(const Object& target, bool complete = false);
    void CancelAll(bool complete = false);
    bool IsTweening(const Object& target) const;
    /// Tweens waiting for their delay or running.
    size_t runningCount() const;

    void OnLateUpdate(World& world) override;

  private:
    friend class Tween;
    TweenState* Find(uint64_t id) const;
    void CancelOne(uint64_t id, bool complete);

    Tween Make(TweenProperty property, Object& target, GameObject* object, float duration);
    Tween MakeTransform(TweenProperty property, GameObject& object, TweenState::Channels to,
                        float duration);
    Tween Handle(const TweenState& state);

    void Begin(TweenState& t);
    void Step(TweenState& t, double dt);
    void Finish(TweenState& t);
    void Read(const TweenState& t, TweenState::Channels& out) const;
    void Write(TweenState& t, const TweenState::Channels& values);
    void WriteEased(TweenState& t, float eased);
    /// Marks a tween finished or cancelled, for the next compaction.
    void End(TweenState& t) {
        t.done = true;
        ended_ = true;
    }
    void Compact();

    // Re-entrancy guard: callbacks may make and cancel tweens while a pass runs, so ended
    // tweens are only removed once no pass or cancel is on the stack.
    struct Pass {
        explicit Pass(TweenSystem& s) : system(s) { ++system.depth_; }
        ~Pass() {
            if (--system.depth_ == 0) system.Compact();
        }
        TweenSystem& system;
    };

    World& world_;
    std::shared_ptr<Lifetime> life_;
    std::vector<std::unique_ptr<TweenState>> tweens_;  // in id order
    uint64_t nextId_ = 1;
    int depth_ = 0;
    bool ended_ = false;          // some tween ended since the last compaction
    uint64_t deathsChecked_ = 0;  // the world's death count when every target was last checked
};

/// The world's tween system, added on first use.
TweenSystem& Tweens(World& world);

}  // namespace eng
