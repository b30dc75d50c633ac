// SDL renderer backend. Offscreen drawing goes through SDL's software renderer into a surface
// we own, which makes it independent of any display and identical from run to run.
#include "engine/render/render_backend.h"

#include <SDL.h>
#include <SDL_image.h>

#include <cmath>
#include <cstring>

#include "engine/core/log.h"

namespace eng {

// Draws through one SDL renderer that paints either into a window or into a surface the backend
// owns, and moves pixels to and from textures. DrawRect feeds DrawQuad, which picks a flat fill,
// an SDL copy or, for other shapes, DrawTriangles. Pixel uploads and mesh draws reuse the buffers
// held here, so their contents last only until the next such call. Textures watch the backend's
// alive token weakly, and so can tell when their SDL handle has died. Clip rectangles form a stack
// whose top is sent to SDL after each push or pop.
struct RenderBackend::Scratch {
    std::vector<SDL_Vertex> vertices;
    // CreateTexture and UpdateTexture both resize and overwrite this buffer, so nothing may keep a
    // pointer into it past the SDL_UpdateTexture call.
    std::vector<uint8_t> pixels;
};

namespace {

// Shared by the textures and the offscreen surface. BlendFillOnTarget writes surface bytes in this
// format's order, so changing it means changing that loop too.
constexpr Uint32 kTextureFormat = SDL_PIXELFORMAT_ARGB8888;

// Clamps before scaling so the cast cannot wrap, then adds a half to round to nearest: 0.5 gives
// 127.5 + 0.5 = 128, and 1.0 gives 255.5, cut to 255.
Uint8 Channel(float v) {
    return static_cast<Uint8>(std::clamp(v, 0.0f, 1.0f) * 255.0f + 0.5f);
}

SDL_Color ToSdl(Color c) {
    return {Channel(c.r), Channel(c.g), Channel(c.b), Channel(c.a)};
}

// The tolerance is absolute. DrawQuad applies it to matrix entries in pixels, so an axis counts as
// straight when it drifts less than 0.0001 pixel across the whole quad.
bool Near(float v, float target) {
    return std::fabs(v - target) < 1e-4f;
}

}  // namespace

// ----- Texture ----------------------------------------------------------------------

Texture::Texture(SDL_Texture* texture, int width, int height, std::weak_ptr<void> rendererAlive)
    : texture_(texture), width_(width), height_(height), rendererAlive_(std::move(rendererAlive)) {}

// Destroying an SDL renderer also frees its textures, so an expired token means the handle is
// already gone and must not be destroyed a second time.
Texture::~Texture() {
    if (texture_ && !rendererAlive_.expired()) SDL_DestroyTexture(texture_);
}

SDL_Texture* Texture::handle() const {
    return rendererAlive_.expired() ? nullptr : texture_;
}

// ----- Creation ---------------------------------------------------------------------

RenderBackend::RenderBackend() : scratch_(std::make_unique<Scratch>()) {}

// Tries an accelerated renderer first and falls back to the software one, which is created without
// the vsync flag. The backend owns the renderer from then on, but only remembers the window, which
// the caller must keep alive and destroy.
std::unique_ptr<RenderBackend> RenderBackend::CreateWindowed(SDL_Window* window, bool vsync) {
    if (!window) {
        LogError("cannot create a renderer without a window");
        return nullptr;
    }
    Uint32 flags = SDL_RENDERER_ACCELERATED;
    if (vsync) flags |= SDL_RENDERER_PRESENTVSYNC;
    SDL_Renderer* renderer = SDL_CreateRenderer(window, -1, flags);
    if (!renderer) renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
    if (!renderer) {
        LogError("cannot create a renderer: ", SDL_GetError());
        return nullptr;
    }
    // The constructor is private, so std::make_unique cannot reach it and the object is built with
    // a plain new.
    std::unique_ptr<RenderBackend> backend(new RenderBackend());
    backend->renderer_ = renderer;
    backend->window_ = window;
    // Blending is the standing state of the renderer. DrawQuad switches it off for opaque fills
    // and puts it back, so other draws can count on it.
    SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_BLEND);
    return backend;
}

