// Fit an object wholly inside a glass: once every corner of the object's outline has lain
// inside one glass outline or another for half a second without a break, the object is
// found — it is raised in the draw order, flies to its target and `foundAction` runs.
#pragma once

#include <string>
#include <vector>

#include "engine/core/callback_list.h"
#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/core/registry.h"
#include "engine/physics/shape_colliders_2d.h"
#include "engine/render/sprite_renderer.h"

namespace pondra {

class CheckInsideGlass : public eng::Component {
  public:
    /// Its own outline (its object's polygon collider).
    eng::Ref<eng::PolygonCollider2D> pol;
    /// The glass outlines; a corner inside any of them counts.
    std::vector<eng::Ref<eng::PolygonCollider2D>> listPols;
    /// Found already.
    bool isDeactive = false;
    /// The found flight is over.
    bool isSet = false;
    /// Where it flies when found.
    eng::Ref<eng::GameObject> target;
    /// Drawn on top once found.
    eng::Ref<eng::SpriteRenderer> sr;
    eng::CallbackList foundAction;
    /// Played when found; the sound set's fly sound when empty.
    std::string foundClip;
    /// Seconds it must stay wholly inside.
    float timer = kStayTime;

    static constexpr float kStayTime = 0.5f;
    static constexpr float kFlyTime = 0.5f;
    static constexpr int kFoundSortingOrder = 10;

    /// The corners of its outline where it is now, in world units.
    std::vector<eng::Vec2> Corners() const;
    /// True when every corner lies inside a glass; otherwise the wait starts over.
    bool Check();
    /// The found flight.
    void Move();

    static void Reflect(eng::TypeBuilder<CheckInsideGlass>& t);

  protected:
    void Awake() override;
    void Update() override;
};

}  // namespace pondra
