// The stretch.
#include "game/mechanics/gesture/drag_to_scale_object.h"

#include <algorithm>
#include <cmath>

#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/input/input.h"
#include "engine/tween/tween_system.h"
#include "game/core/level_input.h"
#include "game/core/sounds.h"
#include "game/mechanics/touch/touch_handler.h"

namespace pondra {

// Turns a drag across the screen into the width of an object. The press stores the starting scale
// and finger position, and Update then recomputes the width from those two each frame, so rounding
// does not pile up. The new width drives the optional snap, tint and pulled object in that order.
// The registered name CalculateScaleOffset runs Follow, so calling it by name also writes the
// scale, while the C++ method of that name only computes it.
void DragToScaleObject::Reflect(eng::TypeBuilder<DragToScaleObject>& t) {
    IGame::Reflect(t);
    t.Field("min", &DragToScaleObject::min)
        .Field("max", &DragToScaleObject::max)
        .Field("directScale", &DragToScaleObject::directScale)
        .Field("transform", &DragToScaleObject::scaledObject)
        .Field("dirr", &DragToScaleObject::dirr)
        .Field("valueAuto", &DragToScaleObject::valueAuto)
        .Field("isActive", &DragToScaleObject::isActive)
        .Field("isAutoScale", &DragToScaleObject::isAutoScale)
        .Field("isChangeColor", &DragToScaleObject::isChangeColor)
        .Field("twObj", &DragToScaleObject::twObj)
        .Field("activeClip", &DragToScaleObject::activeClip)
        .Field("moveWithObject", &DragToScaleObject::moveWithObject)
        .Field("distance", &DragToScaleObject::distance)
        .Field("targetScale", &DragToScaleObject::targetScale)
        .Method("CalculateScaleOffset", &DragToScaleObject::Follow)
        .Method("DoAutoScale", &DragToScaleObject::DoAutoScale);
}

eng::GameObject& DragToScaleObject::Scaled() {
    return scaledObject ? *scaledObject : gameObject();
}

void DragToScaleObject::Start() {
    eng::Vec3 scale = Scaled().transform().localScale();
    startScale = scale.x;
    // Read once at the start. Without a camera it stays 0, and CalculateScaleOffset then divides
    // by 1 instead.
    if (auto* camera = world().GetService<eng::IMainCamera>()) screenWidth = camera->ScreenSize().x;
    if (isChangeColor && twObj && max != 0.0f) twObj->ChangeProgress(scale.x / max);
    if (moveWithObject) target = moveWithObject->transform().position().x;
}

void DragToScaleObject::OnMouseDown() {
    const eng::Input& input = eng::Input::Of(world());
    if (input.IsPointerOverInterface() || !CanPlay()) return;
    eng::Vec3 scale = Scaled().transform().localScale();
    // The scale at the press is the base for the whole drag, so the object does not jump when it
    // is touched again after an earlier stretch.
    originScale = {scale.x, scale.y};
    screenPos = input.mousePosition();
    isClick = true;
}

eng::Vec2 DragToScaleObject::CalculateScaleOffset() {
    const eng::Input& input = eng::Input::Of(world());
    mousePos = input.mousePosition();
    float width = screenWidth > 0.0f ? screenWidth : 1.0f;
    eng::Vec2 travel = mousePos - screenPos;
    // The screen's y grows downwards: up is the positive way for a vertical stretch.
    travel.y = -travel.y;
    // On a screen 1000 wide, with directScale.x 1 and dirr 1, a drag of 500 to the right adds 0.5:
    // a width of 0.2 at the press becomes 0.7.
    eng::Vec2 wanted{originScale.x + travel.x * static_cast<float>(dirr) * directScale.x / width,
                     originScale.y + travel.y * static_cast<float>(dirr) * directScale.y / width};
    // std::clamp needs its lower bound first, so the two limits are sorted in case `min` is set
    // above `max`.
    wanted.x = std::clamp(wanted.x, std::min(min, max), std::max(min, max));
    wanted.y = std::clamp(wanted.y, std::min(min, max), std::max(min, max));
    scaleOffSet = wanted;
    return wanted;
}

void DragToScaleObject::Follow() {
    eng::Vec2 wanted = CalculateScaleOffset();
    eng::Transform& t = Scaled().transform();
    eng::Vec3 scale = t.localScale();
    // Only x is written; the y worked out by CalculateScaleOffset stays in scaleOffSet, and the
    // object keeps its height and depth.
    t.SetLocalScale({wanted.x, scale.y, scale.z});
}

void DragToScaleObject::Update() {
    const eng::Input& input = eng::Input::Of(world());
    // The release is checked before the other conditions, so a finger lifted while the level takes
    // no input still ends the drag.
    if (isClick && !input.GetMouseButton(0)) isClick = false;
    if (!isClick || !isActive || !CanPlay() || input.IsPointerOverInterface()) return;
    Follow();
    float x = Scaled().transform().localScale().x;
    if (isAutoScale && x <= valueAuto) DoAutoScale();
    if (isChangeColor && twObj && max != 0.0f) twObj->ChangeProgress(x / max);
    // Equal start and target scales would make the divisor below zero, so the pulled object then
    // stays put.
    if (moveWithObject && startScale != targetScale) {
        eng::Transform& moved = moveWithObject->transform();
        eng::Vec3 at = moved.position();
        // The fraction is 0 at startScale and 1 at targetScale. With start 1, target scale 0,
        // distance 2 and x at 0.25 it is 0.75, which places the object at target - 1.5.
        at.x = target - distance * ((startScale - x) / (startScale - targetScale));
        moved.SetPosition(at);
    }
}

void DragToScaleObject::DoAutoScale() {
    sounds::PlayClip(activeClip, 0.6f);
    // Clearing isActive makes Update return early from the next frame on, so the finger does not
    // overwrite the width while the tween runs.
    isActive = false;
    isClick = false;
    eng::Vec3 scale = Scaled().transform().localScale();
    eng::Tweens(world()).ScaleTo(Scaled(), {min, scale.y, scale.z}, kAutoScaleTime);
}

}  // namespace pondra