std::unique_ptr<RenderBackend> RenderBackend::CreateOffscreen(int width, int height) {
    if (width <= 0 || height <= 0) {
        LogError("offscreen size must be positive, got ", width, "x", height);
        return nullptr;
    }
    SDL_Surface* target = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, kTextureFormat);
    if (!target) {
        LogError("cannot create an offscreen surface: ", SDL_GetError());
        return nullptr;
    }
    // The software renderer paints straight into the surface, so the surface has to outlive it.
    SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(target);
    if (!renderer) {
        LogError("cannot create the software renderer: ", SDL_GetError());
        // No backend owns the surface yet, so this failure path has to free it by hand.
        SDL_FreeSurface(target);
        return nullptr;
    }
    std::unique_ptr<RenderBackend> backend(new RenderBackend());
    backend->renderer_ = renderer;
    backend->target_ = target;
    SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_BLEND);
    return backend;
}

RenderBackend::~RenderBackend() {
    alive_.reset();  // textures still held elsewhere stop touching SDL from here on
    // The renderer goes before the surface, because it may still refer to the surface it draws
    // into.
    if (renderer_) SDL_DestroyRenderer(renderer_);
    if (target_) SDL_FreeSurface(target_);
}

int RenderBackend::width() const {
    if (target_) return target_->w;
    int w = 0, h = 0;
    // Asked anew on each call, so a resized window is followed. The result is in output pixels,
    // which can differ from the window's own size on high-density displays.
    SDL_GetRendererOutputSize(renderer_, &w, &h);
    return w;
}

int RenderBackend::height() const {
    if (target_) return target_->h;
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(renderer_, &w, &h);
    return h;
}

// ----- Textures ---------------------------------------------------------------------

std::shared_ptr<Texture> RenderBackend::CreateTexture(const uint8_t* rgba, int width, int height) {
    if (!rgba || width <= 0 || height <= 0) return nullptr;
    SDL_Texture* texture =
        SDL_CreateTexture(renderer_, kTextureFormat, SDL_TEXTUREACCESS_STATIC, width, height);
    if (!texture) {
        LogError("cannot create a ", width, "x", height, " texture: ", SDL_GetError());
        return nullptr;
    }
    auto& pixels = scratch_->pixels;
    pixels.resize(static_cast<size_t>(width) * static_cast<size_t>(height) * 4);
    // The input is bytes in R, G, B, A order, while the texture holds packed ARGB values. Rows are
    // tightly packed on both sides, hence a pitch of width * 4.
    SDL_ConvertPixels(width, height, SDL_PIXELFORMAT_RGBA32, rgba, width * 4, kTextureFormat,
                      pixels.data(), width * 4);
    SDL_UpdateTexture(texture, nullptr, pixels.data(), width * 4);
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(texture, SDL_ScaleModeLinear);
    // The texture gets only a weak reference to the token, so holding a texture never keeps the
    // backend alive.
    return std::make_shared<Texture>(texture, width, height, std::weak_ptr<void>(alive_));
}

