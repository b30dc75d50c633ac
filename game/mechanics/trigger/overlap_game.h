// Keep the marked spots clear: each probe counts the blocks lying in its box, and the game
// is won on the first frame after a short grace time at which no probe holds a block.
#pragma once

#include <vector>

#include "engine/core/callback_list.h"
#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/core/registry.h"
#include "engine/physics/shape_colliders_2d.h"
#include "game/core/i_game.h"

namespace pondra {

class CheckOverlapPoint : public eng::Component {
  public:
    /// "Block"-tagged colliders inside now.
    int count = 0;
    /// Its trigger area (its own box when not linked).
    eng::Ref<eng::BoxCollider2D> col;

    bool IsOverlap() const { return count > 0; }

    static void Reflect(eng::TypeBuilder<CheckOverlapPoint>& t);
    void OnTriggerEnter2D(eng::Collider2D& other) override;
    void OnTriggerExit2D(eng::Collider2D& other) override;

  protected:
    void Awake() override;
};

class OverLapGame : public IGame {
  public:
    std::vector<eng::Ref<CheckOverlapPoint>> listCheckPoints;
    eng::CallbackList onWin;
    /// Seconds after the start before the probes are looked at, so that blocks can settle.
    float timer = 0.5f;

    /// True when no probe holds a block (an empty list is clear).
    bool CheckWin() const;
    /// `onWin`, then the mechanic's win.
    void OnFinish() override;

    static void Reflect(eng::TypeBuilder<OverLapGame>& t);

  protected:
    void Update() override;

  private:
    bool won_ = false;
};

}  // namespace pondra
