// A rope: a chain of hinged segments, top first, that cutters cut. The chain is either the
// rope's authored children (each a segment with a body, a box collider and its hinge
// joints) or, when it has none, built along `nodes` from the segment templates. Cut at a
// segment, it loses a few segments on each side of the cut (or everything on a side that is
// held by a body), so the parts below fall.
#pragma once

#include <vector>

#include "engine/core/component.h"
#include "engine/core/enum_names.h"
#include "engine/core/math.h"
#include "engine/core/object.h"
#include "engine/core/registry.h"
#include "engine/physics/joints_2d.h"
#include "engine/physics/rigidbody_2d.h"
#include "engine/physics/shape_colliders_2d.h"
#include "engine/render/sprite_renderer.h"

namespace pondra {

enum class SegmentSelectionMode { RoundRobin = 0, Random = 1 };
enum class LineOverflowMode { Round = 0, Shrink = 1, Extend = 2 };

}  // namespace pondra

ENG_ENUM_NAMES(pondra::SegmentSelectionMode, "RoundRobin", "Random");
ENG_ENUM_NAMES(pondra::LineOverflowMode, "Round", "Shrink", "Extend");

namespace pondra {

class Rope : public eng::Component {
  public:
    /// The layer rope segments are on until the rope is cut (what the rope cutter looks for).
    static constexpr int kSegmentLayer = 15;
    /// Segments lost on the free side of a cut: the cut one and three more below, three above.
    static constexpr int kFrayedSegments = 3;
    /// The distance joint is made this much longer than the rope, so it only stops overstretching.
    static constexpr float kDistanceSlack = 0.1f;

    // How the chain is built when the rope has no authored segments.
    /// The looks of the segments (inactive objects of the scene); a plain cord without any.
    std::vector<eng::Ref<eng::SpriteRenderer>> SegmentsTemplates;
    SegmentSelectionMode SegmentsMode = SegmentSelectionMode::RoundRobin;
    /// Round: the nearest whole number of segments; Shrink: enough to reach the end, pressed
    /// together to end on it; Extend: enough to reach the end, the last one past it.
    LineOverflowMode OverflowMode = LineOverflowMode::Round;
    bool useBendLimit = true;
    /// Degrees one segment may turn against the next.
    int bendLimit = 45;
    /// The whole rope's mass when `overideMass`; otherwise segments weigh what they measure.
    float weight = 3.0f;
    bool overideMass = false;
    /// Offsets of the end joints on the first and last segments.
    eng::Vec2 FirstSegmentConnectionAnchor{};
    eng::Vec2 LastSegmentConnectionAnchor{};
    /// The rope's path in its own space, from the top end.
    std::vector<eng::Vec3> nodes{{-3.0f, 0.0f, 0.0f}, {3.0f, 0.0f, 0.0f}};
    /// Share of a segment's length that overlaps the next one (0..0.9).
    float overlapFactor = 0.0f;
    /// Segments get bodies and joints; without, the rope is only a picture.
    bool WithPhysics = true;

    /// Keep the authored length of the last segment's distance joint.
    bool overrideDistanceJoint = false;
    /// The top end hangs (from `topHook`, else from its place); the bottom end holds on to
    /// `belowHook` (else to its place).
    bool HangFirstSegment = true;
    bool HangLastSegment = false;
    eng::Ref<eng::Rigidbody2D> belowHook;
    eng::Ref<eng::Rigidbody2D> topHook;

    // Runtime.
    std::vector<eng::Ref<eng::Rigidbody2D>> segmentRBs;
    std::vector<eng::Ref<eng::BoxCollider2D>> bcs;
    /// Every hinge joint of the chain, top first.
    std::vector<eng::Ref<eng::HingeJoint2D>> joints;
    eng::Ref<eng::DistanceJoint2D> distanceJoint;
    bool isSliced = false;
    /// A tutorial hidden once the rope is cut.
    eng::Ref<eng::GameObject> tut;

    /// The bottom end holds on to `body`.
    void Attach(eng::Rigidbody2D* body);
    /// Drops the rope from its top: the first segment goes (or all of it when it is held by
    /// bodies all along).
    void Slice();
    /// Cuts the rope at the segment of body `segment`; nothing when it is not one of its own.
    void Slice(eng::Rigidbody2D* segment);
    bool IsPassed() const { return isSliced; }
    /// The middle segment's position.
    eng::Vec3 GetPos() const;

    int segmentCount() const { return static_cast<int>(segmentRBs.size()); }
    /// The index of `segment` in the chain, or -1.
    int IndexOf(const eng::Rigidbody2D* segment) const;

    static void Reflect(eng::TypeBuilder<Rope>& t);

  protected:
    void Awake() override;
    void Start() override;

  private:
    void Build();
    eng::GameObject* MakeSegment(int index, float length);
    void Collect();
    void ConnectEnds();
    void ConfigureDistanceJoint();
    void Remove(int index);
    bool EndHeldByBody(const eng::Ref<eng::HingeJoint2D>& joint) const;
    void SliceBySegmentIndex(int index);

    std::vector<std::vector<eng::Ref<eng::HingeJoint2D>>> segmentJoints_;
};

}  // namespace pondra