// Clips the region to the image, then converts and uploads just that part. A dead handle or a size
// that differs from the texture's makes the call do nothing. A region with x = -2 and width 5
// becomes columns 0 to 2, so w is 3.
void RenderBackend::UpdateTexture(Texture& texture, const PixelImage& image, PixelRect r) {
    SDL_Texture* handle = texture.handle();
    if (!handle || image.width != texture.width() || image.height != texture.height()) return;
    int x0 = std::max(r.x, 0), y0 = std::max(r.y, 0);
    int x1 = std::min(r.x + r.width, image.width), y1 = std::min(r.y + r.height, image.height);
    if (x1 <= x0 || y1 <= y0) return;
    int w = x1 - x0, h = y1 - y0;
    auto& pixels = scratch_->pixels;
    pixels.resize(static_cast<size_t>(w) * static_cast<size_t>(h) * 4);
    // Points at the region's first pixel. The source pitch stays that of the full image, so each
    // step down skips the columns outside the region, while the converted copy is packed at w * 4.
    const uint8_t* first = image.rgba.data() + (static_cast<size_t>(y0) * image.width + x0) * 4;
    SDL_ConvertPixels(w, h, SDL_PIXELFORMAT_RGBA32, first, image.width * 4, kTextureFormat,
                      pixels.data(), w * 4);
    SDL_Rect rect{x0, y0, w, h};
    SDL_UpdateTexture(handle, &rect, pixels.data(), w * 4);
}

std::shared_ptr<Texture> RenderBackend::CreateTexture(const PixelImage& image) {
    if (image.empty()) return nullptr;
    return CreateTexture(image.rgba.data(), image.width, image.height);
}

std::shared_ptr<Texture> RenderBackend::CreateTexture(SDL_Surface* surface) {
    if (!surface) return nullptr;
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_RGBA32, 0);
    if (!rgba) {
        LogError("cannot convert a surface for upload: ", SDL_GetError());
        return nullptr;
    }
    // A local buffer rather than the shared scratch pixels: the CreateTexture call below resizes
    // and writes those, so they cannot also be its source.
    std::vector<uint8_t> packed(static_cast<size_t>(rgba->w) * static_cast<size_t>(rgba->h) * 4);
    SDL_LockSurface(rgba);
    // Copied row by row because a surface's pitch may be larger than its width * 4, while
    // CreateTexture expects rows without padding.
    for (int y = 0; y < rgba->h; ++y)
        std::memcpy(packed.data() + static_cast<size_t>(y) * static_cast<size_t>(rgba->w) * 4,
                    static_cast<const uint8_t*>(rgba->pixels) +
                        static_cast<size_t>(y) * static_cast<size_t>(rgba->pitch),
                    static_cast<size_t>(rgba->w) * 4);
    SDL_UnlockSurface(rgba);
    auto texture = CreateTexture(packed.data(), rgba->w, rgba->h);
    SDL_FreeSurface(rgba);
    return texture;
}

// ----- Drawing ----------------------------------------------------------------------

void RenderBackend::Clear(Color color) {
    SDL_Color c = ToSdl(color);
    SDL_SetRenderDrawColor(renderer_, c.r, c.g, c.b, c.a);
    SDL_RenderClear(renderer_);
    // The count restarts with each Clear, so in a frame with several clears it covers only the
    // draws after the last one.
    drawCalls_ = 0;
}

void RenderBackend::DrawRect(float x, float y, float width, float height, const Texture* texture,
                             UvRect uv, Color tint) {
    DrawQuad(PixelRectAffine(x, y, width, height), texture, uv, tint);
}

bool RenderBackend::RectangularCopySize(const Affine2& m, int& width, int& height) {
    // The same tests DrawQuad makes before SDL_RenderCopyF.
    Vec2 ex{m.a, m.b}, ey{m.c, m.d};
    const bool axisAligned = Near(m.b, 0.0f) && Near(m.c, 0.0f);
    // The dot product is compared with the product of the lengths, so the test limits the cosine
    // of the angle between the axes to 0.001 whatever the quad's size.
    const bool rectangular = std::fabs(Vec2::Dot(ex, ey)) <= 1e-3f * ex.Length() * ey.Length();
    if (!axisAligned || !rectangular || Vec2::Cross(ex, ey) < 0.0f || !(m.a > 0.0f)) return false;
    // The cast drops the fraction: axes 10.7 and 20.2 pixels long give 10 by 20. When the function
    // returns false, both outputs are left untouched.
    width = static_cast<int>(ex.Length());
    height = static_cast<int>(ey.Length());
    return true;
}

