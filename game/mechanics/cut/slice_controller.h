// The rope cutter: while the finger is held, every frame's movement is a ray against the
// rope segments' layer, and each segment it meets cuts its rope there (at most ten a frame).
// A marker follows the finger and a trail behind it starts a moment after the press.
#pragma once

#include <functional>
#include <vector>

#include "engine/core/callback_list.h"
#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/core/object.h"
#include "engine/core/registry.h"
#include "engine/physics/physics_2d.h"
#include "engine/render/camera.h"
#include "engine/render/trail_renderer.h"

namespace pondra {

class SliceController : public eng::Component {
  public:
    /// Segments one frame's movement can cut.
    static constexpr size_t kMaxHits = 10;
    /// The marker sits this deep, in front of the level.
    static constexpr float kPointerDepth = 10.0f;

    /// The cutter enabled last.
    static inline eng::Ref<SliceController> Instance;

    eng::Ref<eng::Camera> cam;
    eng::Ref<eng::GameObject> camTransform;
    /// Follows the finger.
    eng::Ref<eng::GameObject> pointer;
    eng::Ref<eng::TrailRenderer> tr;
    eng::Vec2 from{};
    eng::Vec2 to{};
    /// The layers of what it cuts: rope segments by default.
    uint32_t mask = 1u << 15;
    /// Seconds after the press before the trail starts.
    float timer = 0.1f;
    /// The last frame's hits.
    std::vector<eng::RaycastHit2D> hits;
    bool canSlice = true;
    eng::Vec2 lastPos{};
    eng::Vec2 newPos{};
    eng::CallbackList callback;

    /// Shows the cutter.
    void Active();
    /// Hides the marker and the cutter; it cuts again when next shown.
    void Deactive();
    /// Runs `act` once, at the next cut.
    void RegisterSliceEvent(std::function<void()> act);

    static void Reflect(eng::TypeBuilder<SliceController>& t);

  protected:
    void OnEnable() override;
    void Update() override;

  private:
    void OnSlice();

    std::function<void()> act_;
    bool pressed_ = false;
};

}  // namespace pondra
