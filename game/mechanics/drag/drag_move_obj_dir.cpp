// The swipe steering.
#include "game/mechanics/drag/drag_move_obj_dir.h"

#include <algorithm>
#include <cmath>

#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/input/input.h"
#include "game/core/level_map.h"
#include "game/mechanics/drag/drag_controller.h"

namespace pondra {

// Turns swipes into single slides of a brush and finishes the level when the list of cells runs
// empty. A press admitted by DragInputOpen sets the start point; while the button is held, Update
// measures the motion from there and, past the threshold, hands the brush a unit direction. Cells
// leave the list through Decrease, and isWaitting suspends the whole input step.
void DragMoveObjDir::Reflect(eng::TypeBuilder<DragMoveObjDir>& t) {
    IGame::Reflect(t);
    t.Field("brushPaint", &DragMoveObjDir::brushPaint)
        .Field("isWaitting", &DragMoveObjDir::isWaitting)
        .Field("minOffset", &DragMoveObjDir::minOffset)
        .Field("listMaskColor", &DragMoveObjDir::listMaskColor)
        .Method("Decrease", &DragMoveObjDir::Decrease);
}

void DragMoveObjDir::Start() {
    Instance = this;
}

ISwipeSlider* DragMoveObjDir::Brush() const {
    eng::GameObject* brush = brushPaint.get();
    if (!brush) return nullptr;
    for (const auto& component : brush->components())
        if (auto* slider = dynamic_cast<ISwipeSlider*>(component.get())) return slider;
    return nullptr;
}

void DragMoveObjDir::Update() {
    if (isWaitting) return;
    const eng::Input& input = eng::Input::Of(world());
    eng::Vec2 touch = input.MouseWorldPosition();
    if (input.GetMouseButtonDown(0) && !isClick && DragInputOpen(*this)) {
        mouseStart = touch;
        isClick = true;
    }
    if (isClick && input.GetMouseButton(0)) {
        offSetM = touch - mouseStart;
        // Squaring drops the sign, and a tie counts as horizontal. An offset of (-0.6, 0.4) gives
        // 0.36 against 0.16, so dir becomes (-0.6, 0), passes the default threshold of 0.5 and
        // normalizes to (-1, 0).
        bool horizontal = offSetM.x * offSetM.x >= offSetM.y * offSetM.y;
        dir = horizontal ? eng::Vec2{offSetM.x, 0.0f} : eng::Vec2{0.0f, offSetM.y};
        float along = horizontal ? dir.x : dir.y;
        if (std::fabs(along) > std::fabs(minOffset)) {
            dir = dir.Normalized();
            // Measuring restarts here, so one held finger can give several slides, each needing a
            // full threshold of new motion.
            mouseStart = touch;
            if (ISwipeSlider* brush = Brush()) brush->Move(dir);
        }
    }
    if (input.GetMouseButtonUp(0)) isClick = false;
}

void DragMoveObjDir::Decrease(eng::GameObject* cell) {
    auto it = std::find_if(listMaskColor.begin(), listMaskColor.end(),
                           [cell](const eng::Ref<eng::GameObject>& c) { return c.get() == cell; });
    // A cell that was already removed is not found, so a repeated report cannot finish the level
    // again.
    if (it == listMaskColor.end()) return;
    listMaskColor.erase(it);
    if (listMaskColor.empty()) OnFinish();
}

}  // namespace pondra
