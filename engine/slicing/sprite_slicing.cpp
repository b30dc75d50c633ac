// The slice: each sliceable's outline is split in its own local space (so scale and rotation
// need no special case), the parts become pieces placed at their centroids, joints that held
// the original move to the piece under their anchor, and the original goes.
#include "engine/slicing/sprite_slicing.h"

#include <algorithm>
#include <cmath>

#include "engine/core/log.h"
#include "engine/core/registry.h"
#include "engine/core/world.h"
#include "engine/physics/joints_2d.h"
#include "engine/physics/rigidbody_2d.h"
#include "engine/physics/shape_colliders_2d.h"
#include "engine/render/polygon_sprite_renderer.h"
#include "engine/render/sprite_renderer.h"
#include "engine/slicing/sliceable.h"

namespace eng {
namespace {

// A layer outside 0 to 31 matches no mask, and the range test must come first because shifting a
// 32-bit value by a negative count or by 32 or more is undefined. Layer 5 with mask 0x20 passes:
// 0x20 >> 5 is 1.
bool OnLayers(const GameObject& go, uint32_t layers) {
    int layer = go.layer();
    return layer >= 0 && layer < 32 && ((layers >> layer) & 1u);
}

// Returns a snapshot in scene order, so callers may disable, destroy or create objects while they
// loop over it. Prototype roots and inactive roots are skipped with all their children.
template <typename T>
std::vector<T*> LiveComponents(World& world) {
    std::vector<T*> out;
    for (GameObject* root : world.roots()) {
        if (root->isPrototype() || !root->activeInHierarchy()) continue;
        for (T* c : root->GetComponentsInChildren<T>())
            if (c->isActiveAndEnabled()) out.push_back(c);
    }
    return out;
}

// The segments cross when p and q lie on different sides of a–b, and a and b on different sides of
// p–q. For a (0,0), b (4,0), p (2,-1), q (2,1) the pairs are -4/4 and 4/-4, so they cross. Zero
// counts as not positive, so collinear segments never cross.
bool SegmentsCross(Vec2 a, Vec2 b, Vec2 p, Vec2 q) {
    Vec2 d = b - a, e = q - p;
    float s1 = Vec2::Cross(d, p - a), s2 = Vec2::Cross(d, q - a);
    float s3 = Vec2::Cross(e, a - p), s4 = Vec2::Cross(e, b - p);
    return ((s1 > 0) != (s2 > 0)) && ((s3 > 0) != (s4 > 0));
}

/// The polyline a joint is drawn along: its body, its anchor, the connected anchor and the
/// connected body (or the world point it holds on to).
std::vector<Vec2> JointSpan(const AnchoredJoint2D& joint) {
    std::vector<Vec2> span;
    span.push_back(joint.transform().position().xy());
    span.push_back(joint.transform().TransformPoint({joint.anchor(), 0.0f}).xy());
    if (Rigidbody2D* other = joint.connectedBody()) {
        span.push_back(other->transform().TransformPoint({joint.connectedAnchor(), 0.0f}).xy());
        span.push_back(other->transform().position().xy());
    } else {
        // Without a connected body the anchor is already a world point. In both branches it lands
        // at index 2, which MoveOwnJoints relies on.
        span.push_back(joint.connectedAnchor());
    }
    return span;
}

/// A copy of `source` on `target` through the registry (fields copied, not yet remapped).
Component* CloneComponent(const Component& source, GameObject& target) {
    const ComponentType* type = source.type();
    if (!type || !type->create) {
        LogWarning("slice: component of \"", source.gameObject().name(),
                   "\" is not registered and was not copied to its pieces");
        return nullptr;
    }
    auto copy = type->create();
    // References inside the copy still point at whatever the source pointed at. MakePiece remaps
    // them afterwards; MoveOwnJoints leaves them, so a moved joint keeps its connected body.
    for (const auto& f : type->fields) f.copy(*copy, source);
    copy->SetEnabled(source.enabled());
    return target.AddComponent(std::move(copy));
}

// A part on its way to becoming a piece. Adding `offset` to a point of `local` gives the same
// point in the original's local frame, because the two frames differ by a translation only.
struct PieceBuild {
    GameObject* object = nullptr;
    Polygon local;  // in the piece's own frame
    Vec2 offset;    // the piece's origin in the original's local frame
    float worldArea = 0.0f;
};

// Cuts one sprite at a time. Slice splits the outlines and decides whether the cut counts; only
// then does it build the pieces, hand over joints and motion, and retire the original. Up to that
// decision the scene is left as it was.
class Slicer {
  public:
    Slicer(World& world, const SliceOptions& options) : world_(world), options_(options) {}

