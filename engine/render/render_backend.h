// Drawing on SDL's renderer: textures, textured or flat quads placed by an affine transform,
// coloured triangle meshes, clip rectangles, and reading the picture back. Screen space is in
// pixels with the origin at the top-left and y pointing down.
#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "engine/core/math.h"
#include "engine/render/pixel_image.h"

struct SDL_Renderer;
struct SDL_Texture;
struct SDL_Window;
struct SDL_Surface;
struct SDL_FRect;
struct SDL_Color;

namespace eng {

/// A picture uploaded to a renderer. Alpha-blended. It may outlive its backend: the SDL
/// texture then died with the renderer and the object only remembers its size.
class Texture {
  public:
    Texture(SDL_Texture* texture, int width, int height, std::weak_ptr<void> rendererAlive);
    ~Texture();
    Texture(const Texture&) = delete;
    Texture& operator=(const Texture&) = delete;

    int width() const { return width_; }
    int height() const { return height_; }
    /// Null once the backend that made it is gone.
    SDL_Texture* handle() const;
    /// True while the renderer that made it is alive; a texture of another backend is not valid.
    bool IsValid() const { return !rendererAlive_.expired(); }

  private:
    SDL_Texture* texture_ = nullptr;
    int width_ = 0;
    int height_ = 0;
    std::weak_ptr<void> rendererAlive_;
};

/// A vertex of a triangle mesh: screen pixels, colour, texture coordinates in 0..1 (0,0 top-left).
struct RenderVertex {
    Vec2 position;
    Color color;
    Vec2 uv;
};

/// A rectangle in screen pixels, origin top-left.
struct PixelRect {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
    constexpr bool operator==(const PixelRect&) const = default;
};

/// A rectangle of texture coordinates: (u, v) of its top-left corner and its extent.
struct UvRect {
    float u = 0.0f;
    float v = 0.0f;
    float width = 1.0f;
    float height = 1.0f;
    static constexpr UvRect Full() { return {0.0f, 0.0f, 1.0f, 1.0f}; }
};

class RenderBackend {
  public:
    static constexpr int kDefaultOffscreenWidth = 1080;
    static constexpr int kDefaultOffscreenHeight = 1920;

    /// Draws into a window (accelerated when the system can, vsync on request).
    /// Null, with the reason logged, when SDL refuses.
    static std::unique_ptr<RenderBackend> CreateWindowed(SDL_Window* window, bool vsync = true);
    /// Draws into memory with SDL's software renderer: no display needed, and the same scene
    /// gives the same pixels on every run.
    static std::unique_ptr<RenderBackend> CreateOffscreen(int width = kDefaultOffscreenWidth,
                                                          int height = kDefaultOffscreenHeight);
    ~RenderBackend();
    RenderBackend(const RenderBackend&) = delete;
    RenderBackend& operator=(const RenderBackend&) = delete;

    bool offscreen() const { return target_ != nullptr; }
    int width() const;
    int height() const;
    Vec2 ScreenSize() const { return {static_cast<float>(width()), static_cast<float>(height())}; }
    SDL_Renderer* renderer() const { return renderer_; }

    // Textures.
    /// From straight-alpha RGBA bytes, rows top to bottom. Null for an empty picture.
    std::shared_ptr<Texture> CreateTexture(const uint8_t* rgba, int width, int height);
    std::shared_ptr<Texture> CreateTexture(const PixelImage& image);
    std::shared_ptr<Texture> CreateTexture(SDL_Surface* surface);
    /// Uploads `region` of `image` (the picture the texture was made from, same size) again.
    void UpdateTexture(Texture& texture, const PixelImage& image, PixelRect region);

    // Drawing.
    void Clear(Color color);
    /// A quad: `unitToScreen` maps the unit square to screen pixels, its (0,0) corner getting
    /// the uv rect's top-left and (1,1) its bottom-right. A null texture draws a flat quad.
    void DrawQuad(const Affine2& unitToScreen, const Texture* texture, UvRect uv, Color tint);
    /// An axis-aligned quad over a pixel rectangle (x, y top-left, width, height).
    void DrawRect(float x, float y, float width, float height, const Texture* texture, UvRect uv,
                  Color tint);
    /// The pixel size SDL copies a textured quad to when it lands as a plain, upright
    /// rectangle (SDL truncates float sizes); false for quads drawn rotated, mirrored or as
    /// triangles.
    static bool RectangularCopySize(const Affine2& unitToScreen, int& width, int& height);
    /// Indexed triangles with per-vertex colour; a null texture draws them flat. Indices
    /// outside the vertex list are refused (nothing drawn, logged once).
    void DrawTriangles(const Texture* texture, std::span<const RenderVertex> vertices,
                       std::span<const int> indices);

    // Clipping, for scroll views: each push intersects with the clip in force.
    void PushClipRect(PixelRect rect);
    void PopClipRect();
    /// The clip in force, or the whole screen.
    PixelRect CurrentClip() const;

    /// Shows the frame (windowed); nothing to do offscreen, where the memory keeps it.
    void Present();
    /// The picture drawn so far, as RGBA bytes.
    PixelImage ReadPixels() const;
    bool SavePng(const std::string& path) const;

    /// Draw calls sent to SDL since the last Clear (for statistics and benchmarks).
    int drawCalls() const { return drawCalls_; }

  private:
    RenderBackend();
    void ApplyClip();
    /// A translucent flat rectangle blended straight into our own software surface, with
    /// SDL's arithmetic; false when the rectangle is not one this can do (SDL draws it).
    bool BlendFillOnTarget(const SDL_FRect& rect, SDL_Color color);

    SDL_Renderer* renderer_ = nullptr;
    SDL_Surface* target_ = nullptr;  // offscreen only
    SDL_Window* window_ = nullptr;   // windowed only
    std::shared_ptr<int> alive_ = std::make_shared<int>(0);
    std::vector<PixelRect> clips_;
    struct Scratch;  // vertex buffers reused between draws
    std::unique_ptr<Scratch> scratch_;
    int drawCalls_ = 0;
    bool badIndicesLogged_ = false;
};

/// The affine that maps the unit square onto a pixel rectangle.
constexpr Affine2 PixelRectAffine(float x, float y, float width, float height) {
    return {width, 0.0f, 0.0f, height, x, y};
}

}  // namespace eng
