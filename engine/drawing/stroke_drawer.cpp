// The stroke: recording points with the ink limits and the blocking rule, the line while
// drawing, and the body or path made on release.
#include "engine/drawing/stroke_drawer.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/drawing/drawn_path.h"
#include "engine/drawing/stroke_collider_2d.h"
#include "engine/geometry/stroke_shape.h"
#include "engine/input/input.h"
#include "engine/physics/collider_2d.h"
#include "engine/physics/physics_2d.h"
#include "engine/physics/rigidbody_2d.h"
#include "engine/render/line_renderer.h"

namespace eng {

// Records a pointer's path as a line and turns it, on release, into a body or a bare path. Update
// drives BeginStroke, ExtendStroke and EndStroke, which can also be called directly. While a
// stroke runs, `current_` holds its object, `points_` its world points and `length_` what it has
// used. `stopped_` freezes the stroke but lets it be finished, while `refused_` makes EndStroke
// throw it away.
void StrokeDrawer::Reflect(TypeBuilder<StrokeDrawer>& t) {
    t.Field("startWidth", &StrokeDrawer::startWidth)
        .Field("endWidth", &StrokeDrawer::endWidth)
        .Field("startColor", &StrokeDrawer::startColor)
        .Field("endColor", &StrokeDrawer::endColor)
        .Field("pointSpacing", &StrokeDrawer::pointSpacing)
        .Field("maxStrokeLength", &StrokeDrawer::maxStrokeLength)
        .Field("maxInk", &StrokeDrawer::maxInk)
        .Field("blockingLayers", &StrokeDrawer::blockingLayers)
        .Field("blocking", &StrokeDrawer::blocking)
        .Field("startOn", &StrokeDrawer::startOn)
        .Field("makeBody", &StrokeDrawer::makeBody)
        .Field("bodyType", &StrokeDrawer::bodyType)
        .Field("density", &StrokeDrawer::density)
        .Field("mass", &StrokeDrawer::mass)
        .Field("gravityScale", &StrokeDrawer::gravityScale)
        .Field("friction", &StrokeDrawer::friction)
        .Field("bounciness", &StrokeDrawer::bounciness)
        .Field("bodyLayer", &StrokeDrawer::bodyLayer)
        .Field("bodyTag", &StrokeDrawer::bodyTag)
        .Field("sortingLayerName", &StrokeDrawer::sortingLayerName)
        .Field("sortingOrder", &StrokeDrawer::sortingOrder)
        .Field("followPointer", &StrokeDrawer::followPointer)
        .Field("onStrokeEnd", &StrokeDrawer::onStrokeEnd)
        .Field("onRefused", &StrokeDrawer::onRefused)
        .Method("RefillInk", &StrokeDrawer::RefillInk)
        .Method("EndStroke", &StrokeDrawer::EndStroke)
        .Method("CancelStroke", &StrokeDrawer::CancelStroke);
}

float StrokeDrawer::inkLeft() const {
    if (maxInk <= 0.0f) return std::numeric_limits<float>::infinity();
    // The used ink can pass the limit if maxInk is lowered later, so the result is held at 0 or
    // above.
    return std::max(maxInk - inkUsed_, 0.0f);
}

// Tests a disc of the stroke's wider half width at the new point, then a thin ray along the step,
// which finds colliders thinner than the step. With widths of 0.15 the disc's radius is 0.075.
// BeginStroke passes the same point twice; the length is then 0 and the ray, which would divide by
// it, is skipped.
bool StrokeDrawer::Blocked(Vec2 from, Vec2 to) const {
    if (blocking == InkBlocking::None || blockingLayers == 0) return false;
    float radius = 0.5f * std::max(startWidth, endWidth);
    if (Physics2D::OverlapCircle(world(), to, radius, blockingLayers)) return true;
    Vec2 d = to - from;
    float len = d.Length();
    return len > 0.0f && Physics2D::Raycast(world(), from, d / len, len, blockingLayers);
}

bool StrokeDrawer::BeginStroke(Vec2 at) {
    CancelStroke();
    if (startOn) {
        bool on = false;
        for (Collider2D* c : startOn->GetComponentsInChildren<Collider2D>())
            on = on || c->OverlapPoint(at);
        if (!on) return false;
        // The stroke starts at the object's own position, not at the touch, and the blocking test
        // is skipped on this branch, so an object standing on a blocking layer can still be drawn
        // from.
        at = startOn->transform().position().xy();
    } else if (Blocked(at, at)) {
        onRefused.Invoke();
        return false;
    }
    // Running out of ink is not a refusal: the stroke just doesn't start, and onRefused stays
    // silent.
    if (maxInk > 0.0f && inkLeft() <= 0.0f) return false;
    GameObject* drawing = world().CreateObject("Drawing " + std::to_string(++drawings_));
    drawing->SetLayer(bodyLayer);
    auto* line = drawing->AddComponent<LineRenderer>();
    line->capVertices = 6;
    line->startWidth = startWidth;
    line->endWidth = endWidth;
    line->startColor = startColor;
    line->endColor = endColor;
    line->sortingLayerName = sortingLayerName;
    line->sortingOrder = sortingOrder;
    current_ = drawing;
    line_ = line;
    points_ = {at};
    length_ = 0.0f;
    refused_ = stopped_ = false;
    ShowLine();
    return true;
}

void StrokeDrawer::ExtendStroke(Vec2 to) {
    if (!current_ || stopped_ || refused_) return;
    Vec2 from = points_.back();
    float step = Vec2::Distance(from, to);
    // The floor of 1e-4 holds even when pointSpacing is 0, so `step` is above zero for the
    // division below.
    if (step < std::max(pointSpacing, 1e-4f)) return;
    // The ink left bounds the step: the stroke ends exactly where the ink runs out.
    float allowed = step;
    if (maxStrokeLength > 0.0f) allowed = std::min(allowed, maxStrokeLength - length_);
    if (maxInk > 0.0f) allowed = std::min(allowed, inkLeft());
    if (allowed <= 1e-5f) {
        stopped_ = true;
        return;
    }
    // With maxStrokeLength 5, 4.95 already drawn and a step of 0.2, `allowed` is 0.05, so the last
    // point lands a quarter of the way along the step.
    if (allowed < step) {
        to = from + (to - from) * (allowed / step);
        stopped_ = true;
    }
    // Tested after the shortening, so a collider beyond the reach of the ink doesn't count. In
    // both modes the new point is not recorded, so a cut stroke ends at its last recorded point. A
    // refused one stays visible, faded, until EndStroke removes it.
    if (Blocked(from, to)) {
        if (blocking == InkBlocking::Refuse) {
            refused_ = true;
            line_->SetColor(line_->GetColor().WithAlpha(0.35f));
        }
        stopped_ = true;
        return;
    }
    // `length_` belongs to this stroke and `inkUsed_` to all of them. Raising both by the same
    // amount lets EndStroke give back exactly what a refused stroke took.
    length_ += allowed;
    inkUsed_ += allowed;
    points_.push_back(to);
    ShowLine();
}

void StrokeDrawer::ShowLine() {
    if (!line_) return;
    std::vector<Vec3> positions;
    for (Vec2 p : points_) positions.push_back({p, 0.0f});
    // A tap leaves a single point; doubling it gives the line a start and an end.
    if (positions.size() == 1) positions.push_back(positions[0]);
    line_->useWorldSpace = true;
    line_->SetPositions(std::move(positions));
}

// Does no harm when nothing is being drawn. `points_` is kept, so strokePoints() still answers
// afterwards.
void StrokeDrawer::CancelStroke() {
    if (current_) world().Destroy(current_.get());
    current_.Reset();
    line_.Reset();
}

void StrokeDrawer::EndStroke() {
    GameObject* drawing = current_.get();
    if (!drawing) return;
    // Cleared before any callback runs, so isDrawing() is already false there and a callback may
    // begin a new stroke.
    current_.Reset();
    if (refused_) {
        inkUsed_ -= length_;  // a refused stroke costs no ink
        world().Destroy(drawing);
        line_.Reset();
        onRefused.Invoke();
        return;
    }
    // The object sits at the centre of mass of the stroke's shape; points become local.
    std::vector<StrokePiece> pieces = StrokePieces(points_, startWidth, endWidth);
    StrokeMass measured = MeasureStroke(pieces);
    // Without a body the origin stays at zero, so the local points equal the world points.
    Vec2 origin = makeBody ? measured.centroid : Vec2{};
    drawing->transform().SetPosition({origin, 0.0f});
    std::vector<Vec2> local;
    for (Vec2 p : points_) local.push_back(p - origin);
    std::vector<Vec3> positions;
    for (Vec2 p : local) positions.push_back({p, 0.0f});
    if (positions.size() == 1) positions.push_back(positions[0]);
    line_->useWorldSpace = false;
    line_->SetPositions(std::move(positions));
    drawing->AddComponent<DrawnPath>()->points = local;
    if (makeBody) {
        drawing->SetTag(bodyTag);
        // The object is inactive while its body and collider are added and set up, so they first
        // wake with their type, mass and outline in place.
        drawing->SetActive(false);
        auto* body = drawing->AddComponent<Rigidbody2D>();
        body->SetBodyType(bodyType);
        body->SetGravityScale(gravityScale);
        body->SetUseAutoMass(mass <= 0.0f);
        if (mass > 0.0f) body->SetMass(mass);
        auto* collider = drawing->AddComponent<StrokeCollider2D>();
        collider->SetDensity(density);
        collider->SetFriction(friction);
        collider->SetBounciness(bounciness);
        collider->SetStroke(local, startWidth, endWidth);
        drawing->SetActive(true);
    }
    // `line_` and `lastDrawing_` are settled before the callback, which may read lastDrawing() or
    // start a stroke that sets `line_` again.
    line_.Reset();
    lastDrawing_ = drawing;
    onStrokeEnd.Invoke();
}

void StrokeDrawer::Update() {
    if (!followPointer) return;
    const Input& input = Input::Of(world());
    if (input.GetMouseButtonDown(0) && !input.IsPointerOverInterface())
        BeginStroke(input.MouseWorldPosition());
    else if (current_ && input.GetMouseButton(0))
        ExtendStroke(input.MouseWorldPosition());
    // A separate test rather than another else: a press and release within one frame begins the
    // stroke above and ends it here.
    if (current_ && !input.GetMouseButton(0)) EndStroke();
}

}  // namespace eng
