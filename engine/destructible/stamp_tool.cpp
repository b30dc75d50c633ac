// The drag-to-stamp tool: stamps laid at even steps along the pointer's path.
#include "engine/destructible/stamp_tool.h"

#include <algorithm>
#include <cmath>

#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/input/input.h"

namespace eng {
namespace {
// Turns a pointer's path into stamps. Update feeds presses and moves to BeginDrag and DragTo,
// which both place their stamps through StampAt. BeginDrag takes a fresh number from a counter
// shared by all tools, and that number ties the drag's stamps into one pass. Between moves, last_
// and travelled_ carry the position and the distance since the last stamp.
uint32_t NextPass() {
    static uint32_t pass = 0;
    if (++pass == 0) ++pass;  // 0 means "no pass"
    return pass;
}
}  // namespace

void StampTool::Reflect(TypeBuilder<StampTool>& t) {
    t.Field("texture", &StampTool::texture)
        .Field("size", &StampTool::size)
        .Field("angle", &StampTool::angle)
        .Field("alignToDrag", &StampTool::alignToDrag)
        .Field("hardness", &StampTool::hardness)
        .Field("layers", &StampTool::layers)
        .Field("map", &StampTool::map)
        .Field("spacing", &StampTool::spacing)
        .Field("followPointer", &StampTool::followPointer)
        .Field("moveWithPointer", &StampTool::moveWithPointer)
        .Method("SetMap", &StampTool::SetMap)
        .Method("EndDrag", &StampTool::EndDrag);
}

int StampTool::StampAt(Vec2 world, float angleDegrees) {
    StampParams params;
    params.texture = texture;
    params.position = world;
    params.size = size;
    params.angle = angleDegrees;
    params.hardness = hardness;
    params.layers = layers;
    // Outside a drag the pass is 0, so separate stamps add up on the same pixel.
    params.pass = dragging_ ? pass_ : 0;
    int removed = 0;
    if (map) {
        // A sprite chosen through `map` is stamped whatever its layer.
        params.layers = 0xffffffffu;
        removed = map->Stamp(params);
    } else {
        removed = StampDestructibles(this->world(), params);
    }
    removed_ += removed;
    return removed;
}

void StampTool::BeginDrag(Vec2 world) {
    dragging_ = true;
    // Pass and count must be set before the first stamp, which already uses both.
    pass_ = NextPass();
    removed_ = 0;
    last_ = world;
    travelled_ = 0.0f;
    if (moveWithPointer) transform().SetPosition({world, transform().position().z});
    StampAt(world, angle);
}

void StampTool::DragTo(Vec2 world) {
    if (!dragging_) return BeginDrag(world);
    if (moveWithPointer) transform().SetPosition({world, transform().position().z});
    Vec2 d = world - last_;
    float distance = d.Length();
    // Without movement there is no direction, and the loop would divide by zero.
    if (distance <= 0.0f) return;
    float step =
        std::max(spacing, 0.01f) * std::max(std::min(std::fabs(size.x), std::fabs(size.y)), 1e-3f);
    // Less 90 degrees, so the brush's up side points along the drag.
    float turn = alignToDrag ? std::atan2(d.y, d.x) * kRad2Deg - 90.0f : angle;
    // Stamps sit at every `step` of the path walked so far, carried over from move to move.
    float along = step - travelled_;
    while (along <= distance) {
        StampAt(last_ + d * (along / distance), turn);
        along += step;
    }
    // Keeps the remainder for the next move. With a step of 0.125, a move of 0.3 stamps at 0.125
    // and 0.25 and leaves 0.05, so the next stamp comes after another 0.075.
    travelled_ = distance - (along - step);
    last_ = world;
}

void StampTool::EndDrag() {
    dragging_ = false;
}

void StampTool::Update() {
    if (!followPointer) return;
    const Input& input = Input::Of(world());
    if (input.GetMouseButtonDown(0) && !input.IsPointerOverInterface())
        BeginDrag(input.MouseWorldPosition());
    else if (dragging_ && input.GetMouseButton(0))
        DragTo(input.MouseWorldPosition());
    // Tested apart from the chain above, so a press released within the same frame still ends. It
    // also ends a drag begun from code while the button is up.
    if (dragging_ && !input.GetMouseButton(0)) EndDrag();
}

}  // namespace eng