    // `met` tells the caller that the segment touched an outline even if nothing was cut, so that
    // the result is still reported, with no pieces.
    SliceResult Slice(Sliceable& sliceable, Vec2 a, Vec2 b, bool& met) {
        SliceResult result;
        met = false;
        GameObject& original = sliceable.gameObject();
        result.sliced = &original;
        const std::vector<Polygon>& outlines = sliceable.LocalOutlines();
        if (outlines.empty()) return result;
        const Affine2& toWorld = original.transform().localToWorld();
        Affine2 toLocal = toWorld.Inverse();
        Vec2 la = toLocal.Apply(a), lb = toLocal.Apply(b);

        std::vector<Polygon> parts;
        bool split = false, entered = false;
        for (const Polygon& outline : outlines) {
            PolygonSplit s = SplitPolygon(outline, la, lb);
            if (s.outcome == SplitOutcome::Missed) {
                // An outline the segment missed stays whole but still becomes a part of its own:
                // two outlines, one missed and one split in two, give three parts.
                parts.push_back(outline);
                continue;
            }
            if (!met) result.entry = toWorld.Apply(s.entry);
            result.exit = toWorld.Apply(s.exit);
            met = true;
            if (s.outcome == SplitOutcome::Entered) {
                entered = true;
                parts.push_back(outline);
            } else {
                split = true;
                for (auto& p : s.pieces) parts.push_back(std::move(p));
            }
        }
        // One outline that the segment only entered cancels the cut of the whole sprite, even when
        // another outline was split.
        if (!met || entered || !split) return result;

        // The determinant turns local areas into world areas: at scale (2, 3) it is 6, so a local
        // area of 0.5 counts as 3. The absolute value covers mirrored sprites, whose determinant
        // is negative.
        float scale = std::fabs(toWorld.Determinant());
        std::vector<Polygon> kept;
        int large = 0;
        for (auto& p : parts) {
            float area = std::fabs(SignedArea(p)) * scale;
            if (area < sliceable.minPieceArea) continue;
            ++large;
            kept.push_back(std::move(p));
        }
        // With a minimum of 0.1, areas 0.9 and 0.05 leave one large part and the sprite stays
        // uncut. Areas 0.9, 0.4 and 0.05 give two pieces, and the smallest part disappears with
        // the original.
        if (large < 2) return result;

        // Listeners run once the cut is certain, while the original is still active and before any
        // piece exists.
        sliceable.onSliced.Invoke();
        std::vector<PieceBuild> pieces;
        for (size_t i = 0; i < kept.size(); ++i)
            pieces.push_back(MakePiece(sliceable, kept[i], static_cast<int>(i + 1), scale));
        // Order matters from here on. Own joints are copied while the pieces are inactive, so each
        // piece wakes up with its joints in place. The original must stay active until the end,
        // because MoveOwnJoints skips inactive joints and CarryMotion skips an inactive body.
        MoveOwnJoints(original, pieces);
        for (auto& piece : pieces) piece.object->SetActive(true);
        CarryMotion(original, pieces);
        MoveForeignJoints(original, pieces);
        for (auto& piece : pieces) result.pieces.push_back(piece.object);
        original.SetActive(false);
        world_.Destroy(&original);
        return result;
    }

