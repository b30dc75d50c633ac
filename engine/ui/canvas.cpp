// The interface canvas: layout pass, drawing and hit testing.
#include "engine/ui/canvas.h"

#include <algorithm>
#include <cmath>

#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/render/camera.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/event_system.h"
#include "engine/ui/graphic.h"
#include "engine/ui/layout_group.h"
#include "engine/ui/rect_transform.h"

namespace eng {

// Sizes a screen-space interface, lays it out, then draws it or finds the element under a point.
// Drawing and hit testing follow the same sequence: layout first, then a Frame that fixes the
// scale and the root-to-screen mapping, then Walk, which visits active objects parent first and
// hands each to a visitor. Walk carries inherited opacity, raycast blocking and clipping down the
// tree in a WalkState. Both passes share this traversal, so what is hit matches what is drawn on
// top. Only root canvases register with the render and event systems.
struct Canvas::Frame {
    Affine2 rootToScreen;
    float scale = 1.0f;
};

// Passed by value down the tree, so what a node changes reaches its descendants but not its
// siblings. The clip rectangle has meaning only once clipped is true.
struct Canvas::WalkState {
    float alpha = 1.0f;
    bool blocksRaycasts = true;
    bool clipped = false;
    PixelRect clip;
};

namespace {

// All four corners are mapped because rotation or the y flip can make any of them the extreme.
// Rounding goes outwards so that partly covered pixels count: a span from 10.2 to 19.5 becomes x
// 10, width 10.
PixelRect ScreenBounds(const Affine2& localToScreen, Rect r) {
    Vec2 corners[4] = {localToScreen.Apply({r.x, r.y}), localToScreen.Apply({r.x + r.width, r.y}),
                       localToScreen.Apply({r.x, r.y + r.height}),
                       localToScreen.Apply({r.x + r.width, r.y + r.height})};
    float minX = corners[0].x, maxX = corners[0].x, minY = corners[0].y, maxY = corners[0].y;
    for (const Vec2& c : corners) {
        minX = std::min(minX, c.x);
        maxX = std::max(maxX, c.x);
        minY = std::min(minY, c.y);
        maxY = std::max(maxY, c.y);
    }
    int x0 = static_cast<int>(std::floor(minX)), y0 = static_cast<int>(std::floor(minY));
    int x1 = static_cast<int>(std::ceil(maxX)), y1 = static_cast<int>(std::ceil(maxY));
    return {x0, y0, x1 - x0, y1 - y0};
}

// Disjoint boxes give zero size instead of a negative one: spans 0 to 10 and 20 to 30 give x 20,
// width 0, which Inside rejects for every point.
PixelRect Intersect(PixelRect a, PixelRect b) {
    int x0 = std::max(a.x, b.x), y0 = std::max(a.y, b.y);
    int x1 = std::min(a.x + a.width, b.x + b.width), y1 = std::min(a.y + a.height, b.y + b.height);
    return {x0, y0, std::max(0, x1 - x0), std::max(0, y1 - y0)};
}

// Left and top edges are included, right and bottom are not, so a point on the border of two
// adjacent boxes belongs to just one.
bool Inside(PixelRect r, Vec2 p) {
    return p.x >= static_cast<float>(r.x) && p.x < static_cast<float>(r.x + r.width) &&
           p.y >= static_cast<float>(r.y) && p.y < static_cast<float>(r.y + r.height);
}

}  // namespace

void Canvas::Reflect(TypeBuilder<Canvas>& t) {
    t.Field("scaleMode", &Canvas::scaleMode)
        .Field("referenceResolution", &Canvas::referenceResolution)
        .Field("matchWidthOrHeight", &Canvas::matchWidthOrHeight)
        .Field("scaleFactor", &Canvas::scaleFactor)
        .Field("sortingOrder", &Canvas::sortingOrder);
}

float Canvas::ScaleFor(Vec2 screen) const {
    if (scaleMode == CanvasScaleMode::ConstantPixelSize)
        return scaleFactor > 0.0f ? scaleFactor : 1.0f;
    if (referenceResolution.x <= 0.0f || referenceResolution.y <= 0.0f || screen.x <= 0.0f ||
        screen.y <= 0.0f)
        return 1.0f;
    // Blending in log space keeps "half width, half height" symmetric for any aspect.
    float byWidth = std::log2(screen.x / referenceResolution.x);
    // With a blend of 0.5, a screen twice the reference width and half its height gives logs 1 and
    // -1, which average to 0 and so to scale 1; averaging the plain ratios would give 1.25.
    float byHeight = std::log2(screen.y / referenceResolution.y);
    return std::exp2(mathf::Lerp(byWidth, byHeight, mathf::Clamp01(matchWidthOrHeight)));
}

Vec2 Canvas::ScreenSize() const {
    if (auto* render = world().GetSystem<RenderSystem>()) return render->ScreenSize();
    return Camera::FallbackScreenSize();
}

Vec2 Canvas::size() const {
    Vec2 screen = ScreenSize();
    float s = ScaleFor(screen);
    return {screen.x / s, screen.y / s};
}

// Any ancestor with a Canvas component makes this one nested, even if that component is disabled.
bool Canvas::isRootCanvas() const {
    for (Transform* p = transform().parent(); p; p = p->parent())
        if (p->gameObject().GetComponent<Canvas>()) return false;
    return true;
}

void Canvas::Awake() {
    RectTransform::Ensure(gameObject());
}

void Canvas::OnEnable() {
    if (!isRootCanvas()) return;
    // Must be set before the call below, which returns early for an unregistered canvas.
    registered_ = true;
    AttachToRenderSystem();
    if (auto* events = EventSystem::Of(world())) events->AddCanvas(this);
}

void Canvas::AttachToRenderSystem() {
    if (!registered_) return;
    if (auto* render = world().GetSystem<RenderSystem>()) render->AddOverlay(this);
}

void Canvas::OnDisable() {
    // Tests the stored flag and not the hierarchy, so a canvas that was moved under another since
    // it was enabled is still removed from both systems.
    if (!registered_) return;
    if (auto* render = world().GetSystem<RenderSystem>()) render->RemoveOverlay(this);
    if (auto* events = EventSystem::Of(world())) events->RemoveCanvas(this);
    registered_ = false;
}

Canvas::Frame Canvas::MakeFrame(Vec2 screen) const {
    Frame frame;
    frame.scale = ScaleFor(screen);
    Vec2 canvasSize{screen.x / frame.scale, screen.y / frame.scale};
    // Canvas units (origin bottom-left, y up) to screen pixels (origin top-left, y down),
    // after the root's local space, whose origin is the canvas centre.
    Affine2 canvasToScreen{frame.scale, 0.0f, 0.0f, -frame.scale, 0.0f, screen.y};
    Affine2 centre{1.0f, 0.0f, 0.0f, 1.0f, canvasSize.x * 0.5f, canvasSize.y * 0.5f};
    // The rightmost factor applies first: world to root local, then to a bottom-left origin, then
    // to pixels. On a 1080 by 1920 screen at scale 1, local (0, 0) becomes (540, 960), and local
    // (540, 960) becomes (1080, 0), the top right corner.
    frame.rootToScreen = canvasToScreen * centre * transform().worldToLocal();
    return frame;
}

Affine2 Canvas::LocalToScreen(const Transform& element) const {
    return MakeFrame(ScreenSize()).rootToScreen * element.localToWorld();
}

Vec2 Canvas::ScreenToLocal(const Transform& element, Vec2 screen) const {
    return LocalToScreen(element).Inverse().Apply(screen);
}

void Canvas::UpdateLayout(Vec2 screen) {
    auto& root = RectTransform::Ensure(gameObject());
    float s = ScaleFor(screen);
    // The root's rectangle is overwritten on each layout, so values set on it elsewhere don't
    // last. The centred pivot puts the local origin mid-box, as MakeFrame assumes.
    root.anchorMin = root.anchorMax = root.pivot = {0.5f, 0.5f};
    root.anchoredPosition = {0.0f, 0.0f};
    root.sizeDelta = {screen.x / s, screen.y / s};
    for (LayoutGroup* group : gameObject().GetComponents<LayoutGroup>())
        if (group->isActiveAndEnabled()) group->Arrange();
    for (Transform* child : transform().children()) LayoutNode(*child);
}

// An inactive object ends the descent for its whole subtree, while one without a RectTransform is
// merely passed through. The node's own rectangle is applied before its groups arrange, and both
// come before the children.
void Canvas::LayoutNode(Transform& node) {
    GameObject& go = node.gameObject();
    if (!go.activeInHierarchy()) return;
    if (auto* rt = go.GetComponent<RectTransform>()) {
        rt->ApplyLayout();
        for (LayoutGroup* group : go.GetComponents<LayoutGroup>())
            if (group->isActiveAndEnabled()) group->Arrange();
    }
    for (Transform* child : node.children()) LayoutNode(*child);
}

void Canvas::Walk(Transform& node, const Frame& frame, WalkState state, RenderBackend* backend,
                  const Visitor& visit) const {
    GameObject& go = node.gameObject();
    if (!go.activeInHierarchy()) return;
    if (auto* group = go.GetComponent<CanvasGroup>(); group && group->isActiveAndEnabled()) {
        // Opacity multiplies down the tree: a group at 0.5 inside another at 0.5 leaves 0.25.
        // Blocking works likewise: once a group turns it off, no group below can turn it back on.
        state.alpha *= mathf::Clamp01(group->alpha);
        state.blocksRaycasts = state.blocksRaycasts && group->blocksRaycasts;
    }
    Affine2 localToScreen = frame.rootToScreen * node.localToWorld();
    // Runs before this node's own mask is applied, so a mask clips its descendants but not the
    // graphics on its own object.
    visit(go, state, localToScreen);

    bool pushed = false;
    if (auto* mask = go.GetComponent<RectMask2D>(); mask && mask->isActiveAndEnabled()) {
        if (auto* rt = go.GetComponent<RectTransform>()) {
            PixelRect box = ScreenBounds(localToScreen, rt->rect());
            // The intersection of all enclosing masks is kept here for hit tests; the backend is
            // handed this mask's box alone.
            state.clip = state.clipped ? Intersect(state.clip, box) : box;
            state.clipped = true;
            if (backend) {
                backend->PushClipRect(box);
                pushed = true;
            }
        }
    }
    for (Transform* child : node.children()) Walk(*child, frame, state, backend, visit);
    // Pops only what this node pushed, keeping the clip stack balanced when there is no backend or
    // no mask.
    if (pushed) backend->PopClipRect();
}

GameObject* Canvas::Raycast(Vec2 screen) {
    if (!isActiveAndEnabled()) return nullptr;
    // Layout is refreshed first so the test uses current positions even if nothing was drawn since
    // the last change.
    UpdateLayout();
    Frame frame = MakeFrame(ScreenSize());
    GameObject* hit = nullptr;
    Walk(transform(), frame, WalkState{}, nullptr,
         [&](GameObject& go, const WalkState& state, const Affine2& localToScreen) {
             // Leaves the visitor for this object only; the walk goes on to its children, which
             // run the same test themselves. Opacity isn't considered, so a fully faded element
             // can still be hit.
             if (!state.blocksRaycasts || (state.clipped && !Inside(state.clip, screen))) return;
             Affine2 screenToLocal{};
             bool inverted = false;
             for (const auto& component : go.components()) {
                 auto* graphic = dynamic_cast<Graphic*>(component.get());
                 if (!graphic || !graphic->raycastTarget || !graphic->isActiveAndEnabled())
                     continue;
                 // The inverse is computed at most once per object, and only if it has a graphic
                 // that can be hit.
                 if (!inverted) {
                     screenToLocal = localToScreen.Inverse();
                     inverted = true;
                 }
                 if (graphic->HitsLocalPoint(screenToLocal.Apply(screen))) {
                     hit = &go;  // later in drawing order is on top
                     return;
                 }
             }
         });
    return hit;
}

void Canvas::DrawOverlay(RenderBackend& backend) {
    Draw(backend);
}

void Canvas::Draw(RenderBackend& backend) {
    if (!isActiveAndEnabled()) return;
    // The backend's size feeds both layout and frame, so the two agree even when it differs from
    // ScreenSize().
    Vec2 screen = backend.ScreenSize();
    UpdateLayout(screen);
    Frame frame = MakeFrame(screen);
    UiDrawContext context{backend, world(), frame.scale};
    Walk(transform(), frame, WalkState{}, &backend,
         [&](GameObject& go, const WalkState& state, const Affine2& localToScreen) {
             // Skips the drawing of a fully transparent object, but its children are still
             // visited; they inherit the zero and are skipped in turn.
             if (state.alpha <= 0.0f) return;
             for (const auto& component : go.components()) {
                 auto* graphic = dynamic_cast<Graphic*>(component.get());
                 if (graphic && graphic->isActiveAndEnabled())
                     graphic->DrawGraphic(context, localToScreen, state.alpha);
             }
         });
}

}  // namespace eng
