// A general tween component for levels' callback lists: colour, scale, move and turn other
// objects or itself over `timeAction` seconds, with setters for its targets.
#pragma once

#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/core/object.h"
#include "engine/core/registry.h"

namespace pondra {

class TweenControl : public eng::Component {
  public:
    static constexpr float kMoveLocalXTime = 0.5f;

    float timeAction = 0.5f;
    eng::Ref<eng::GameObject> toObject;
    eng::Vec2 toPos{};
    eng::Vec3 toScale{1.0f, 1.0f, 1.0f};
    /// Euler angles in degrees; only z turns in the plane.
    eng::Vec3 toRotate{};
    eng::Color color = eng::Color::White();

    void ToColor(eng::GameObject* o);
    void SetTimeAction(float t) { timeAction = t; }
    void SetToScale(eng::Vec3 v) { toScale = v; }
    void ScaleObject(eng::GameObject* o);
    void MoveObjectToPos(eng::GameObject* o);
    void MoveObjToLocalPos(eng::GameObject* o);
    void SetObjectTarget(eng::GameObject* o) { toObject = o; }
    void MoveObjectToObject(eng::GameObject* o);
    void StopTweenObject(eng::GameObject* o);
    void SetParent(eng::GameObject* t);
    void MoveLocalX(float x);
    void MoveToTransfom(eng::GameObject* t);
    void Rotate();
    void SetTransform(eng::GameObject* t);
    void CancelTween();
    void FlipTransX(eng::GameObject* t);

    static void Reflect(eng::TypeBuilder<TweenControl>& t);
};

}  // namespace pondra
