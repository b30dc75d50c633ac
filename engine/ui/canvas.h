// The interface canvas: a screen-space overlay drawn after every camera. Its box is the
// reference resolution (1080 × 1920, portrait) scaled to the screen, keeping the width, the
// height or a blend of the two. Each frame it places its rect transforms (layout groups
// first), draws its graphics in hierarchy order and answers which element is under a point.
#pragma once

#include <functional>

#include "engine/core/component.h"
#include "engine/core/enum_names.h"
#include "engine/core/registry.h"
#include "engine/render/render_system.h"

namespace eng {

class Graphic;
class Transform;

enum class CanvasScaleMode { ConstantPixelSize, ScaleWithScreenSize };

class Canvas : public Component, public IOverlayDrawer {
  public:
    CanvasScaleMode scaleMode = CanvasScaleMode::ScaleWithScreenSize;
    Vec2 referenceResolution{1080.0f, 1920.0f};
    /// 0 keeps the reference width on screen, 1 the height, values between blend the two.
    float matchWidthOrHeight = 0.5f;
    /// Screen pixels per canvas unit in ConstantPixelSize mode.
    float scaleFactor = 1.0f;
    /// Canvases draw in increasing order and are hit in decreasing order.
    int sortingOrder = 0;

    static void Reflect(TypeBuilder<Canvas>& t);

    /// Screen pixels per canvas unit for a screen of that size.
    float ScaleFor(Vec2 screen) const;
    /// The screen the canvas covers: the render system's, else the cameras' fallback size.
    Vec2 ScreenSize() const;
    /// The canvas box for the current screen, in canvas units.
    Vec2 size() const;
    float scale() const { return ScaleFor(ScreenSize()); }
    /// A canvas not inside another one (nested canvases draw as part of their root).
    bool isRootCanvas() const;

    /// Places every active rect transform for the current screen (parents before children,
    /// a layout group before its children).
    void UpdateLayout() { UpdateLayout(ScreenSize()); }
    void UpdateLayout(Vec2 screen);

    /// Element local space → screen pixels.
    Affine2 LocalToScreen(const Transform& element) const;
    Vec2 ScreenToLocal(const Transform& element, Vec2 screen) const;

    /// The topmost element under a screen point that catches the pointer, or null: the last
    /// drawn of the active, enabled graphics with raycastTarget whose canvas groups block
    /// raycasts, inside every clip around it.
    GameObject* Raycast(Vec2 screen);

    int overlayOrder() const override { return sortingOrder; }
    void DrawOverlay(RenderBackend& backend) override;
    /// Draws with a given backend (used by the overlay and by tests).
    void Draw(RenderBackend& backend);
    /// Joins the world's render system as an overlay (again harmless); the event system
    /// calls it every frame so a render system added after the canvas still draws it.
    void AttachToRenderSystem();

  protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

  private:
    struct Frame;
    struct WalkState;
    using Visitor = std::function<void(GameObject&, const WalkState&, const Affine2&)>;
    Frame MakeFrame(Vec2 screen) const;
    void Walk(Transform& node, const Frame& frame, WalkState state, RenderBackend* backend,
              const Visitor& visit) const;
    void LayoutNode(Transform& node);

    bool registered_ = false;
};

}  // namespace eng

ENG_ENUM_NAMES(eng::CanvasScaleMode, "ConstantPixelSize", "ScaleWithScreenSize");
