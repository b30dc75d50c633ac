// Tween: a small handle to a running tween, with chainable settings.
//
//   eng::Tweens(world).ScaleTo(*door, 1.2f, 0.3f).SetEase(eng::Ease::OutBack).OnComplete([&] { ...
//   });
//
// The handle finds its tween by id, so one kept after the tween ended (or after the world
// went) is harmless: its setters do nothing and IsActive() is false.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>

#include "engine/core/object.h"
#include "engine/tween/ease.h"

namespace eng {

class TweenSystem;
struct TweenState;

enum class LoopType {
    Restart,  // every play runs from the start value to the target
    Yoyo,     // plays alternate: there, back, there ...
};

class Tween {
  public:
    Tween() = default;

    uint64_t id() const { return id_; }
    /// Still waiting for its delay or running.
    bool IsActive() const { return Find() != nullptr; }

    /// Seconds before it starts; the start value is read when the delay is over. Has no
    /// effect once the tween has started.
    Tween& SetDelay(float seconds);
    Tween& SetEase(Ease ease);
    /// `count` plays in all (1 by default); a negative count plays forever.
    Tween& SetLoops(int count, LoopType type = LoopType::Restart);
    /// Counts real time, so it runs on while the time scale is 0 (pause screens).
    Tween& SetRealtime(bool realtime = true);
    /// Called every frame it advances with its eased progress (0..1 within the current play).
    Tween& OnUpdate(std::function<void(float)> fn);
    /// Called once, after the final value is set.
    Tween& OnComplete(std::function<void()> fn);

    /// Stops it; with `complete`, first jumps to the end value and fires on-complete.
    void Cancel(bool complete = false);

  private:
    friend class TweenSystem;
    Tween(TweenSystem* system, std::shared_ptr<Lifetime> systemLife, uint64_t id)
        : system_(system), systemLife_(std::move(systemLife)), id_(id) {}
    TweenState* Find() const;

    TweenSystem* system_ = nullptr;
    std::shared_ptr<Lifetime> systemLife_;
    uint64_t id_ = 0;
};

}  // namespace eng
