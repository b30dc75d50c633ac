// The rendering pass over cameras, renderers and overlays.
#include "engine/render/render_system.h"

#include <algorithm>

#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/render/camera.h"
#include "engine/render/renderer.h"

namespace eng {
namespace {

// Draws the world once for each active camera, then the overlays on top. For each camera a frame
// clears if asked, builds a RenderContext, then culls and sorts the renderers, which draw
// themselves through the shared backend. Cameras and renderers are gathered afresh every time,
// while overlay pointers are kept until removed. OnRender also presents the frame; Screenshot and
// Capture run the same pass and read it back.
bool Overlaps(const Rect& a, const Rect& b) {
    // Equality counts as overlap, so bounds that only touch the view's edge, even with zero size,
    // are still drawn.
    return a.x <= b.x + b.width && b.x <= a.x + a.width && a.y <= b.y + b.height &&
           b.y <= a.y + a.height;
}

void CollectAll(const World& world, std::vector<Renderer*>& out) {
    for (GameObject* root : world.roots()) {
        if (root->isPrototype() || !root->activeInHierarchy()) continue;
        for (Renderer* r : root->GetComponentsInChildren<Renderer>())
            if (r->isActiveAndEnabled()) out.push_back(r);
    }
}

}  // namespace

RenderSystem::RenderSystem(World& world, std::unique_ptr<RenderBackend> backend)
    : world_(world), backend_(std::move(backend)) {}

RenderSystem::~RenderSystem() = default;

void RenderSystem::AddOverlay(IOverlayDrawer* overlay) {
    if (!overlay) return;
    for (const auto& e : overlays_)
        if (e.overlay == overlay) return;
    // The sequence number records the order of adding and breaks ties between overlays of equal
    // order.
    overlays_.push_back({overlay, overlaySequence_++});
}

void RenderSystem::RemoveOverlay(IOverlayDrawer* overlay) {
    std::erase_if(overlays_, [overlay](const OverlayEntry& e) { return e.overlay == overlay; });
}

std::vector<Camera*> RenderSystem::CollectCameras() const {
    std::vector<Camera*> cameras;
    for (GameObject* root : world_.roots()) {
        if (root->isPrototype() || !root->activeInHierarchy()) continue;
        for (Camera* c : root->GetComponentsInChildren<Camera>())
            if (c->isActiveAndEnabled()) cameras.push_back(c);
    }
    // Lower depth comes first, so cameras with a higher depth paint over it; the instance id
    // settles ties the same way every frame.
    std::stable_sort(cameras.begin(), cameras.end(), [](const Camera* a, const Camera* b) {
        if (a->depth != b->depth) return a->depth < b->depth;
        return a->instanceId() < b->instanceId();
    });
    return cameras;
}

std::vector<Renderer*> RenderSystem::CollectRenderers(const Camera& camera) const {
    std::vector<Renderer*> all;
    CollectAll(world_, all);
    Rect view = camera.ViewRect();
    std::vector<Renderer*> drawn;
    drawn.reserve(all.size());
    for (Renderer* r : all) {
        if (!camera.DrawsLayer(r->gameObject().layer())) continue;
        Rect bounds;
        // A renderer that reports no bounds is kept, not culled, and its own Draw decides whether
        // there is anything to paint.
        if (r->GetWorldBounds(bounds) && !Overlaps(bounds, view)) continue;
        drawn.push_back(r);
    }
    // std::sort may swap elements that compare equal, so a steady order between frames rests on
    // DrawsBefore telling them apart.
    std::sort(drawn.begin(), drawn.end(),
              [](const Renderer* a, const Renderer* b) { return DrawsBefore(*a, *b); });
    return drawn;
}

void RenderSystem::OnFrameBegin(World&) {
    // A tag or flag changed since the last frame takes effect before this frame's input.
    // Through the cameras themselves, so the one published withdraws when it goes.
    for (Camera* camera : CollectCameras()) camera->RefreshMainRole();
}

void RenderSystem::RenderFrame() {
    // Summed over the cameras: a renderer drawn by two of them counts twice.
    lastDrawnRenderers_ = 0;
    const std::vector<Camera*> cameras = CollectCameras();
    // The first camera's own clear covers the screen: clearing to black before it is waste.
    if (cameras.empty() || cameras.front()->clearFlags != CameraClearFlags::SolidColor)
        backend_->Clear(Color::Black());
    for (Camera* camera : cameras) {
        if (camera->clearFlags == CameraClearFlags::SolidColor)
            backend_->Clear(camera->backgroundColor);
        RenderContext context{*backend_, world_, *camera, camera->WorldToScreenMatrix(),
                              camera->PixelsPerUnit()};
        for (Renderer* r : CollectRenderers(*camera)) {
            r->Draw(context);
            ++lastDrawnRenderers_;
        }
    }
    // Works on a copy, so an overlay may add or remove entries while drawing. One removed
    // meanwhile is still called this frame and must live until the loop ends.
    std::vector<OverlayEntry> overlays = overlays_;
    std::stable_sort(overlays.begin(), overlays.end(),
                     [](const OverlayEntry& a, const OverlayEntry& b) {
                         int oa = a.overlay->overlayOrder(), ob = b.overlay->overlayOrder();
                         return oa != ob ? oa < ob : a.sequence < b.sequence;
                     });
    for (const auto& e : overlays) e.overlay->DrawOverlay(*backend_);
}

void RenderSystem::OnRender(World&) {
    if (!drawEveryFrame_) return;
    RenderFrame();
    backend_->Present();
}

bool RenderSystem::Screenshot(const std::string& path) {
    RenderFrame();
    // Reads the picture without presenting first, since a window's back buffer need not keep its
    // contents after a present.
    return backend_->SavePng(path);
}

PixelImage RenderSystem::Capture() {
    RenderFrame();
    return backend_->ReadPixels();
}

}  // namespace eng
