// The rope: building its chain, and cutting it.
#include "game/mechanics/rope/rope.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/render/shape_rasterizer.h"
#include "engine/render/sprite.h"

namespace pondra {

namespace {

// Size of a plain cord segment, in the rope's units. The length also sets the spacing when no
// template is given: the default path of 6 units then gets 6 / 0.3 = 20 segments.
constexpr float kPlainLength = 0.3f;
constexpr float kPlainWidth = 0.1f;
constexpr float kSegmentAngularDrag = 0.5f;

/// Length of a segment look along the rope (its height) and its width, in the rope's units.
eng::Vec2 LookSize(const eng::SpriteRenderer& look) {
    // A stretched look is drawn at its own size whatever its sprite measures, so the sprite's size
    // counts only in the other draw modes. Scale is taken as an absolute value because a mirrored
    // look has a negative one.
    eng::Vec2 size = look.drawMode == eng::SpriteDrawMode::Stretched || !look.sprite
                         ? look.size
                         : look.sprite->size();
    eng::Vec3 scale = look.transform().localScale();
    return {std::fabs(size.x * scale.x), std::fabs(size.y * scale.y)};
}

struct PathPoint {
    eng::Vec2 at;
    eng::Vec2 direction;
};

// Walks the path piece by piece, using up `distance` until it falls inside one. With nodes (0,0),
// (2,0), (2,-3) and distance 3, the first piece takes 2 and the point is (2,-1), heading (0,-1).
// Past the end, the last piece is carried on in a straight line, which is what lets Extend place a
// segment beyond the last node.
PathPoint AlongPath(const std::vector<eng::Vec3>& nodes, float distance) {
    for (size_t i = 1; i < nodes.size(); ++i) {
        eng::Vec2 a = nodes[i - 1].xy(), b = nodes[i].xy();
        float length = eng::Vec2::Distance(a, b);
        // Two nodes at the same place have no direction, and dividing by their length would divide
        // by zero.
        if (length <= 0.0f) continue;
        eng::Vec2 dir = (b - a) / length;
        if (distance <= length || i + 1 == nodes.size()) return {a + dir * distance, dir};
        distance -= length;
    }
    return {nodes.front().xy(), {0.0f, -1.0f}};
}

float PathLength(const std::vector<eng::Vec3>& nodes) {
    float total = 0.0f;
    for (size_t i = 1; i < nodes.size(); ++i)
        total += eng::Vec2::Distance(nodes[i - 1].xy(), nodes[i].xy());
    return total;
}

}  // namespace

// `Slice` is overloaded, so each cast picks one version; both are registered under the same name.
void Rope::Reflect(eng::TypeBuilder<Rope>& t) {
    t.Field("SegmentsTemplates", &Rope::SegmentsTemplates)
        .Field("SegmentsMode", &Rope::SegmentsMode)
        .Field("OverflowMode", &Rope::OverflowMode)
        .Field("useBendLimit", &Rope::useBendLimit)
        .Field("bendLimit", &Rope::bendLimit)
        .Field("weight", &Rope::weight)
        .Field("overideMass", &Rope::overideMass)
        .Field("FirstSegmentConnectionAnchor", &Rope::FirstSegmentConnectionAnchor)
        .Field("LastSegmentConnectionAnchor", &Rope::LastSegmentConnectionAnchor)
        .Field("nodes", &Rope::nodes)
        .Field("overlapFactor", &Rope::overlapFactor)
        .Field("WithPhysics", &Rope::WithPhysics)
        .Field("overrideDistanceJoint", &Rope::overrideDistanceJoint)
        .Field("HangFirstSegment", &Rope::HangFirstSegment)
        .Field("HangLastSegment", &Rope::HangLastSegment)
        .Field("belowHook", &Rope::belowHook)
        .Field("topHook", &Rope::topHook)
        .Field("tut", &Rope::tut)
        .Method("Attach", &Rope::Attach)
        .Method("Slice", static_cast<void (Rope::*)()>(&Rope::Slice))
        .Method("Slice", static_cast<void (Rope::*)(eng::Rigidbody2D*)>(&Rope::Slice));
}

// The order matters: Collect reads the children Build has made, and ConnectEnds works on the
// joints Collect has listed. One child of any kind is enough for the rope to count as authored and
// not be built.
void Rope::Awake() {
    if (transform().childCount() == 0) Build();
    Collect();
    ConnectEnds();
}

void Rope::Start() {
    // By now every segment's joints are made, with their anchors worked out.
    ConfigureDistanceJoint();
}

void Rope::Build() {
    if (nodes.size() < 2) return;
    float pathLength = PathLength(nodes);
    if (pathLength <= 0.0f) return;
    float length = kPlainLength;
    // The first template that is set gives the spacing for the whole chain, even when other looks
    // are picked for later segments. The floor of 0.01 keeps the division by `step` below from
    // blowing up.
    for (const auto& look : SegmentsTemplates)
        if (look) {
            length = std::max(LookSize(*look).y, 0.01f);
            break;
        }
    // The clamp keeps at least a tenth of a segment between centres. An overlap of 0.5 on a length
    // of 0.3 gives a step of 0.15, so twice as many segments.
    float step = length * (1.0f - std::clamp(overlapFactor, 0.0f, 0.9f));
    float exact = pathLength / step;
    // For a path of 1 and a step of 0.3, `exact` is 3.33: Round makes 3 segments, while Shrink and
    // Extend make 4. The small 1e-4 stops float error on an exact fit, such as 20.00001, from
    // adding one segment more.
    int count = OverflowMode == LineOverflowMode::Round
                    ? static_cast<int>(std::lround(exact))
                    : static_cast<int>(std::ceil(exact - 1e-4f));
    // Round gives 0 for a path shorter than half a step, and Shrink divides by the count.
    count = std::max(count, 1);
    // In the example above, 4 segments now sit 0.25 apart and end exactly on the last node; Extend
    // keeps 0.3 and reaches 1.2.
    if (OverflowMode == LineOverflowMode::Shrink) step = pathLength / static_cast<float>(count);

    for (int i = 0; i < count; ++i) {
        // The half step places the centre of the segment, so the first one's top end lies on the
        // first node.
        PathPoint p = AlongPath(nodes, step * (static_cast<float>(i) + 0.5f));
        eng::GameObject* segment = MakeSegment(i, step);
        // A path going straight down gives -90 + 90 = 0, an upright segment; one going right gives
        // 90, with up pointing left.
        eng::Transform& st = segment->transform();
        st.SetLocalPosition({p.at, 0.0f});
        // Each segment's up points back along the rope, towards the top end.
        st.SetLocalRotation(std::atan2(p.direction.y, p.direction.x) * eng::kRad2Deg + 90.0f);
    }
    if (!WithPhysics) {
        for (eng::Transform* child : transform().children()) child->gameObject().SetActive(true);
        return;
    }
    // Joints are made in a second pass, when the whole chain is in place and the last segment is
    // known. In a chain of one, the same segment is both first and last.
    std::vector<eng::GameObject*> made;
    for (eng::Transform* child : transform().children()) made.push_back(&child->gameObject());
    eng::Rigidbody2D* previous = nullptr;
    for (size_t i = 0; i < made.size(); ++i) {
        eng::GameObject& segment = *made[i];
        auto* body = segment.GetComponent<eng::Rigidbody2D>();
        bool first = i == 0, last = i + 1 == made.size();
        auto* top = segment.AddComponent<eng::HingeJoint2D>();
        // The hinge sits at the segment's top end, half a step above its centre, where the
        // previous segment's bottom end is.
        top->SetAnchor(eng::Vec2{0.0f, step * 0.5f} +
                       (first ? FirstSegmentConnectionAnchor : eng::Vec2{}));
        if (!first) {
            top->SetConnectedBody(previous);
            if (useBendLimit) {
                top->SetUseLimits(true);
                top->SetLimits(-static_cast<float>(bendLimit), static_cast<float>(bendLimit));
            }
        }
        // Without a body the first hinge pins the top end to its place in the world, so it is
        // enabled only when the rope should hang. The hinges between segments are always on.
        top->SetEnabled(!first || HangFirstSegment);
        if (last) {
            // The last segment gets this second hinge even when it hangs free. ConnectEnds later
            // finds it at index 1, and the cutting code reads its state to tell whether the bottom
            // end is held.
            auto* bottom = segment.AddComponent<eng::HingeJoint2D>();
            bottom->SetAnchor(eng::Vec2{0.0f, -step * 0.5f} + LastSegmentConnectionAnchor);
            bottom->SetEnabled(HangLastSegment);
            if (HangFirstSegment) {
                auto* limit = segment.AddComponent<eng::DistanceJoint2D>();
                limit->SetEnabled(false);  // until it knows where the top end is
                limit->SetAnchor({0.0f, -step * 0.5f});
                // Only a maximum is enforced, so the two ends may still come closer together when
                // the rope swings or goes slack.
                limit->SetMaxDistanceOnly(true);
                limit->SetConnectedBody(topHook.get());
            }
        }
        segment.SetActive(true);
        previous = body;
    }
    // The distance joint holds on to the top end: made once the first segment hangs there.
    if (eng::GameObject* lastSegment = made.empty() ? nullptr : made.back())
        if (auto* limit = lastSegment->GetComponent<eng::DistanceJoint2D>()) {
            // The connected anchor is given in the hook's space when there is a hook and in world
            // space otherwise. ConfigureDistanceJoint reads it back by the same rule, so change
            // both together.
            eng::Vec3 topEnd = transform().TransformPoint({nodes.front().xy(), 0.0f});
            limit->SetAutoConfigureConnectedAnchor(false);
            limit->SetConnectedAnchor(
                topHook ? topHook->transform().InverseTransformPoint(topEnd).xy() : topEnd.xy());
            limit->SetEnabled(true);
        }
}

// Makes one inactive segment; Build places it, adds its joints and only then activates it.
// `length` is the spacing between centres, not the length of the look, so overlapping looks do not
// get overlapping colliders.
eng::GameObject* Rope::MakeSegment(int index, float length) {
    eng::GameObject* segment = nullptr;
    std::vector<eng::SpriteRenderer*> looks;
    // Empty template slots are dropped first, so neither way of picking can land on one. Round
    // robin with 3 looks gives segment 4 the look at index 1.
    for (const auto& look : SegmentsTemplates)
        if (look) looks.push_back(look.get());
    if (!looks.empty()) {
        size_t pick =
            SegmentsMode == SegmentSelectionMode::Random
                ? static_cast<size_t>(world().random().Range(0, static_cast<int>(looks.size())))
                : static_cast<size_t>(index) % looks.size();
        segment = world().Instantiate(looks[pick]->gameObject(), &transform());
    } else {
        segment = world().CreateObject("Segment", &transform());
        auto* look = segment->AddComponent<eng::SpriteRenderer>();
        eng::ShapeDesc shape;
        shape.kind = eng::ShapeKind::RoundedRect;
        // Slightly longer than the spacing, so the rounded ends of neighbours overlap by 0.04 when
        // `overlapFactor` is 0.
        shape.size = {kPlainWidth, kPlainLength + 0.04f};
        shape.radius = 0.04f;
        eng::Color::FromHex("#7f5539", shape.fill);
        look->sprite = eng::SpriteLibrary::Global().Shape(shape);
        look->sortingOrder = 1;
    }
    segment->SetActive(false);
    segment->SetName("Segment " + std::to_string(index + 1));
    segment->SetLayer(kSegmentLayer);
    if (!WithPhysics) return segment;
    float width = kPlainWidth;
    if (auto* look = segment->GetComponent<eng::SpriteRenderer>()) width = LookSize(*look).x;
    // A template may bring its own body and collider; these are reused and set up again rather
    // than doubled.
    auto* body = segment->GetComponent<eng::Rigidbody2D>();
    if (!body) body = segment->AddComponent<eng::Rigidbody2D>();
    body->SetBodyType(eng::BodyType2D::Dynamic);
    body->SetAngularDrag(kSegmentAngularDrag);
    auto* box = segment->GetComponent<eng::BoxCollider2D>();
    if (!box) box = segment->AddComponent<eng::BoxCollider2D>();
    // The look's scale applies to the collider too: its size is in the look's own units.
    eng::Vec3 scale = segment->transform().localScale();
    // A width of 0.1 on a look scaled by 0.5 needs a box of 0.2. The lower bound avoids dividing
    // by a zero scale.
    box->SetSize({width / std::max(std::fabs(scale.x), 1e-4f),
                  length / std::max(std::fabs(scale.y), 1e-4f)});
    return segment;
}

// Rebuilds the runtime lists from the children, whose order must be top to bottom. `segmentRBs`,
// `bcs` and `segmentJoints_` share one index per segment, so a child without a body is left out of
// all three, while a missing box collider leaves a null entry in `bcs`.
void Rope::Collect() {
    segmentRBs.clear();
    bcs.clear();
    joints.clear();
    segmentJoints_.clear();
    distanceJoint = nullptr;
    for (eng::Transform* child : transform().children()) {
        eng::GameObject& segment = child->gameObject();
        auto* body = segment.GetComponent<eng::Rigidbody2D>();
        if (!body) continue;
        segment.SetLayer(kSegmentLayer);
        segmentRBs.push_back(body);
        bcs.push_back(segment.GetComponent<eng::BoxCollider2D>());
        std::vector<eng::Ref<eng::HingeJoint2D>> own;
        for (eng::HingeJoint2D* joint : segment.GetComponents<eng::HingeJoint2D>()) {
            own.push_back(joint);
            joints.push_back(joint);
        }
        segmentJoints_.push_back(std::move(own));
    }
    if (!segmentRBs.empty())
        distanceJoint = segmentRBs.back()->gameObject().GetComponent<eng::DistanceJoint2D>();
    if (overideMass && !segmentRBs.empty()) {
        // A weight of 3 over 20 segments gives 0.15 each, whatever their sizes.
        float each = weight / static_cast<float>(segmentRBs.size());
        for (auto& body : segmentRBs) {
            body->SetUseAutoMass(false);
            body->SetMass(each);
        }
    }
}

void Rope::ConnectEnds() {
    if (segmentJoints_.empty()) return;
    if (HangLastSegment && belowHook) {
        auto& own = segmentJoints_.back();
        if (!own.empty()) {
            // With two hinges or more, the first holds the segment to the one above and the second
            // is its bottom end. With a single hinge, that one is used.
            eng::HingeJoint2D* end = own.size() > 1 ? own[1].get() : own.back().get();
            end->SetConnectedBody(belowHook.get());
            end->SetEnabled(true);
        }
    }
    if (HangFirstSegment && topHook) {
        auto& own = segmentJoints_.front();
        if (!own.empty()) {
            own.front()->SetConnectedBody(topHook.get());
            own.front()->SetEnabled(true);
        }
    }
}

// Measures the straight line between the two anchors in world space, not the length along the
// path. Ends 6 apart give a limit of 6.1.
void Rope::ConfigureDistanceJoint() {
    if (!distanceJoint || overrideDistanceJoint) return;
    eng::DistanceJoint2D& limit = *distanceJoint;
    eng::Vec2 own = limit.transform().TransformPoint({limit.anchor(), 0.0f}).xy();
    eng::Vec2 other = limit.connectedAnchor();
    if (eng::Rigidbody2D* body = limit.connectedBody())
        other = body->transform().TransformPoint({other, 0.0f}).xy();
    limit.SetDistance(eng::Vec2::Distance(own, other) + kDistanceSlack);
}

// The body is held only when `HangLastSegment` is set, as ConnectEnds checks it. A null body
// clears `belowHook` and leaves the joints as they are.
void Rope::Attach(eng::Rigidbody2D* body) {
    belowHook = body;
    if (body) ConnectEnds();
}

int Rope::IndexOf(const eng::Rigidbody2D* segment) const {
    // The null check keeps a null argument from matching an entry whose reference is empty.
    for (size_t i = 0; i < segmentRBs.size(); ++i)
        if (segment && segmentRBs[i].get() == segment) return static_cast<int>(i);
    return -1;
}

eng::Vec3 Rope::GetPos() const {
    if (segmentRBs.empty()) return transform().position();
    // With 20 segments this is index 10. Cut segments stay in the list, so the choice does not
    // shift after a cut.
    const auto& middle = segmentRBs[segmentRBs.size() / 2];
    return middle ? middle->transform().position() : transform().position();
}

// An end pinned to the world has no connected body and so counts as free here.
bool Rope::EndHeldByBody(const eng::Ref<eng::HingeJoint2D>& joint) const {
    return joint && joint->enabled() && joint->connectedBody() != nullptr;
}

// The segment is only deactivated and keeps its entry, so indices stay valid while a cut loops
// over them. An index out of range is ignored.
void Rope::Remove(int index) {
    if (index < 0 || index >= segmentCount() || !segmentRBs[static_cast<size_t>(index)]) return;
    segmentRBs[static_cast<size_t>(index)]->gameObject().SetActive(false);
}

void Rope::Slice(eng::Rigidbody2D* segment) {
    int index = IndexOf(segment);
    if (index >= 0) SliceBySegmentIndex(index);
}

void Rope::SliceBySegmentIndex(int a) {
    const int n = segmentCount();
    // Every segment leaves the rope layer, including those that stay, so a rope already cut is no
    // longer found by that layer.
    for (auto& body : segmentRBs)
        if (body) body->gameObject().SetLayer(0);
    // The chain's last hinge decides for the lower side. With both ends free, a cut at 10 of 20
    // removes 10 to 13 here and 9 down to 7 below, leaving 0 to 6 above and 14 to 19 to fall.
    if (!joints.empty() && EndHeldByBody(joints.back())) {
        for (int i = a; i < n; ++i) Remove(i);
    } else {
        for (int i = a; i <= std::min(a + kFrayedSegments, n - 1); ++i) Remove(i);
    }
    // The first hinge decides for the upper side: held by `topHook`, everything above the cut
    // goes; pinned to the world, only three segments go and the rest keeps hanging.
    if (!joints.empty() && EndHeldByBody(joints.front())) {
        for (int i = a - 1; i >= 0; --i) Remove(i);
    } else {
        for (int i = a - 1; i >= std::max(a - kFrayedSegments, 0); --i) Remove(i);
    }
    // Left on, it would keep the last segment tied to the top end, and the cut part could not fall
    // away.
    if (distanceJoint) distanceJoint->SetEnabled(false);
    isSliced = true;
    if (tut) tut->SetActive(false);
}

void Rope::Slice() {
    std::vector<int> collected;
    // Walks down from the top and removes nothing until the result is known, since one free hinge
    // further down changes it. The walk ends at the first inactive segment, and then only those
    // above it are removed.
    for (int i = 0; i < segmentCount(); ++i) {
        const auto& body = segmentRBs[static_cast<size_t>(i)];
        if (!body || !body->gameObject().activeSelf()) break;
        const auto& own = segmentJoints_[static_cast<size_t>(i)];
        // Looks at the segment's last hinge, and at its body only, not at whether it is enabled. A
        // top end pinned to the world stops the walk at once; a built rope whose bottom end holds
        // no body stops it at the last segment.
        if (!own.empty() && !(own.back() && own.back()->connectedBody())) {
            // An end that holds on to nothing: only the first segment goes.
            collected.clear();
            Remove(0);
            if (!segmentJoints_.empty())
                for (auto& joint : segmentJoints_.front())
                    if (joint) joint->SetEnabled(false);
            isSliced = true;
            return;
        }
        collected.push_back(i);
    }
    for (int i : collected) {
        Remove(i);
        for (auto& joint : segmentJoints_[static_cast<size_t>(i)])
            if (joint) joint->SetEnabled(false);
    }
    isSliced = true;
}

}  // namespace pondra