  private:
    PieceBuild MakePiece(Sliceable& sliceable, const Polygon& part, int index, float scale) {
        GameObject& original = sliceable.gameObject();
        PieceBuild build;
        build.offset = PolygonCentroid(part);
        // Points are moved so that the centroid becomes the origin. A part spanning (0,0) to (1,2)
        // has its centroid at (0.5,1), and its corner (1,2) becomes (0.5,1).
        for (Vec2 p : part) build.local.push_back(p - build.offset);
        build.worldArea = std::fabs(SignedArea(part)) * scale;

        Transform* parent = original.transform().parent();
        GameObject* piece =
            world_.CreateObject(original.name() + " (" + std::to_string(index) + ")", parent);
        // Kept inactive while it is assembled; Slice activates it when its components and joints
        // are complete.
        piece->SetActive(false);
        piece->SetTag(original.tag());
        piece->SetLayer(original.layer());
        Transform& t = piece->transform();
        const Transform& o = original.transform();
        Vec3 at = o.TransformPoint({build.offset, 0.0f});
        // The parent, local scale and local rotation are the original's, so only the position
        // differs. This is what lets plain addition of the offset convert between the two frames.
        t.SetLocalScale(o.localScale());
        t.SetLocalRotation(o.localRotation());
        t.SetPosition({at.x, at.y, o.position().z});
        build.object = piece;

        // The picture: the same sprite, the same local → texture map shifted to the centroid.
        auto* renderer = piece->AddComponent<PolygonSpriteRenderer>();
        renderer->sprite = sliceable.Picture();
        renderer->points = build.local;
        // The shift on the right is applied first: a piece point goes back to the original's local
        // frame and then through the original's map, so the picture does not move on the cut.
        Affine2 uv = sliceable.LocalToUv() * Affine2{1, 0, 0, 1, build.offset.x, build.offset.y};
        renderer->SetUvMap(uv);
        if (auto* sr = original.GetComponent<SpriteRenderer>()) {
            renderer->color = sr->color;
            renderer->sortingLayerName = sr->sortingLayerName;
            renderer->sortingOrder = sr->sortingOrder;
        } else if (auto* pr = original.GetComponent<PolygonSpriteRenderer>()) {
            renderer->color = pr->color;
            renderer->sortingLayerName = pr->sortingLayerName;
            renderer->sortingOrder = pr->sortingOrder;
        }

        // The body: the original's settings, but always dynamic with mass from the area.
        auto* body = piece->AddComponent<Rigidbody2D>();
        if (auto* ob = original.GetComponent<Rigidbody2D>()) {
            for (const auto& f : ob->type()->fields) f.copy(*body, *ob);
        }
        // Set after the field copy, which would otherwise bring back the original's body type and
        // mass setting.
        body->SetBodyType(BodyType2D::Dynamic);
        body->SetUseAutoMass(true);

        auto* collider = piece->AddComponent<PolygonCollider2D>();
        if (auto* oc = original.GetComponent<Collider2D>()) {
            collider->SetFriction(oc->friction());
            collider->SetBounciness(oc->bounciness());
            collider->SetIsTrigger(oc->isTrigger());
        }
        collider->SetDensity(sliceable.density);
        collider->SetPoints(build.local);

        // The next cut of this piece starts from its outline.
        auto* next = static_cast<Sliceable*>(CloneComponent(sliceable, *piece));
        // The clone carries the original's outline settings, so they are replaced by the piece's
        // own points. The generation counts cuts: pieces of a sprite at 0 get 1, and their pieces
        // get 2.
        next->outline = SliceOutline::Points;
        next->points = build.local;
        next->generation = sliceable.generation + 1;

        // Components that asked to be copied, with references to the original pointed at
        // the piece.
        RemapTable table;
        table[&original] = piece;
        table[&sliceable] = next;
        std::vector<Component*> copies{next};
        for (const auto& c : original.components()) {
            const ComponentType* type = c->type();
            // The sliceable was cloned above and is already in the table; copying it here would
            // give the piece a second one.
            if (!type || c.get() == &sliceable) continue;
            bool wanted = false;
            for (const auto& name : sliceable.copyComponents) wanted = wanted || type->Is(name);
            if (!wanted) continue;
            if (Component* copy = CloneComponent(*c, *piece)) {
                table[c.get()] = copy;
                copies.push_back(copy);
            }
        }
        // Remapping waits until every copy is in the table, so a component may refer to one that
        // comes later in the list.
        for (Component* copy : copies)
            for (const auto& f : copy->type()->fields) f.remap(*copy, table);
        return build;
    }

    // Finds the piece that contains a world point, comparing in the original's local frame. If
    // none does, as when the point lay in a dropped part or outside the outline, the piece with
    // the nearest centroid is taken.
    static PieceBuild* PieceAt(std::vector<PieceBuild>& pieces, const Transform& original,
                               Vec2 world) {
        Vec2 local = original.InverseTransformPoint({world, 0.0f}).xy();
        PieceBuild* best = nullptr;
        float bestDistance = 1e30f;
        for (auto& piece : pieces) {
            Polygon moved;
            for (Vec2 p : piece.local) moved.push_back(p + piece.offset);
            if (PolygonContains(moved, local)) return &piece;
            float d = Vec2::Distance(PolygonCentroid(moved), local);
            if (d < bestDistance) {
                bestDistance = d;
                best = &piece;
            }
        }
        return best;
    }

