// Small interfaces through which engine modules reach each other without depending on
// each other: the tween module animates any IColorTarget, input asks the main camera and
// the physics world what is under the pointer, and so on. A module provides one with
// World::ProvideService and others find it with World::GetService.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/math.h"

namespace eng {

class GameObject;

/// Anything with a tint (sprites, texts, images): tweens fade and colour it.
class IColorTarget {
  public:
    virtual ~IColorTarget() = default;
    virtual Color GetColor() const = 0;
    virtual void SetColor(Color color) = 0;
};

/// Anything with a 0..1 fill (fill images, bars).
class IFillTarget {
  public:
    virtual ~IFillTarget() = default;
    virtual float GetFillAmount() const = 0;
    virtual void SetFillAmount(float amount) = 0;
};

/// The camera that turns screen pixels into world units (the render module's main camera).
class IMainCamera {
  public:
    virtual ~IMainCamera() = default;
    /// Screen pixels, origin top-left, y down → world units.
    virtual Vec2 ScreenToWorld(Vec2 screen) const = 0;
    virtual Vec2 WorldToScreen(Vec3 world) const = 0;
    virtual Vec2 ScreenSize() const = 0;
};

/// What the pointer would hit in the world: the physics module answers.
class IPointerPicker {
  public:
    virtual ~IPointerPicker() = default;
    /// Objects whose colliders contain the world point, topmost (nearest) first.
    virtual std::vector<GameObject*> PickAt(Vec2 worldPoint, uint32_t layerMask) const = 0;
};

/// The interface canvas: is a screen point over any interface element?
class IInterfaceHitTest {
  public:
    virtual ~IInterfaceHitTest() = default;
    virtual bool IsOverInterface(Vec2 screen) const = 0;
};

}  // namespace eng
