// Lets an object fly off the screen: trigger edges just outside the camera's view watch
// it, and once it touches one it keeps going that way on its own and, half a second later,
// `actionOnOut` runs.
#pragma once

#include <vector>

#include "engine/core/callback_list.h"
#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/core/registry.h"
#include "engine/physics/collider_2d.h"

namespace pondra {

class CheckOutScreen : public eng::Component {
  public:
    /// The edges, in the order top, right, bottom, left.
    std::vector<eng::Ref<eng::Collider2D>> listCols;
    /// The object watched.
    eng::Ref<eng::Collider2D> other;
    /// What moves once it is out (normally the watched object).
    eng::Ref<eng::GameObject> otherTrans;
    /// Thickness of the edges and their depth.
    float colDepth = 4.0f;
    float zPosition = 0.0f;
    /// Half the world width and height the camera showed when the edges were made.
    eng::Vec2 screenSize;
    eng::Ref<eng::GameObject> topCollider;
    eng::Ref<eng::GameObject> bottomCollider;
    eng::Ref<eng::GameObject> leftCollider;
    eng::Ref<eng::GameObject> rightCollider;
    eng::Vec3 cameraPos;
    /// An edge was touched.
    bool isDeactive = false;
    /// Its step (at 60 frames a second) once out.
    eng::Vec3 vel;
    /// World units it moves per frame once out.
    float speed = 0.03f;
    eng::CallbackList actionOnOut;

    /// Builds the four edges around the main camera's view.
    void InitCol();
    /// Looks whether the watched object touches an edge and, if so, which way it leaves.
    void Check();
    void Action() { actionOnOut.Invoke(); }

    /// Seconds between the touch and `actionOnOut`.
    static constexpr float kActionDelay = 0.5f;

    static void Reflect(eng::TypeBuilder<CheckOutScreen>& t);

  protected:
    void Awake() override;
    void Update() override;
};

}  // namespace pondra
