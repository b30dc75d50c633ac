// Stretch by dragging: pressed on its collider, the object's width follows the finger's
// sideways travel (a screen width of travel is `directScale` of scale), kept between `min`
// and `max`. It can tint itself by how stretched it is, pull another object along, and, once
// squeezed to `valueAuto`, snap shut to `min` by itself.
#pragma once

#include <string>

#include "engine/core/math.h"
#include "engine/core/object.h"
#include "engine/core/registry.h"
#include "game/core/i_game.h"
#include "game/presentation/tween_obj.h"

namespace pondra {

class DragToScaleObject : public IGame {
  public:
    static constexpr float kAutoScaleTime = 0.4f;

    bool isClick = false;
    float min = 0.0f;
    float max = 1.0f;
    /// Scale gained per screen width of travel, along x and y.
    eng::Vec2 directScale{1.0f, 0.0f};
    /// The stretched object; this one when not set.
    eng::Ref<eng::GameObject> scaledObject;
    /// Its scale at the press.
    eng::Vec2 originScale{};
    float screenWidth = 0.0f;
    float startScale = 1.0f;
    eng::Vec2 mousePos{};
    /// The finger on the screen at the press.
    eng::Vec2 screenPos{};
    /// The scale the finger asks for.
    eng::Vec2 scaleOffSet{};
    /// 1 stretches with travel to the right, -1 to the left.
    int dirr = 1;
    float valueAuto = 0.0f;
    bool isActive = true;
    bool isAutoScale = false;
    bool isChangeColor = false;
    eng::Ref<TweenObj> twObj;
    std::string activeClip;
    /// Moved along with the stretch: at `target` unstretched, `distance` further along at
    /// `targetScale`.
    eng::Ref<eng::GameObject> moveWithObject;
    float distance = 0.0f;
    float target = 0.0f;
    float targetScale = 0.0f;

    /// The scale the finger asks for now, limited to [min, max].
    eng::Vec2 CalculateScaleOffset();
    /// Squeezed far enough: it snaps to `min` by itself and takes no more input.
    void DoAutoScale();

    void OnMouseDown() override;

    static void Reflect(eng::TypeBuilder<DragToScaleObject>& t);

  protected:
    void Start() override;
    void Update() override;

  private:
    eng::GameObject& Scaled();
    void Follow();
};

}  // namespace pondra