    /// Hinges and springs on the original go to the piece under their anchor.
    void MoveOwnJoints(GameObject& original, std::vector<PieceBuild>& pieces) {
        for (AnchoredJoint2D* joint : original.GetComponents<AnchoredJoint2D>()) {
            if (!joint->isActiveAndEnabled()) continue;
            Vec2 anchorWorld = original.transform().TransformPoint({joint->anchor(), 0.0f}).xy();
            Vec2 connectedWorld = JointSpan(*joint)[2];
            PieceBuild* piece = PieceAt(pieces, original.transform(), anchorWorld);
            if (!piece) continue;
            auto* copy = static_cast<AnchoredJoint2D*>(CloneComponent(*joint, *piece->object));
            if (!copy) continue;
            // The anchor moves into the piece's frame: anchor (1.5,0) with offset (0.5,0) becomes
            // (1,0), the same spot in the world.
            copy->SetAnchor(joint->anchor() - piece->offset);
            if (Rigidbody2D* other = joint->connectedBody())
                copy->SetConnectedAnchor(
                    other->transform().InverseTransformPoint({connectedWorld, 0.0f}).xy());
            else
                copy->SetConnectedAnchor(connectedWorld);
        }
    }

    /// Joints of other bodies that held the original now hold the piece under their anchor.
    void MoveForeignJoints(GameObject& original, std::vector<PieceBuild>& pieces) {
        auto* body = original.GetComponent<Rigidbody2D>();
        if (!body) return;
        for (AnchoredJoint2D* joint : LiveComponents<AnchoredJoint2D>(world_)) {
            // Joints on the original itself are left out, since MoveOwnJoints has already copied
            // them to the pieces.
            if (joint->connectedBody() != body || &joint->gameObject() == &original) continue;
            Vec2 connectedWorld =
                original.transform().TransformPoint({joint->connectedAnchor(), 0.0f}).xy();
            PieceBuild* piece = PieceAt(pieces, original.transform(), connectedWorld);
            auto* pieceBody = piece ? piece->object->GetComponent<Rigidbody2D>() : nullptr;
            if (!pieceBody) continue;
            joint->SetConnectedBody(pieceBody);
            // The world point held stays the same; only the frame it is expressed in changes, from
            // the original's to the piece's.
            joint->SetConnectedAnchor(
                piece->object->transform().InverseTransformPoint({connectedWorld, 0.0f}).xy());
        }
    }

    /// Each piece moves as its part of the original moved: the velocity at its centroid.
    static void CarryMotion(GameObject& original, std::vector<PieceBuild>& pieces) {
        auto* body = original.GetComponent<Rigidbody2D>();
        if (!body || !body->isActiveAndEnabled()) return;
        Vec2 v = body->velocity();
        float w = body->angularVelocity();
        Vec2 centre = body->worldCenterOfMass();
        for (auto& piece : pieces) {
            auto* rb = piece.object->GetComponent<Rigidbody2D>();
            Vec2 r = piece.object->transform().position().xy() - centre;
            // Adds the turning part, angular velocity times the perpendicular of r. At 90 degrees
            // per second, about 1.57 rad/s, a piece at r (1,0) gains (0,1.57).
            rb->SetVelocity(v + Vec2{-r.y, r.x} * (w * kDeg2Rad));
            rb->SetAngularVelocity(w);
        }
    }

    World& world_;
    SliceOptions options_;
};

}  // namespace

int CutJointsAlong(World& world, Vec2 a, Vec2 b, uint32_t jointLayers) {
    int cut = 0;
    for (AnchoredJoint2D* joint : LiveComponents<AnchoredJoint2D>(world)) {
        if (!OnLayers(joint->gameObject(), jointLayers) || !joint->isActive()) continue;
        std::vector<Vec2> span = JointSpan(*joint);
        bool crossed = false;
        for (size_t i = 1; i < span.size() && !crossed; ++i)
            crossed = SegmentsCross(a, b, span[i - 1], span[i]);
        if (!crossed) continue;
        // Destruction may come later, so disabling first takes the joint out of LiveComponents and
        // MoveOwnJoints at once.
        joint->SetEnabled(false);
        world.Destroy(joint);
        ++cut;
    }
    return cut;
}

SliceReport SliceAlong(World& world, Vec2 a, Vec2 b, const SliceOptions& options) {
    SliceReport report;
    // Written as a negated comparison so that a NaN distance is rejected together with a
    // zero-length segment.
    if (!(Vec2::Distance(a, b) > 0.0f)) return report;
    // Joints are cut before sprites; otherwise a crossed joint would first be copied to a piece.
    if (options.cutJoints) report.jointsCut = CutJointsAlong(world, a, b, options.jointLayers);
    Slicer slicer(world, options);
    // Collected first: the pieces made below must not be cut again by the same stroke.
    std::vector<Sliceable*> targets;
    for (Sliceable* s : LiveComponents<Sliceable>(world))
        if (OnLayers(s->gameObject(), options.layers)) targets.push_back(s);
    for (Sliceable* s : targets) {
        bool met = false;
        SliceResult result = slicer.Slice(*s, a, b, met);
        if (met) report.results.push_back(std::move(result));
    }
    return report;
}

}  // namespace eng
