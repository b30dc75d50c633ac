// Wins by emptiness: once every piece has left the area (or, reversed, once any piece lies
// in it) the drag controller finishes the level.
#pragma once

#include "engine/core/component.h"
#include "engine/core/registry.h"

namespace pondra {

class PointCheckOverlap : public eng::Component {
  public:
    /// Seconds after start before it judges: the first physics steps find what starts inside.
    static constexpr float kSettleTime = 0.5f;

    /// Pieces inside now.
    int numberOverlap = 0;
    /// Wins while something is inside instead of while nothing is.
    bool isReve = false;

    void OnTriggerEnter2D(eng::Collider2D& other) override;
    void OnTriggerExit2D(eng::Collider2D& other) override;

    static void Reflect(eng::TypeBuilder<PointCheckOverlap>& t);

  protected:
    void Start() override;
    void Update() override;

  private:
    double startedAt_ = 0.0;
    bool reported_ = false;
};

}  // namespace pondra
