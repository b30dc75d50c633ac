// The region: counting its pieces (or whatever overlaps it) and gathering them on a win.
#include "game/mechanics/drag/point_check_correct.h"

#include <algorithm>

#include "engine/core/game_object.h"
#include "engine/physics/collider_2d.h"
#include "game/core/level_map.h"
#include "game/mechanics/drag/drag_controller.h"
#include "game/mechanics/drag/dragable_obj.h"

namespace pondra {

// Keeps isCorrect up to date from trigger events, in one of two modes. The plain mode counts
// pieces of its id and lists them in listChild; the inverted mode counts whatever enters in
// countOverlap and is correct at zero. The exit that empties an inverted region also has the
// DragController check its points. MoveChild sends the listed pieces to the centre.
void PointCheckCorrect::Reflect(eng::TypeBuilder<PointCheckCorrect>& t) {
    t.Field("id", &PointCheckCorrect::id)
        .Field("isCorrect", &PointCheckCorrect::isCorrect)
        .Field("isCheckOverlapIncorrect", &PointCheckCorrect::isCheckOverlapIncorrect)
        .Field("speedChild", &PointCheckCorrect::speedChild)
        .Method("MoveChild", &PointCheckCorrect::MoveChild);
}

void PointCheckCorrect::OnTriggerEnter2D(eng::Collider2D& other) {
    if (isCheckOverlapIncorrect) {
        ++countOverlap;
        isCorrect = false;
        return;
    }
    DragableObj* piece = other.gameObject().GetComponent<DragableObj>();
    if (!piece || piece->id != id) return;
    listChild.emplace_back(piece);
    ++count;
    isCorrect = true;
}

void PointCheckCorrect::OnTriggerExit2D(eng::Collider2D& other) {
    if (isCheckOverlapIncorrect) {
        --countOverlap;
        // With two colliders inside, the first exit leaves 1 and changes nothing; the second
        // reaches 0 and sets off the check.
        if (countOverlap <= 0) {
            isCorrect = true;
            if (DragController* controller = DragController::Instance.get())
                controller->CheckMultiPoints();
        }
        return;
    }
    DragableObj* piece = other.gameObject().GetComponent<DragableObj>();
    if (!piece || piece->id != id) return;
    --count;
    auto it = std::find_if(listChild.begin(), listChild.end(),
                           [piece](const eng::Ref<DragableObj>& p) { return p.get() == piece; });
    // Erases a single entry, matching the one added per enter event, so a piece that entered twice
    // stays listed until its second exit.
    if (it != listChild.end()) listChild.erase(it);
    if (count <= 0) isCorrect = false;
}

void PointCheckCorrect::Update() {
    if (!isCheckOverlapIncorrect) return;
    if (LevelMap* root = DragLevelOf(*this); root && root->isFinished) return;
    // A region that nothing has entered gets no exit event, so this line is what makes it correct.
    isCorrect = countOverlap <= 0;
}

void PointCheckCorrect::MoveChild() {
    // A copy: a piece that glides in may leave the trigger on the way and the list with it.
    std::vector<eng::Ref<DragableObj>> pieces = listChild;
    for (const eng::Ref<DragableObj>& piece : pieces)
        if (DragableObj* p = piece.get()) p->MoveParen(&gameObject(), speedChild);
}

}  // namespace pondra
