// Pinch, tilt and the input readout of the playground scenes.
#include "engine/platform/input_playground.h"

#include <cstdio>
#include <string>
#include <vector>

#include "engine/fluid/fluid_spawner.h"
#include "engine/input/input.h"
#include "engine/physics/collider_2d.h"
#include "engine/physics/physics_2d.h"
#include "engine/physics/rigidbody_2d.h"
#include "engine/text/text_mesh.h"

namespace eng {

namespace {

// Turns the current state of Input into visible effects: object scale and rotation, world gravity,
// a line of text and poured liquid. The components poll Input on each update instead of receiving
// events, and keep only what a gesture needs from one frame to the next. Pinching and the touch
// readout share this helper, which leaves out fingers that were lifted or cancelled but are still
// listed.
std::vector<Vec2> HeldTouches(const Input& input) {
    std::vector<Vec2> held;
    for (const Touch& t : input.touches())
        if (t.phase != TouchPhase::Ended && t.phase != TouchPhase::Canceled)
            held.push_back(t.position);
    return held;
}

// Text beyond 95 characters is cut off; arguments the format does not use are ignored.
std::string Format(const char* format, double a, double b = 0.0, double c = 0.0) {
    char buffer[96] = {};
    std::snprintf(buffer, sizeof buffer, format, a, b, c);
    return buffer;
}

}  // namespace

void PinchTransform::Update() {
    const Input& input = Input::Of(world());
    std::vector<Vec2> held = HeldTouches(input);
    if (held.size() != 2) {
        // A lifted or third finger ends the gesture and leaves the object as it is. Clearing
        // refused_ too lets the next pair be judged afresh.
        pinching_ = refused_ = false;
        return;
    }
    if (refused_) return;
    Vec2 a = input.ScreenToWorld(held[0]), b = input.ScreenToWorld(held[1]);
    float gap = Vec2::Distance(a, b);
    float angle = std::atan2(b.y - a.y, b.x - a.x) * kRad2Deg;
    if (!pinching_) {
        // The pinch belongs to the object under the point between the fingers.
        bool onMe = false;
        for (Collider2D* c : Physics2D::OverlapPointAll(world(), (a + b) * 0.5f))
            onMe = onMe || c->gameObject().transform().IsChildOf(transform());
        // The gap becomes a divisor below, so fingers that all but coincide are refused. The
        // refusal lasts until the finger count changes, so a pair cannot slide onto the object and
        // grab it.
        if (!onMe || gap < 1e-4f) {
            refused_ = true;
            return;
        }
        pinching_ = true;
        startGap_ = gap;
        startAngle_ = angle;
        startScale_ = transform().localScale();
        startRotation_ = transform().localRotation();
    }
    // Measured from the start of the pinch, not the last frame, so errors do not add up. A gap
    // growing from 2 to 3 gives 1.5; growing to 8 gives 4, which a start scale of 1 clamps to the
    // default maximum of 3.
    float factor = gap / startGap_;
    float sx = std::clamp(startScale_.x * factor, minScale, maxScale);
    float sy = std::clamp(startScale_.y * factor, minScale, maxScale);
    transform().SetLocalScale({sx, sy, startScale_.z});
    // When the angle wraps from 179 to -179 degrees the difference is -358, the same orientation
    // as +2.
    if (rotate) transform().SetLocalRotation(startRotation_ + (angle - startAngle_));
}

void TiltGravity::OnEnable() {
    // Gravity belongs to the whole world, so the value found here is kept for OnDisable to put
    // back.
    before_ = Physics2D::gravity(world());
}

void TiltGravity::FixedUpdate() {
    Vec3 g = Input::Of(world()).acceleration();
    // Only x and y count: a phone lying flat, with its one g along z, leaves almost no gravity.
    Physics2D::SetGravity(world(), Vec2{g.x, g.y} * strength);
}

void TiltGravity::OnDisable() {
    Physics2D::SetGravity(world(), before_);
}

void InputReadout::Update() {
    auto* text = GetComponent<TextMesh>();
    if (!text) return;
    const Input& input = Input::Of(world());
    std::string line;
    if (show == InputReadoutKind::Touches) {
        std::vector<Vec2> held = HeldTouches(input);
        line = "fingers: " + std::to_string(held.size());
        if (held.size() >= 2) line += Format("   gap: %.0f px", Vec2::Distance(held[0], held[1]));
        if (input.GetMouseButton(0) && input.IsPointerOverInterface()) line += "   (interface)";
    } else {
        Vec3 g = input.acceleration();
        line = Format("x %+.2f   y %+.2f   z %+.2f", g.x, g.y, g.z);
    }
    if (line != text->text) text->SetText(std::move(line));
}

void PourAtPointer::Update() {
    auto* water = GetComponent<FluidSpawner>();
    if (!water) return;
    const Input& input = Input::Of(world());
    if (input.GetMouseButtonDown(0)) {
        Collider2D* under = Physics2D::OverlapPoint(world(), input.MouseWorldPosition());
        // Decided once per press and kept until release. A collider without a rigidbody, such as a
        // plain wall, does not prevent pouring.
        pouring_ = !(under && under->attachedRigidbody()) && !input.IsPointerOverInterface();
        if (pouring_) water->StartDrop();
    }
    if (pouring_ && !input.GetMouseButton(0)) {
        pouring_ = false;
        water->StopDrop();
    }
    if (pouring_) {
        Transform& spout = water->emitPoint ? water->emitPoint->transform() : transform();
        spout.SetPosition({input.MouseWorldPosition(), spout.position().z});
    }
}

}  // namespace eng
