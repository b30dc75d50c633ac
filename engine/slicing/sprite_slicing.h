// Slicing the sliceable sprites of a world along a straight segment. Every sprite the segment
// fully crosses is replaced by one physical piece per part: the picture clipped to the part, a
// polygon collider, a dynamic body with mass from area × density moving as the original moved,
// the original's layer, tag, sorting and the components it asks to have copied.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/math.h"
#include "engine/core/object.h"

namespace eng {

class GameObject;
class World;

struct SliceOptions {
    /// Object layers whose sliceable sprites are cut.
    uint32_t layers = 0xffffffffu;
    /// Also cut the joints whose span (body, anchors, connected body) the segment crosses.
    bool cutJoints = false;
    /// Object layers of the joints that may be cut.
    uint32_t jointLayers = 0xffffffffu;
};

/// One sprite the segment met. `pieces` is empty when it was not properly cut (the segment
/// started or ended inside it, or left only crumbs).
struct SliceResult {
    Ref<GameObject> sliced;
    std::vector<Ref<GameObject>> pieces;
    /// Where the segment first entered and last left the sprite, in world units.
    Vec2 entry;
    Vec2 exit;
    bool cut() const { return !pieces.empty(); }
};

struct SliceReport {
    /// In the order the sprites appear in the scene (depth first, as authored).
    std::vector<SliceResult> results;
    int jointsCut = 0;
};

/// Cuts along a–b. The originals are deactivated at once and destroyed at the end of the
/// frame; their pieces are live objects next to them (same parent). The same scene and segment
/// always give the same pieces.
SliceReport SliceAlong(World& world, Vec2 a, Vec2 b, const SliceOptions& options = {});

/// Cuts (disables and destroys) the joints whose span the segment crosses; returns how many.
int CutJointsAlong(World& world, Vec2 a, Vec2 b, uint32_t jointLayers = 0xffffffffu);

}  // namespace eng