// Takes one of three paths: a flat upright quad is filled, a textured quad with perpendicular axes
// goes through SDL's copy, and the rest become two triangles. RectangularCopySize repeats the
// tests for the plain copy, so the two must change together.
void RenderBackend::DrawQuad(const Affine2& m, const Texture* texture, UvRect uv, Color tint) {
    if (tint.a <= 0.0f) return;
    SDL_Texture* handle = texture ? texture->handle() : nullptr;
    if (texture && !handle) return;  // made by a backend that is gone
    SDL_Color c = ToSdl(tint);
    const bool axisAligned = Near(m.b, 0.0f) && Near(m.c, 0.0f);

    if (!handle && axisAligned) {
        // Negative scales are turned into a positive rectangle: tx = 30 with a = -10 gives x = 20
        // and a width of 10.
        SDL_FRect rect{std::min(m.tx, m.tx + m.a), std::min(m.ty, m.ty + m.d), std::fabs(m.a),
                       std::fabs(m.d)};
        // Counted before the paths split, so a fill adds one whether it is blended by hand or by
        // SDL.
        ++drawCalls_;
        if (c.a < 255 && BlendFillOnTarget(rect, c)) return;
        SDL_SetRenderDrawColor(renderer_, c.r, c.g, c.b, c.a);
        // An opaque fill blends to its own colour: the plain fill gives the same pixels and
        // is many times faster in software.
        if (c.a == 255) SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
        SDL_RenderFillRectF(renderer_, &rect);
        if (c.a == 255) SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
        return;
    }

    Vec2 ex{m.a, m.b}, ey{m.c, m.d};
    const bool rectangular = std::fabs(Vec2::Dot(ex, ey)) <= 1e-3f * ex.Length() * ey.Length();
    if (handle && rectangular) {
        // SDL's own copy keeps linear filtering; it takes a rectangle, a rotation and flips.
        SDL_Rect src{
            static_cast<int>(std::lround(uv.u * static_cast<float>(texture->width()))),
            static_cast<int>(std::lround(uv.v * static_cast<float>(texture->height()))),
            static_cast<int>(std::lround(uv.width * static_cast<float>(texture->width()))),
            static_cast<int>(std::lround(uv.height * static_cast<float>(texture->height())))};
        // A uv rectangle that rounds to no texels in either direction has nothing to copy.
        if (src.w == 0 || src.h == 0) return;
        // With y pointing down, a negative cross product means the quad's axes have swapped
        // handedness, which no rotation alone can produce.
        bool mirrored = Vec2::Cross(ex, ey) < 0.0f;
        float w = ex.Length(), h = ey.Length();
        // SDL turns the copy about the middle of its destination, so the unrotated rectangle is
        // placed around the quad's true centre.
        Vec2 centre = m.Apply({0.5f, 0.5f});
        SDL_FRect dst{centre.x - w * 0.5f, centre.y - h * 0.5f, w, h};
        // These settings stay on the texture after the draw, so the tint is set each time, and
        // DrawTriangles resets it to white for its own use.
        SDL_SetTextureColorMod(handle, c.r, c.g, c.b);
        SDL_SetTextureAlphaMod(handle, c.a);
        if (!mirrored && axisAligned && m.a > 0.0f) {
            SDL_RenderCopyF(renderer_, handle, &src, &dst);
        } else {
            // SDL flips before it rotates, and the flip already reverses the x axis, so a mirrored
            // quad takes the angle of the negated axis. A quad upside down only (a > 0, d < 0)
            // comes out as a flip plus a half turn.
            double angle =
                mirrored ? std::atan2(-m.b, -m.a) * kRad2Deg : std::atan2(m.b, m.a) * kRad2Deg;
            if (std::fabs(angle) < 1e-3) angle = 0.0;
            SDL_RenderCopyExF(renderer_, handle, &src, &dst, angle, nullptr,
                              mirrored ? SDL_FLIP_HORIZONTAL : SDL_FLIP_NONE);
        }
        ++drawCalls_;
        return;
    }

    // Skewed (or flat and rotated): two triangles.
    const Vec2 corners[4] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
    RenderVertex v[4];
    for (int i = 0; i < 4; ++i) {
        v[i].position = m.Apply(corners[i]);
        v[i].color = tint;
        v[i].uv = {uv.u + corners[i].x * uv.width, uv.v + corners[i].y * uv.height};
    }
    // Both triangles share the diagonal from corner 0 to corner 2, so they cover the quad without
    // a gap.
    const int indices[6] = {0, 1, 2, 0, 2, 3};
    DrawTriangles(texture, v, indices);
}

