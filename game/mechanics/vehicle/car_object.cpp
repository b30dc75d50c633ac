// The draw-a-road car.
#include "game/mechanics/vehicle/car_object.h"

#include <algorithm>
#include <cmath>

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/input/input.h"
#include "engine/physics/joints_2d.h"
#include "engine/physics/physics_2d.h"
#include "engine/physics/shape_colliders_2d.h"
#include "engine/tween/tween_system.h"
#include "game/core/controller.h"
#include "game/core/sounds.h"

namespace pondra {

// Takes the car from a press to a verdict. Update starts a stroke through InitStartPoint, feeds it
// through Drawing while the finger is down and closes it through Enddd, while FixedUpdate pulls
// the pen after the finger. Points are stored relative to `clone`; Move turns them into world
// points, and DriveNext chains one tween per stretch until Check picks the result. `isMoving`
// stays set after that, so a press draws a new road only once ResetState has run.
void CarObject::Reflect(eng::TypeBuilder<CarObject>& t) {
    t.Field("speedPerAxis", &CarObject::speedPerAxis)
        .Field("finishPoint", &CarObject::finishPoint)
        .Field("drawFx", &CarObject::drawFx)
        .Field("smokeFx", &CarObject::smokeFx)
        .Field("timeDelaySmoke", &CarObject::timeDelaySmoke)
        .Field("drawSfx", &CarObject::drawSfx)
        .Field("timerDelaySfx", &CarObject::timerDelaySfx)
        .Field("timerDelaySfx2", &CarObject::timerDelaySfx2)
        .Field("trueAction", &CarObject::trueAction)
        .Field("falseAction", &CarObject::falseAction)
        .Field("onEndDraw", &CarObject::onEndDraw)
        .Field("isUsingEndActionOneTime", &CarObject::isUsingEndActionOneTime)
        .Field("isCleanEndDraw", &CarObject::isCleanEndDraw)
        .Field("numConv", &CarObject::numConv)
        .Field("clone", &CarObject::clone)
        .Field("colorStart", &CarObject::colorStart)
        .Field("colorEnd", &CarObject::colorEnd)
        .Field("widthStart", &CarObject::widthStart)
        .Field("widthEnd", &CarObject::widthEnd)
        .Field("verticesDistance", &CarObject::verticesDistance)
        .Field("minDistancePoint", &CarObject::minDistancePoint)
        .Field("mousePointer", &CarObject::mousePointer)
        .Field("offsetX", &CarObject::offsetX)
        .Field("offsetY", &CarObject::offsetY)
        .Field("layerMask", &CarObject::layerMask)
        .Field("overlapHandling", &CarObject::overlapHandling)
        .Field("tagCantDraw", &CarObject::tagCantDraw)
        .Field("useCombinedClick", &CarObject::useCombinedClick)
        .Field("combinedKey", &CarObject::combinedKey)
        .Field("c1", &CarObject::c1)
        .Field("c2", &CarObject::c2)
        .Field("destroyCounter", &CarObject::destroyCounter)
        .Field("colliderAngle", &CarObject::colliderAngle)
        .Field("listClones", &CarObject::listClones)
        .Field("massCenterPrecision", &CarObject::massCenterPrecision)
        .Field("dynamicMass", &CarObject::dynamicMass)
        .Field("lenghLimit", &CarObject::lenghLimit)
        .Field("isChangeColor", &CarObject::isChangeColor)
        .Field("colorDrawEffect", &CarObject::colorDrawEffect)
        .Field("_transform", &CarObject::_transform)
        .Field("isFreeze", &CarObject::isFreeze)
        .Field("lay", &CarObject::lay)
        .Field("delayEffect", &CarObject::delayEffect)
        .Field("con", &CarObject::con)
        .Field("testAngle", &CarObject::testAngle)
        .Method("Check", &CarObject::Check)
        .Method("Move", &CarObject::Move)
        .Method("InitStartPoint", &CarObject::InitStartPoint)
        .Method("StartStroke", &CarObject::StartStroke)
        .Method("EndDrawing", &CarObject::EndDrawing)
        .Method("Enddd", &CarObject::Enddd)
        .Method("ResetState", &CarObject::ResetState);
}

// Going from (0,0) to (1,1) gives 45, and to (0,-1) gives -90. Two equal points give 0.
float CarObject::AngleBetweenVector2(eng::Vec2 a, eng::Vec2 b) {
    const eng::Vec2 d = b - a;
    return std::atan2(d.y, d.x) * eng::kRad2Deg;
}

float CarObject::Now() const {
    return static_cast<float>(world().time().time);
}

void CarObject::Awake() {
    if (!rb2D) rb2D = GetComponent<eng::Rigidbody2D>();
    startPoint = transform().position().xy();
    startAngle = transform().rotation();
    if (eng::GameObject* pen = mousePointer.get())
        pen->transform().SetLocalScale({widthEnd, widthEnd, 1.0f});
    tagsCantdraw.clear();
    size_t from = 0;
    // Cuts the list at each comma and drops empty pieces: "a,,b" gives "a" and "b". Spaces are
    // kept, so "a, b" gives "a" and " b", and the second matches only a tag that begins with a
    // space.
    while (from <= tagCantDraw.size() && !tagCantDraw.empty()) {
        const size_t comma = std::min(tagCantDraw.find(',', from), tagCantDraw.size());
        if (comma > from) tagsCantdraw.push_back(tagCantDraw.substr(from, comma - from));
        from = comma + 1;
    }
    if (eng::GameObject* road = clone.get()) {
        eng::LineRenderer* line = road->GetComponent<eng::LineRenderer>();
        if (!line) line = road->AddComponent<eng::LineRenderer>();
        // The points are set relative to `clone`, so the line must read them in that object's
        // space.
        line->useWorldSpace = false;
        line->startColor = colorStart;
        line->endColor = colorEnd;
        line->startWidth = widthStart;
        line->endWidth = widthEnd;
        line->SetPositionCount(0);
        pathLineRenderer = line;
    }
    posCount = 0;
}

eng::Vec2 CarObject::FingerTarget() const {
    return eng::Input::Of(world()).MouseWorldPosition() + eng::Vec2{offsetX, offsetY};
}

// Reads the pen object's transform, which may lag behind the finger or be held back by an
// obstacle. The road is built from this place, not from the finger.
eng::Vec2 CarObject::PenPosition() const {
    if (const eng::GameObject* pen = mousePointer.get()) return pen->transform().position().xy();
    return FingerTarget();
}

// Undoes the InverseTransformPoint used when points are stored, so `clone` must not move between
// drawing and Move or the car's route shifts with it.
eng::Vec2 CarObject::ToWorld(eng::Vec2 local) const {
    const eng::GameObject* road = clone.get();
    return road ? road->transform().TransformPoint({local, 0.0f}).xy() : local;
}

// Only colliders on the car's own object count; one on a child object does not start a road.
bool CarObject::PressedOnCar(eng::Vec2 at) const {
    for (eng::Collider2D* c : eng::Physics2D::OverlapPointAll(world(), at, 0xffffffffu))
        if (&c->gameObject() == &gameObject()) return true;
    return false;
}

bool CarObject::OnForbiddenTag(eng::Vec2 at) const {
    if (tagsCantdraw.empty()) return false;
    for (eng::Collider2D* c : eng::Physics2D::OverlapPointAll(world(), at, 0xffffffffu))
        for (const std::string& tag : tagsCantdraw)
            if (c->CompareTag(tag)) return true;
    return false;
}

bool CarObject::PenHitsObstacle() const {
    const eng::GameObject* pen = mousePointer.get();
    for (eng::Collider2D* c : eng::Physics2D::OverlapPointAll(world(), PenPosition(), layerMask)) {
        // The pen lies under its own position, and the car and the road may too, so none of these
        // three counts as an obstacle.
        if (&c->gameObject() == &gameObject() || &c->gameObject() == pen) continue;
        if (clone && &c->gameObject() == clone.get()) continue;
        return true;
    }
    return false;
}

// A trigger collider passes through things, so solid means not a trigger. Without a pen or a
// circle collider on it nothing changes.
void CarObject::SetPenSolid(bool solid) {
    if (eng::GameObject* pen = mousePointer.get())
        if (auto* circle = pen->GetComponent<eng::CircleCollider2D>()) circle->SetIsTrigger(!solid);
}

void CarObject::Update() {
    const eng::Input& input = eng::Input::Of(world());
    // Refreshed before Drawing runs below, so a point added this frame is judged by this frame's
    // contact. In the other modes `hit` is left as it was.
    if (overlapHandling == overlapHandlingChoices::Cut_After_Collision) hit = PenHitsObstacle();
    mousePos = input.MouseWorldPosition();
    mouseRay = !eng::Physics2D::OverlapPointAll(world(), mousePos, 0xffffffffu).empty();

    if (input.GetMouseButtonDown(0) && PressedOnCar(mousePos)) {
        const bool overUi = Controller::Instance
                                ? Controller::Instance->IsPointerOverUIObject()
                                : input.IsPointerOverInterface(input.mousePosition());
        if (overUi) {
            eng::LogDebug("OVerUI!!!");
        } else if (isMoving) {
            eng::LogDebug("IsMoving!!!");
        } else if (!drawing) {
            InitStartPoint();
            // InitStartPoint sets `drawing` only when it accepts the spot, so a refused press
            // leaves `isClick` false.
            isClick = drawing;
        }
    }
    // `prevPosMouse` moves only when a point is added, so slow movement adds up until it reaches
    // the minimum. DrawVisibleLine then applies `verticesDistance` as well, and the larger of the
    // two spacings decides.
    if (isClick && !isMoving && drawing && input.GetMouseButton(0) &&
        eng::Vec2::Distance(PenPosition(), prevPosMouse) >= minDistancePoint)
        Drawing();
    if (drawing && input.GetMouseButtonUp(0)) Enddd();
}

void CarObject::FixedUpdate() {
    eng::GameObject* pen = mousePointer.get();
    if (!pen || !drawing || !eng::Input::Of(world()).GetMouseButton(0)) return;
    // The pen follows the finger physically, so a solid pen slides along what it meets.
    if (auto* joint = pen->GetComponent<eng::TargetJoint2D>())
        joint->SetTarget(FingerTarget());
    else if (auto* body = pen->GetComponent<eng::Rigidbody2D>())
        body->MovePosition(FingerTarget());
    else
        pen->transform().SetPosition({FingerTarget(), pen->transform().position().z});
}

void CarObject::InitStartPoint() {
    const eng::Vec2 at = eng::Input::Of(world()).MouseWorldPosition();
    // Tests the pointer itself, without offsetX and offsetY, so the pen may start on a forbidden
    // collider when the offsets are not zero.
    if (OnForbiddenTag(at)) {
        eng::LogDebug("False");
        canDraw = false;
        refused_ = true;
        return;
    }
    eng::LogDebug("InitStartPoint!!!");
    canDraw = true;
    refused_ = false;
    drawing = true;
    if (eng::GameObject* pen = mousePointer.get()) {
        const eng::Vec2 target = FingerTarget();
        // The body and the transform are both moved: StartStroke reads the transform through
        // PenPosition right after this and would otherwise begin the road at the pen's old place.
        if (auto* body = pen->GetComponent<eng::Rigidbody2D>()) body->SetPosition(target);
        pen->transform().SetPosition({target, pen->transform().position().z});
        pen->transform().SetLocalScale({widthEnd, widthEnd, 1.0f});
    }
    // Solid only while a stroke is drawn in the sliding mode; EndDrawing turns it back into a
    // trigger.
    SetPenSolid(overlapHandling == overlapHandlingChoices::Follow_The_Edge);
    StartStroke(false);
    if (eng::GameObject* road = clone.get())
        if (int ui = world().layers().NameToLayer("UI"); ui >= 0) road->SetLayer(ui);
}

void CarObject::StartStroke(bool isContinue) {
    prevPosMouse = {};
    // A continued stroke keeps its points and line, and has only its last pen position cleared.
    if (isContinue) return;
    eng::GameObject* road = clone.get();
    if (road) {
        road->SetActive(true);
        // The road object is put at the origin, with its depth kept, before any point is
        // converted. Converting first would store points against a placement that no longer holds.
        road->transform().SetPosition({0.0f, 0.0f, road->transform().position().z});
        road->transform().SetRotation(0.0f);
    }
    newVerticies.clear();
    newVerticies_.clear();
    const eng::Vec2 pen = PenPosition();
    const eng::Vec2 local = road ? road->transform().InverseTransformPoint({pen, 0.0f}).xy() : pen;
    if (eng::LineRenderer* line = pathLineRenderer.get()) {
        const eng::Vec2 car = transform().position().xy();
        const eng::Vec2 carLocal =
            road ? road->transform().InverseTransformPoint({car, 0.0f}).xy() : car;
        // The visible line begins at the car, while both point lists begin at the pen. The car's
        // own position is therefore never a driving point.
        line->SetPositions({{carLocal, 0.0f}, {local, 0.0f}});
        line->capVertices = numConv;
    }
    posCount = 2;
    lineLength = 0.0f;
    newVerticies.push_back(local);
    newVerticies_.push_back(local);
    prevPosMouse = pen;
}

void CarObject::Drawing() {
    if (useCombinedClick && !eng::Input::Of(world()).GetKey(combinedKey)) return;
    if (refused_ || !canDraw) return;
    if (hit) mouseHit = true;
    DrawVisibleLine();
}

void CarObject::DrawVisibleLine() {
    const eng::Vec2 pen = PenPosition();
    const float distance = eng::Vec2::Distance(pen, prevPosMouse);
    // `prevPosMouse` is not updated on this return, so the distance keeps growing until it is
    // enough.
    if (distance <= verticesDistance) return;
    eng::GameObject* road = clone.get();
    const eng::Vec2 local = road ? road->transform().InverseTransformPoint({pen, 0.0f}).xy() : pen;
    eng::LineRenderer* line = pathLineRenderer.get();
    // A count of two marks a fresh stroke. A point is appended below, which makes it three, so
    // this branch runs once a stroke.
    if (line && line->positionCount() == 2) {
        // The first stretch starts at the car: bend it in toward the pen.
        for (int i = 0; i < 2; ++i) {
            const eng::Vec2 previous =
                road ? road->transform().InverseTransformPoint({prevPosMouse, 0.0f}).xy()
                     : prevPosMouse;
            // With the last pen place at (0,0) and the new one at (2,0), point 1 of the line
            // becomes (1,0) and (2,0) is appended after it.
            const eng::Vec2 middle = (previous + local) * 0.5f;
            line->SetPosition(1, {middle, 0.0f});
            newVerticies.push_back(middle);
        }
    }
    lineLength += distance;
    if (line) {
        line->SetPositionCount(line->positionCount() + 1);
        line->SetPosition(line->positionCount() - 1, {local, 0.0f});
    }
    ++posCount;
    // The driving list takes each point, even while the pen is on an obstacle; only `newVerticies`
    // leaves those out.
    newVerticies_.push_back(local);
    if (!hit) newVerticies.push_back(local);
    prevPosMouse = pen;
    const float now = Now();
    // The puff and the sound below have separate clocks in game time. With 0.5 seconds set, a puff
    // at 10.0 allows the next from 10.5, and only when a point is added.
    if (now >= timerDelay) {
        timerDelay = now + timerDelaySfx;
        if (eng::ParticleSystem* fx = drawFx.get()) {
            fx->transform().SetPosition({mousePos, fx->transform().position().z});
            fx->Play();
        }
    }
    if (now >= timerDelaySfxx) {
        timerDelaySfxx = now + timerDelaySfx2;
        sounds::Play(SFX::drawSfx, kDrawSfxVolume);
    }
}

void CarObject::EndDrawing() {
    if (canDraw && !refused_) {
        SetPenSolid(false);
        mouseHit = false;
        const eng::Vec2 pen = PenPosition();
        eng::GameObject* road = clone.get();
        // The closing pen position goes to `newVerticies` alone, so the driving route still ends
        // at the last point that passed the spacing test.
        newVerticies.push_back(road ? road->transform().InverseTransformPoint({pen, 0.0f}).xy()
                                    : pen);
        // ResetState leaves `isUsingEnd` set, so with the one-time option `onEndDraw` runs for the
        // first road only, not once per try.
        if (!isUsingEndActionOneTime || !isUsingEnd) {
            isUsingEnd = true;
            onEndDraw.Invoke();
        }
    }
    drawing = false;
    if (newVerticies.size() < 2 || isCleanEndDraw)
        if (eng::GameObject* road = clone.get()) road->SetActive(false);
}

// The stroke is closed before the drive starts. EndDrawing may hide the road, but it leaves
// `newVerticies_` in place for Move to read.
void CarObject::Enddd() {
    EndDrawing();
    isClick = false;
    Move();
}

void CarObject::Move() {
    wayPoints.clear();
    for (eng::Vec2 p : newVerticies_) wayPoints.push_back(ToWorld(p));
    path = wayPoints;
    isMoving = true;
    // A new number makes completions from an earlier drive fail their test in DriveNext, so two
    // chains cannot both consume `wayPoints`.
    ++drive_;
    // A tap without movement leaves one point: the car stays where it is and is judged at once.
    if (wayPoints.size() < 2) {
        Check();
        return;
    }
    DriveNext();
}

// Drives a single stretch and lets its completion call this again. The erase needs a non-empty
// list, which Move ensures by its size check.
void CarObject::DriveNext() {
    // The first point is where the road left the car; the last is never driven to.
    wayPoints.erase(wayPoints.begin());
    // Four points P0 to P3 give two stretches: P0 is dropped and P1 driven to, then P2, and with
    // only P3 left the car is judged. Two points give no stretch at all.
    if (wayPoints.size() <= 1) {
        Check();
        return;
    }
    const float now = Now();
    // Tested only as a stretch begins, so a long stretch gives one puff at most however short the
    // delay is.
    if (now >= nextSmoke_) {
        nextSmoke_ = now + timeDelaySmoke;
        if (eng::ParticleSystem* smoke = smokeFx.get()) smoke->Play();
    }
    const eng::Vec2 from = transform().position().xy();
    const eng::Vec2 to = wayPoints.front();
    // A length of 3 at speed 1.5 takes 2 seconds. A speed of zero or less gives duration 0 instead
    // of a division by zero. The turn shares this duration, so it ends together with the move.
    const float duration =
        speedPerAxis > 0.0f ? eng::Vec2::Distance(from, to) / speedPerAxis : 0.0f;
    eng::TweenSystem& tweens = eng::Tweens(world());
    tweens.RotateTo(gameObject(), AngleBetweenVector2(from, to), duration);
    // Copied into the callback so that it can be compared with `drive_` at completion; reading the
    // member alone could not tell an old drive from the current one.
    const uint64_t drive = drive_;
    tweens.MoveXYTo(gameObject(), to, duration).OnComplete([this, drive] {
        if (drive == drive_ && isMoving) DriveNext();
    });
}

// Looks at contact at this moment only. A missing collider on the car or a missing finish counts
// as not touching and runs `falseAction`.
void CarObject::Check() {
    // A polygon collider is preferred when the car has several; any other kind is used only
    // without one.
    eng::Collider2D* own = GetComponent<eng::PolygonCollider2D>();
    if (!own) own = GetComponent<eng::Collider2D>();
    const eng::Collider2D* finish = finishPoint.get();
    if (own && finish && own->IsTouching(*finish))
        trueAction.Invoke();
    else
        falseAction.Invoke();
}

void CarObject::ResetState() {
    // Raised before the tweens are cancelled, so a completion that still arrives does not start
    // another stretch.
    ++drive_;
    eng::Tweens(world()).Cancel(gameObject());
    isMoving = false;
    // With this cleared, a finger still down adds no more points and lifting it does not start a
    // drive.
    drawing = false;
    isClick = false;
    canDraw = true;
    refused_ = false;
    mouseHit = false;
    hit = false;
    wayPoints.clear();
    path.clear();
    newVerticies.clear();
    newVerticies_.clear();
    posCount = 0;
    lineLength = 0.0f;
    if (eng::LineRenderer* line = pathLineRenderer.get()) line->SetPositionCount(0);
    if (eng::GameObject* road = clone.get()) road->SetActive(false);
    if (eng::Rigidbody2D* body = rb2D.get()) {
        // The body and the transform are both put back, so physics and the drawn car agree on the
        // place and angle saved in Awake.
        body->SetPosition(startPoint);
        body->SetRotation(startAngle);
    }
    transform().SetPosition({startPoint, transform().position().z});
    transform().SetRotation(startAngle);
}

}  // namespace pondra
