// The hook's grab.
#include "game/mechanics/rope/hook.h"

#include <array>
#include <string_view>

#include "engine/core/game_object.h"
#include "engine/physics/rigidbody_2d.h"

namespace pondra {

namespace {
constexpr std::array<std::string_view, 4> kGrabbedTags{"Block", "Ground", "StarBox", "Cage"};
}

void Hook::Reflect(eng::TypeBuilder<Hook>& t) {
    t.Field("check", &Hook::check);
}

void Hook::Awake() {
    hingeJoint2D.clear();
    for (eng::HingeJoint2D* joint : gameObject().GetComponents<eng::HingeJoint2D>()) {
        // A hinge that holds nothing would pin the hook to the world: off until it grabs.
        if (!joint->connectedBody()) joint->SetEnabled(false);
        hingeJoint2D.push_back(joint);
    }
}

eng::Rigidbody2D* Hook::held() const {
    if (hingeJoint2D.empty() || !hingeJoint2D.front() || !hingeJoint2D.front()->enabled())
        return nullptr;
    return hingeJoint2D.front()->connectedBody();
}

void Hook::OnTriggerEnter2D(eng::Collider2D& other) {
    if (check || hingeJoint2D.empty() || !hingeJoint2D.front()) return;
    bool grabbed = false;
    for (std::string_view tag : kGrabbedTags) grabbed = grabbed || other.CompareTag(tag);
    if (!grabbed) return;
    eng::Rigidbody2D* body = other.attachedRigidbody();
    // Nothing to hold on to (a collider without a body): the grab fails quietly.
    if (!body || body->gameObject().transform().IsChildOf(transform())) return;
    eng::HingeJoint2D& joint = *hingeJoint2D.front();
    joint.SetConnectedBody(body);
    joint.SetEnabled(true);
    if (other.CompareTag("Block")) check = true;
}

}  // namespace pondra
