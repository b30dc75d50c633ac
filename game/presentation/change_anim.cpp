// The character's fixed reactions.
#include "game/presentation/change_anim.h"

#include "engine/core/game_object.h"
#include "engine/physics/collision_2d.h"

namespace pondra {

// Plays fixed animation sequences on track 0 of one skeleton, started by a call or by a collision
// with an object tagged "Ball". Every path gets the skeleton through Anim() and does nothing when
// there is none.
void ChangeAnim::Reflect(eng::TypeBuilder<ChangeAnim>& t) {
    t.Field("anim", &ChangeAnim::anim)
        .Method("Change", static_cast<void (ChangeAnim::*)()>(&ChangeAnim::Change))
        .Method("Change",
                static_cast<void (ChangeAnim::*)(const std::string&)>(&ChangeAnim::Change));
}

eng::SkeletonAnimation* ChangeAnim::Anim() {
    // The search result is kept in the field, so later calls search again only while the reference
    // is empty.
    if (!anim) anim = gameObject().GetComponentInChildren<eng::SkeletonAnimation>(true);
    return anim.get();
}

void ChangeAnim::Change() {
    if (auto* a = Anim()) {
        a->SetAnimation(0, "win", false);
        a->AddAnimation(0, "win_loop", true, 0.0f);
    }
}

void ChangeAnim::Change(const std::string& name) {
    if (auto* a = Anim()) a->SetAnimation(0, name, false);
}

void ChangeAnim::OnCollisionEnter2D(const eng::Collision2D& collision) {
    if (!collision.CompareTag("Ball")) return;
    if (auto* a = Anim()) {
        a->SetAnimation(0, "hit", false);
        a->AddAnimation(0, "idle", true, 0.0f);
    }
}

}  // namespace pondra
