// The gliding target point: who it takes, and the glide.
#include "game/mechanics/drag/glide_point.h"

#include "engine/core/game_object.h"
#include "engine/physics/collider_2d.h"
#include "game/mechanics/drag/dragable_obj.h"

namespace pondra {

// Accepts one piece and pulls it onto the point by a fixed share of the remaining gap per frame. A
// derived trigger handler asks Candidate for a fitting piece and passes it to StartGlide; Update
// then moves it and calls OnArrived once.
DragableObj* GlidePoint::Candidate(eng::Collider2D& other) const {
    if (isFilled || move) return nullptr;
    DragableObj* piece = other.gameObject().GetComponent<DragableObj>();
    return piece && piece->id == id ? piece : nullptr;
}

void GlidePoint::StartGlide(DragableObj& piece) {
    trans = &piece.gameObject();
    isFilled = true;
    move = true;
}

void GlidePoint::Update() {
    if (!move) return;
    eng::GameObject* piece = trans.get();
    if (!piece) {
        move = false;
        return;
    }
    eng::Vec3 target = transform().position();
    eng::Vec3 now = piece->transform().position();
    eng::Vec2 gap{target.x - now.x, target.y - now.y};
    // Shares alone never close the gap: 1.0 becomes 0.95, then 0.9025. Within offS the piece is
    // therefore put exactly on the point.
    if (gap.Length() > offS) {
        piece->transform().SetPosition(
            {now.x + gap.x * kGlideFraction, now.y + gap.y * kGlideFraction, 0.0f});
        return;
    }
    piece->transform().SetPosition(target);
    move = false;
    OnArrived(*piece);
}

}  // namespace pondra
