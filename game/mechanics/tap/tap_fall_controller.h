// The claw: a tap stops its carrier and opens it; it drops until it meets a piece, closes
// on it, and wins when that piece has the wanted id (anything else, or nothing, loses).
// The engine's animator has no animation events, so the claw times its own steps: it
// starts dropping `timeOpen` s after opening and judges `timeClose` s after closing.
#pragma once

#include <string>

#include "engine/core/callback_list.h"
#include "engine/core/math.h"
#include "engine/core/object.h"
#include "engine/core/registry.h"
#include "engine/render/animator.h"
#include "game/core/i_game.h"
#include "game/mechanics/drag/dragable_obj.h"

namespace pondra {

/// What the claw needs of the mover that carries it.
class IClawCarrier {
  public:
    virtual ~IClawCarrier() = default;
    virtual void Stop() = 0;
};

class TapFallController : public IGame {
  public:
    /// The animator bool that opens the claw.
    static constexpr const char* kOpenBool = "Open";

    /// The id of the piece to catch.
    int id = 0;
    /// The carrier: its IClawCarrier is stopped on the tap (a carrier that only has an
    /// animator is frozen instead). Its own object when not linked.
    eng::Ref<eng::GameObject> mObj;
    eng::Ref<eng::Animator> anim;
    /// Direction of the drop.
    eng::Vec2 direct{0.0f, -1.0f};
    /// World units per physics step.
    float speed = 0.1f;
    /// Shown where the caught piece is (ShowLXObj).
    eng::Ref<eng::GameObject> xObj;
    bool isTap = false;
    bool move = false;
    eng::Ref<DragableObj> x;
    eng::Ref<eng::GameObject> gotTrans;
    eng::CallbackList onWin;
    eng::CallbackList onLose;
    std::string throwSfx;
    float timeOpen = 0.3f;
    float timeClose = 0.3f;
    /// How far it drops before it gives up empty-clawed (a miss).
    float maxDrop = 12.0f;

    void Open();
    void Close();
    /// Starts the drop.
    void MoveDown();
    /// Judges the catch.
    void Check();
    /// Puts `xObj` on the caught piece and shows it.
    void ShowLXObj();
    void OnFinish() override;
    void OnLose() override;

    void OnTriggerEnter2D(eng::Collider2D& other) override;

    static void Reflect(eng::TypeBuilder<TapFallController>& t);

  protected:
    void Update() override;
    void FixedUpdate() override;

  private:
    void StopCarrier();
    void EndDrop();
    float dropped_ = 0.0f;
};

}  // namespace pondra
