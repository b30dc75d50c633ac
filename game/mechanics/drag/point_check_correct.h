// A region that is correct while the pieces of its id lie in it (or, inverted, while nothing
// lies in it); the drag controller wins once all its regions are correct together.
#pragma once

#include <vector>

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/core/registry.h"

namespace pondra {

class DragableObj;

class PointCheckCorrect : public eng::Component {
  public:
    int id = 0;
    bool isCorrect = false;
    /// Inverted: correct while no collider at all overlaps it.
    bool isCheckOverlapIncorrect = false;
    /// Colliders overlapping it (inverted mode).
    int countOverlap = 0;
    /// Pieces of its id inside it.
    int count = 0;
    std::vector<eng::Ref<DragableObj>> listChild;
    /// Fraction of the way a piece glides to the centre each frame once the level is won.
    float speedChild = 0.05f;

    void OnTriggerEnter2D(eng::Collider2D& other) override;
    void OnTriggerExit2D(eng::Collider2D& other) override;
    /// Gathers its pieces into its centre.
    void MoveChild();

    static void Reflect(eng::TypeBuilder<PointCheckCorrect>& t);

  protected:
    void Update() override;
};

}  // namespace pondra