// Returns true when the fill is dealt with, including when clipping leaves nothing to paint, and
// false when DrawQuad must hand it to SDL instead.
bool RenderBackend::BlendFillOnTarget(const SDL_FRect& rect, SDL_Color c) {
    // Only whole-pixel rectangles, where no rounding rule can pick other pixels than SDL's.
    auto whole = [](float v) { return std::fabs(v - std::round(v)) < 1e-4f; };
    if (!target_ || !whole(rect.x) || !whole(rect.y) || !whole(rect.w) || !whole(rect.h))
        return false;
    // Writing to memory bypasses SDL's clip, so the clip in force and the surface edges are
    // applied here.
    const PixelRect clip = CurrentClip();
    int x0 = std::max(static_cast<int>(std::lround(rect.x)), std::max(clip.x, 0));
    int y0 = std::max(static_cast<int>(std::lround(rect.y)), std::max(clip.y, 0));
    int x1 = std::min(static_cast<int>(std::lround(rect.x + rect.w)),
                      std::min(clip.x + clip.width, target_->w));
    int y1 = std::min(static_cast<int>(std::lround(rect.y + rect.h)),
                      std::min(clip.y + clip.height, target_->h));
    if (x1 <= x0 || y1 <= y0) return true;
    SDL_RenderFlush(renderer_);  // what SDL still holds must land first
    // SDL's blend of a flat colour, channel by channel: src × a / 255 + dst × (255 − a) / 255,
    // with x / 255 computed exactly as (x × 0x8081) >> 23 for x < 65536.
    const uint32_t a = c.a, inva = 255u - a;
    // Ordered blue, green, red, alpha, as ARGB8888 lies in little-endian memory. With red 255,
    // alpha 128 and a destination of 100, the sum is 128 + 12700 / 255 = 128 + 49 = 177. The two
    // parts never exceed a + inva = 255, so the byte cannot wrap.
    const uint32_t add[4] = {c.b * a / 255u, c.g * a / 255u, c.r * a / 255u, a};
    auto* base = static_cast<uint8_t*>(target_->pixels);
    for (int y = y0; y < y1; ++y) {
        uint8_t* p = base + static_cast<size_t>(y) * static_cast<size_t>(target_->pitch) +
                     static_cast<size_t>(x0) * 4;
        const int n = (x1 - x0) * 4;
        for (int i = 0; i < n; ++i)
            p[i] = static_cast<uint8_t>(((p[i] * inva * 0x8081u) >> 23) + add[i & 3]);
    }
    return true;
}

