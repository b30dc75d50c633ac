// The world's rendering pass: every enabled camera in depth order draws the renderers of its
// layers back to front, then the overlays (the interface canvas) draw on top in their order.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/world_system.h"
#include "engine/render/render_backend.h"

namespace eng {

class Camera;
class Renderer;
class World;

/// Something drawn in screen space after every camera, such as the interface canvas.
class IOverlayDrawer {
  public:
    virtual ~IOverlayDrawer() = default;
    /// Overlays draw in increasing order; equal orders in the order they were added.
    virtual int overlayOrder() const { return 0; }
    virtual void DrawOverlay(RenderBackend& backend) = 0;
};

class RenderSystem : public WorldSystem {
  public:
    RenderSystem(World& world, std::unique_ptr<RenderBackend> backend);
    ~RenderSystem() override;

    RenderBackend& backend() { return *backend_; }
    const RenderBackend& backend() const { return *backend_; }
    Vec2 ScreenSize() const { return backend_->ScreenSize(); }

    void OnFrameBegin(World& world) override;
    void OnRender(World& world) override;

    void AddOverlay(IOverlayDrawer* overlay);
    void RemoveOverlay(IOverlayDrawer* overlay);

    /// Draws the world as it is now (cameras, then overlays) without presenting it.
    void RenderFrame();
    /// Renders the world as it is now and writes the picture to a PNG file.
    bool Screenshot(const std::string& path);
    /// Renders the world as it is now and reads the picture back.
    PixelImage Capture();

    /// The enabled cameras in drawing order.
    std::vector<Camera*> CollectCameras() const;
    /// The active renderers one camera draws, back to front, culled to its view.
    std::vector<Renderer*> CollectRenderers(const Camera& camera) const;

    /// Headless runs draw only when a picture is asked for (Screenshot): the software
    /// renderer is too slow to draw frames nobody looks at.
    void SetDrawEveryFrame(bool draw) { drawEveryFrame_ = draw; }
    bool drawEveryFrame() const { return drawEveryFrame_; }

    /// Renderers drawn by the last RenderFrame, over all cameras.
    int lastDrawnRenderers() const { return lastDrawnRenderers_; }

  private:
    World& world_;
    std::unique_ptr<RenderBackend> backend_;
    struct OverlayEntry {
        IOverlayDrawer* overlay = nullptr;
        uint64_t sequence = 0;
    };
    std::vector<OverlayEntry> overlays_;
    uint64_t overlaySequence_ = 0;
    int lastDrawnRenderers_ = 0;
    bool drawEveryFrame_ = true;
};

}  // namespace eng
