// An orthographic camera: what part of the world the screen shows, the colour behind it,
// which object layers it draws, and the conversions between screen, viewport and world.
#pragma once

#include <cstdint>

#include "engine/core/component.h"
#include "engine/core/enum_names.h"
#include "engine/core/math.h"
#include "engine/core/registry.h"
#include "engine/core/services.h"

namespace eng {

enum class CameraClearFlags { SolidColor, DepthOnly };

class Camera : public Component, public IMainCamera {
  public:
    /// Half the visible height in world units.
    float orthographicSize = 5.0f;
    Color backgroundColor{0.19f, 0.30f, 0.47f, 1.0f};
    /// SolidColor paints the background first; DepthOnly draws over the cameras before it.
    CameraClearFlags clearFlags = CameraClearFlags::SolidColor;
    /// Cameras draw in increasing depth (a larger depth draws on top).
    float depth = 0.0f;
    /// Object layers drawn, one bit per layer.
    uint32_t cullingMask = 0xffffffffu;
    /// Marks the main camera, as does the tag "MainCamera".
    bool isMain = false;

    static void Reflect(TypeBuilder<Camera>& t);

    bool IsMainCamera() const;
    /// Takes the main role when `isMain` or the tag was set after the camera was enabled (a
    /// camera marked main takes over, as one enabled does), and gives it up when they were
    /// cleared. Cameras check it every frame; the render system before input is read.
    void RefreshMainRole();
    /// The main camera of `world` (the one providing IMainCamera), or null.
    static Camera* Main(const World& world);

    /// The screen being drawn: the render system's, else the fallback size.
    Vec2 ScreenSize() const override;
    float aspect() const;
    /// Screen size used when no render system runs (headless logic and tests).
    static void SetFallbackScreenSize(Vec2 size);
    static Vec2 FallbackScreenSize();

    /// Screen pixels (origin top-left, y down) ↔ world units.
    Vec2 ScreenToWorld(Vec2 screen) const override;
    Vec2 WorldToScreen(Vec3 world) const override;
    /// Viewport (0,0 bottom-left, 1,1 top-right) → world units.
    Vec2 ViewportToWorld(Vec2 viewport) const;
    Vec2 WorldToViewport(Vec3 world) const;
    /// World → screen pixels as one affine (what renderers draw with).
    Affine2 WorldToScreenMatrix() const;
    float PixelsPerUnit() const;
    /// The world-space rectangle in view (its bounding box when the camera is rotated).
    Rect ViewRect() const;
    bool DrawsLayer(int layer) const {
        return layer >= 0 && layer < 32 && ((cullingMask >> layer) & 1u);
    }

  protected:
    void Update() override { RefreshMainRole(); }
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

  private:
    void Publish();
    void Withdraw();
    bool published_ = false;
    /// IsMainCamera() when last looked at, so a change is seen once.
    bool markedMain_ = false;
};

}  // namespace eng

ENG_ENUM_NAMES(eng::CameraClearFlags, "SolidColor", "DepthOnly");