void RenderBackend::DrawTriangles(const Texture* texture, std::span<const RenderVertex> vertices,
                                  std::span<const int> indices) {
    if (vertices.empty() || indices.size() < 3) return;
    SDL_Texture* handle = texture ? texture->handle() : nullptr;
    if (texture && !handle) return;
    // All indices are checked before anything is sent, so one bad index drops the whole mesh
    // rather than part of it. The log flag lasts for the backend's lifetime.
    for (int i : indices)
        if (i < 0 || static_cast<size_t>(i) >= vertices.size()) {
            if (!badIndicesLogged_)
                LogError("triangle index ", i, " outside ", vertices.size(),
                         " vertices; mesh skipped");
            badIndicesLogged_ = true;
            return;
        }
    auto& out = scratch_->vertices;
    out.resize(vertices.size());
    for (size_t i = 0; i < vertices.size(); ++i) {
        out[i].position = {vertices[i].position.x, vertices[i].position.y};
        out[i].color = ToSdl(vertices[i].color);
        out[i].tex_coord = {vertices[i].uv.x, vertices[i].uv.y};
    }
    if (handle) {
        // The vertices already carry the colour, so a tint left on the texture by DrawQuad would
        // be multiplied in a second time.
        SDL_SetTextureColorMod(handle, 255, 255, 255);
        SDL_SetTextureAlphaMod(handle, 255);
    }
    SDL_RenderGeometry(renderer_, handle, out.data(), static_cast<int>(out.size()), indices.data(),
                       static_cast<int>(indices.size()));
    ++drawCalls_;
}

// ----- Clipping ---------------------------------------------------------------------

PixelRect RenderBackend::CurrentClip() const {
    if (clips_.empty()) return {0, 0, width(), height()};
    return clips_.back();
}

// Stores the overlap with the clip in force, so the top entry alone is enough. Inside a clip
// spanning x 0 to 100, a push at x = 80 with width 50 is stored with width 20. An empty overlap is
// stored as well, which keeps pushes and pops paired.
void RenderBackend::PushClipRect(PixelRect rect) {
    PixelRect current = CurrentClip();
    int x0 = std::max(rect.x, current.x), y0 = std::max(rect.y, current.y);
    int x1 = std::min(rect.x + rect.width, current.x + current.width);
    int y1 = std::min(rect.y + rect.height, current.y + current.height);
    clips_.push_back({x0, y0, std::max(0, x1 - x0), std::max(0, y1 - y0)});
    ApplyClip();
}

void RenderBackend::PopClipRect() {
    if (clips_.empty()) {
        LogWarning("PopClipRect without a matching push");
        return;
    }
    clips_.pop_back();
    ApplyClip();
}

void RenderBackend::ApplyClip() {
    if (clips_.empty()) {
        SDL_RenderSetClipRect(renderer_, nullptr);
        return;
    }
    const PixelRect& r = clips_.back();
    // SDL treats an empty clip as "no clip"; a one-pixel clip off screen draws nothing instead.
    SDL_Rect rect = r.width > 0 && r.height > 0 ? SDL_Rect{r.x, r.y, r.width, r.height}
                                                : SDL_Rect{-2, -2, 1, 1};
    SDL_RenderSetClipRect(renderer_, &rect);
}

// ----- Output -----------------------------------------------------------------------

void RenderBackend::Present() {
    if (target_) {
        // SDL may hold draws back in a batch; flushing puts them into the surface.
        SDL_RenderFlush(renderer_);
        return;
    }
    SDL_RenderPresent(renderer_);
}

PixelImage RenderBackend::ReadPixels() const {
    PixelImage image(width(), height());
    if (image.empty()) return image;
    if (target_) {
        // Without the flush, draws still waiting in SDL's batch would be absent from the copy.
        SDL_RenderFlush(renderer_);
        SDL_LockSurface(target_);
        SDL_ConvertPixels(target_->w, target_->h, target_->format->format, target_->pixels,
                          target_->pitch, SDL_PIXELFORMAT_RGBA32, image.rgba.data(),
                          image.width * 4);
        SDL_UnlockSurface(target_);
    } else if (SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_RGBA32, image.rgba.data(),
                                    image.width * 4) != 0) {
        // The failure is only logged; the caller still gets an image of the full size.
        LogError("cannot read the screen back: ", SDL_GetError());
    }
    return image;
}

bool RenderBackend::SavePng(const std::string& path) const {
    return ReadPixels().SavePng(path);
}

}  // namespace eng
