// The slicing stroke's look.
#include "game/mechanics/cut/slice_line.h"

#include <algorithm>
#include <cmath>

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/render/shape_rasterizer.h"
#include "engine/render/sprite.h"

namespace pondra {

namespace {

// Draws a slicing stroke and the trace it leaves behind. The parts come either from a numbered
// effect pack wired by child position or from a plain look built in code, and most steps tolerate
// a part being absent. SetActiveLine opens a stroke, UpdatePointer lays the line, sparks and
// markers between its ends, and SetActiveLine closes it again; after a real cut, that last call
// uses the ends stored by UpdatePointer to place the burst and start the trace, which Update then
// stretches, thins and fades.
float AngleOf(eng::Vec2 from, eng::Vec2 to) {
    eng::Vec2 d = to - from;
    return std::atan2(d.y, d.x) * eng::kRad2Deg;
}

// Changes only position and rotation; a null object is skipped, which lets callers pass optional
// parts unchecked.
void Place(eng::GameObject* object, eng::Vec2 at, float degrees) {
    if (!object) return;
    object->transform().SetPosition({at, SliceLine::kDepth});
    object->transform().SetRotation(degrees);
}

void PlayBurst(eng::ParticleSystem* ps, float halfLength) {
    if (!ps) return;
    ps->shape = eng::ParticleShape::Cone;
    // The emitter is centred on the stroke's middle, so half the stroke's length as radius reaches
    // both ends.
    ps->shapeRadius = halfLength;
    ps->Play();
}

eng::GameObject* ChildOf(eng::GameObject& parent, int index) {
    eng::Transform* child = parent.transform().GetChild(index);
    return child ? &child->gameObject() : nullptr;
}

}  // namespace

void SliceLine::Reflect(eng::TypeBuilder<SliceLine>& t) {
    t.Field("startPosPointer", &SliceLine::startPosPointer)
        .Field("endPosPointer", &SliceLine::endPosPointer)
        .Field("linePS", &SliceLine::linePS)
        .Field("fingerPS", &SliceLine::fingerPS)
        .Field("slicePs", &SliceLine::slicePs)
        .Field("sliceChildPs", &SliceLine::sliceChildPs)
        .Field("linePSTransform", &SliceLine::linePSTransform)
        .Field("fingerTransform", &SliceLine::fingerTransform)
        .Field("sliceLineLR", &SliceLine::sliceLineLR)
        .Field("lineTraceSR", &SliceLine::lineTraceSR)
        .Field("lineTraceTransform", &SliceLine::lineTraceTransform)
        .Field("isActive", &SliceLine::isActive)
        .Field("sliceColor", &SliceLine::sliceColor)
        .Field("trail", &SliceLine::trail)
        .Field("packHolder", &SliceLine::packHolder)
        .Field("currentEffectId", &SliceLine::currentEffectId)
        .Method("SetEffect", &SliceLine::SetEffect)
        .Method("SetActiveLine", &SliceLine::SetActiveLine);
}

void SliceLine::Awake() {
    // Built only when neither a pack nor a line nor a trace is linked, and in Awake, so that Start
    // already finds the trace to hide.
    if (!packHolder && !sliceLineLR && !lineTraceSR) MakePlainLook();
}

void SliceLine::Start() {
    // Comes first because wiring a pack replaces the trace object and trail that the next two
    // lines put to rest.
    if (packHolder) SetEffect(0);
    if (lineTraceTransform) lineTraceTransform->SetActive(false);
    SetTrailEmitting(false);
}

bool SliceLine::WirePack(eng::GameObject& pack) {
    // The first four children are fixed by order: line, sparks, trace, finger. This check is what
    // allows them to be dereferenced below; a fifth child, the burst, is optional.
    if (pack.transform().childCount() < 4) return false;
    eng::GameObject* line = ChildOf(pack, 0);
    eng::GameObject* sparks = ChildOf(pack, 1);
    eng::GameObject* trace = ChildOf(pack, 2);
    eng::GameObject* finger = ChildOf(pack, 3);
    auto* lineRenderer = line->GetComponentInChildren<eng::LineRenderer>(true);
    auto* lineSparks = sparks->GetComponentInChildren<eng::ParticleSystem>(true);
    eng::GameObject* traceSprite = ChildOf(*trace, 0);
    auto* traceRenderer = traceSprite ? traceSprite->GetComponent<eng::SpriteRenderer>() : nullptr;
    // Everything required is verified before the first member is assigned, so a rejected pack
    // leaves the previous wiring whole.
    if (!lineRenderer || !lineSparks || !traceRenderer) return false;

    sliceLineLR = lineRenderer;
    linePS = lineSparks;
    linePSTransform = sparks;
    lineTraceTransform = trace;
    lineTraceSR = traceRenderer;
    // Remembered as the full colour to which the trace returns after each fade.
    sliceColor = traceRenderer->GetColor();
    fingerTransform = finger;
    eng::GameObject* fingerSparks = ChildOf(*finger, 0);
    fingerPS = fingerSparks ? fingerSparks->GetComponent<eng::ParticleSystem>() : nullptr;
    trail = finger->GetComponentInChildren<eng::TrailRenderer>(true);
    // Emptied first, so a pack without a burst does not keep playing the previous pack's.
    slicePs = nullptr;
    sliceChildPs.clear();
    if (eng::GameObject* burst = ChildOf(pack, 4)) {
        slicePs = burst->GetComponent<eng::ParticleSystem>();
        for (eng::Transform* child : burst->transform().children())
            if (auto* ps = child->gameObject().GetComponent<eng::ParticleSystem>())
                sliceChildPs.push_back(ps);
    }
    trace->SetActive(false);
    return true;
}

void SliceLine::SetEffect(int id) {
    if (!packHolder) return;
    eng::Transform& holder = packHolder->transform();
    eng::GameObject* pack =
        id >= 0 && id < holder.childCount() ? ChildOf(*packHolder, id) : nullptr;
    if (!pack || !WirePack(*pack)) {
        eng::LogWarning("SET EFFECT ERROR: ", id);
        // Falls back to the first pack. The id is rewritten as well, because the stored effect and
        // the activation loop below both rely on it.
        id = 0;
        pack = ChildOf(*packHolder, 0);
        if (!pack || !WirePack(*pack)) return;
    }
    currentEffectId = id;
    for (int i = 0; i < holder.childCount(); ++i)
        holder.GetChild(i)->gameObject().SetActive(i == id);
    SetTrailEmitting(false);
}

void SliceLine::MakePlainLook() {
    eng::World& w = world();
    eng::GameObject* line = w.CreateObject("Line", &transform());
    auto* lr = line->AddComponent<eng::LineRenderer>();
    lr->SetWidth(0.07f);
    lr->capVertices = 4;
    lr->sortingOrder = 200;
    sliceLineLR = lr;

    eng::GameObject* trace = w.CreateObject("Trace", &transform());
    eng::GameObject* traceSprite = w.CreateObject("Sprite", &trace->transform());
    auto* sr = traceSprite->AddComponent<eng::SpriteRenderer>();
    eng::ShapeDesc shape;
    shape.kind = eng::ShapeKind::RoundedRect;
    // One unit long, so that a horizontal scale equal to the stroke's length gives the trace that
    // same length.
    shape.size = {1.0f, 0.1f};
    shape.radius = 0.05f;
    sr->sprite = eng::SpriteLibrary::Global().Shape(shape);
    sr->sortingOrder = 199;
    lineTraceTransform = trace;
    lineTraceSR = sr;
    sliceColor = sr->GetColor();

    eng::GameObject* finger = w.CreateObject("Finger", &transform());
    auto* tr = finger->AddComponent<eng::TrailRenderer>();
    tr->time = 0.15f;
    tr->startWidth = 0.12f;
    tr->sortingOrder = 198;
    fingerTransform = finger;
    trail = tr;

    eng::GameObject* burst = w.CreateObject("Burst", &transform());
    auto* ps = burst->AddComponent<eng::ParticleSystem>();
    ps->playOnAwake = false;
    ps->Stop();  // it started when it was added; it plays only at a cut
    ps->duration = 0.1f;
    // With no steady emission, all particles come from the single burst of 18 at time zero.
    ps->emissionRate = 0.0f;
    ps->bursts.push_back({0.0f, 18});
    ps->startLifetime = {0.25f, 0.45f};
    ps->startSpeed = {1.0f, 2.5f};
    ps->startSize = {0.05f, 0.12f};
    ps->shapeAngle = 80.0f;
    ps->sizeOverLifetime = {1.0f, 0.0f};
    ps->sortingOrder = 201;
    slicePs = ps;
}

void SliceLine::SetTrailEmitting(bool emitting) {
    if (trail) trail->emitting = emitting;
}

void SliceLine::ShowMarkers(bool shown) {
    if (startPosPointer) startPosPointer->SetActive(shown);
    if (endPosPointer) endPosPointer->SetActive(shown);
}

void SliceLine::StopSparks() {
    if (linePS) linePS->Stop();
    if (fingerPS) fingerPS->Stop();
}

void SliceLine::SetActiveLine(bool active, bool isCut) {
    if (active) {
        // Opening a stroke draws nothing yet; it only lets UpdatePointer through.
        isActive = true;
        // The finger jumps to the press: no streak from where the last stroke ended.
        SetTrailEmitting(false);
        if (trail) trail->Clear();
        return;
    }
    isActive = false;
    ShowMarkers(false);
    StopSparks();
    if (sliceLineLR) sliceLineLR->SetPositionCount(0);
    SetTrailEmitting(false);
    // A stroke that cut nothing ends here, with its line and sparks gone and no burst or trace.
    if (!isCut) return;
    // The ends are those of the last UpdatePointer call, so that call has to come before the
    // stroke is closed.
    eng::Vec2 a = pointA.xy(), b = pointB.xy();
    float half = eng::Vec2::Distance(a, b) * 0.5f;
    eng::Vec2 mid = eng::Vec2::Lerp(a, b, 0.5f);
    float angle = AngleOf(a, b);
    if (slicePs) {
        Place(&slicePs->gameObject(), mid, angle);
        PlayBurst(slicePs.get(), half);
        for (auto& child : sliceChildPs) PlayBurst(child.get(), half);
    }
    StartTrace(a, b);
}

void SliceLine::UpdatePointer(eng::Vec3 start, eng::Vec3 end) {
    if (!isActive) return;
    eng::Vec2 s = start.xy(), e = end.xy();
    // Stored before the length test, so the ends stay current even while the stroke is too short
    // to draw.
    pointA = {s, kDepth};
    pointB = {e, kDepth};
    // Two nearly coinciding ends give no useful angle, so everything drawn is put away; it returns
    // once the stroke is long enough again.
    if (eng::Vec2::Distance(s, e) < kMinLength) {
        ShowMarkers(false);
        if (linePS) linePS->Stop();
        if (sliceLineLR) sliceLineLR->SetPositionCount(0);
        Place(fingerTransform.get(), s, 0.0f);
        SetTrailEmitting(false);
        return;
    }
    float angle = AngleOf(s, e);
    SetTrailEmitting(true);
    if (linePS) {
        linePS->shape = eng::ParticleShape::Cone;
        linePS->shapeRadius = eng::Vec2::Distance(s, e) * 0.5f;
        // This runs repeatedly during a stroke; the test keeps a running emitter from being
        // started again each time.
        if (!linePS->isPlaying()) linePS->Play();
    }
    if (fingerPS && !fingerPS->isPlaying()) fingerPS->Play();
    if (sliceLineLR) {
        sliceLineLR->useWorldSpace = true;
        sliceLineLR->SetPositions({pointA, pointB});
    }
    Place(linePSTransform.get(), eng::Vec2::Lerp(s, e, 0.5f), angle);
    ShowMarkers(true);
    Place(startPosPointer.get(), s, angle);
    Place(endPosPointer.get(), e, angle);
    if (fingerTransform) fingerTransform->transform().SetPosition({e, kDepth});
}

void SliceLine::StartTrace(eng::Vec2 from, eng::Vec2 to) {
    if (!lineTraceTransform) return;
    eng::Transform& t = lineTraceTransform->transform();
    lineTraceTransform->SetActive(true);
    // Resets the height that Update thinned last time. A stroke from (0, 0) to (3, 4) gets length
    // 5, centre (1.5, 2) and an angle of about 53 degrees.
    t.SetLocalScale({eng::Vec2::Distance(from, to), 1.0f, 1.0f});
    Place(lineTraceTransform.get(), eng::Vec2::Lerp(from, to, 0.5f), AngleOf(from, to));
    // A new cut can arrive while the previous trace is still fading, so the colour is restored
    // here as well as in EndTrace.
    if (lineTraceSR) lineTraceSR->SetColor(sliceColor);
    tracing_ = true;
    traceTime_ = 0.0f;
}

void SliceLine::EndTrace() {
    tracing_ = false;
    if (lineTraceSR) lineTraceSR->SetColor(sliceColor);
    if (lineTraceTransform) lineTraceTransform->SetActive(false);
}

void SliceLine::Update() {
    if (!tracing_) return;
    // The reference is tested again each frame, since the object may go away while its trace is
    // running.
    if (!lineTraceTransform) {
        tracing_ = false;
        return;
    }
    float dt = world().time().deltaTime;
    eng::Transform& t = lineTraceTransform->transform();
    eng::Vec3 scale = t.localScale();
    // Thinner every frame, but never past nothing: a negative height would mirror it.
    t.SetLocalScale({scale.x + kTraceStretch, std::max(0.0f, scale.y - kTraceStretch), scale.z});
    traceTime_ += dt;
    // The colour holds until kTraceHold has passed, while the stretching above runs from the first
    // frame.
    if (traceTime_ <= kTraceHold || !lineTraceSR) return;
    eng::Color c = lineTraceSR->GetColor();
    c.a -= kTraceFadePerSecond * dt;
    // Ending at zero keeps a negative alpha from being written, and EndTrace restores the colour
    // for the next cut.
    if (c.a <= 0.0f) {
        EndTrace();
        return;
    }
    lineTraceSR->SetColor(c);
}

}  // namespace pondra
