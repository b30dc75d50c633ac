// Sprites: pictures placed in the world at a number of pixels per world unit. A sprite comes
// from an emoji ("emoji:🍎"), an image file under content/ ("image:sprites/cat.png") or a
// vector shape ({"shape": "circle", ...}). Pixels are made on first use and cached by
// description; a picture that cannot be made shows magenta, and the reason is logged once.
#pragma once

#include <memory>
#include <string>
#include <unordered_map>

#include "engine/core/field_codec.h"
#include "engine/core/math.h"
#include "engine/render/pixel_image.h"
#include "engine/render/render_backend.h"
#include "engine/render/shape_rasterizer.h"

namespace eng {

enum class SpriteSource { Emoji, Image, Shape, Pixels };

class Sprite {
  public:
    static constexpr float kDefaultPixelsPerUnit = 100.0f;

    /// Made by SpriteLibrary (cached) or, for generated pictures, by FromPixels.
    static std::shared_ptr<Sprite> FromPixels(PixelImage image,
                                              float pixelsPerUnit = kDefaultPixelsPerUnit,
                                              Vec2 pivot = {0.5f, 0.5f},
                                              std::string name = "pixels");

    SpriteSource source() const { return source_; }
    /// The text after the prefix: the emoji, the image path, or the shape's JSON.
    const std::string& name() const { return name_; }
    /// The JSON it was read from, written back when a template is saved.
    const Json& description() const { return description_; }
    float pixelsPerUnit() const { return pixelsPerUnit_; }
    /// The vector shape it was drawn from, for Shape sprites; null for pictures.
    const ShapeDesc* shape() const { return source_ == SpriteSource::Shape ? &shape_ : nullptr; }

    /// The picture (made on first call). A failed one is a magenta stand-in. A shape's
    /// picture is let go once it is uploaded (it is drawn again when asked for).
    const PixelImage& pixels() const;
    /// False when the picture could not be made; error() says why.
    bool ok() const;
    const std::string& error() const;
    /// Picture size in pixels and in world units.
    int pixelWidth() const;
    int pixelHeight() const;
    Vec2 size() const;
    /// The point the sprite is placed by, 0..1 from the bottom-left of the picture.
    Vec2 pivot() const;
    /// The sprite's rectangle in its own units around the pivot (x left, y bottom).
    Rect LocalRect() const;

    /// The picture uploaded to `backend`, uploaded again if it was made for another one.
    const Texture* GetTexture(RenderBackend& backend) const;

    /// The pixels of a generated (FromPixels) sprite, for code that paints into it; null for
    /// the others, which are shared through the library. Say what changed with PixelsChanged.
    PixelImage* EditablePixels();
    /// The part of the picture that changed: only that part is uploaded again.
    void PixelsChanged(PixelRect region);

  private:
    friend class SpriteLibrary;
    Sprite() = default;
    void Make() const;

    SpriteSource source_ = SpriteSource::Pixels;
    std::string name_;
    Json description_;
    float pixelsPerUnit_ = kDefaultPixelsPerUnit;
    ShapeDesc shape_;
    mutable bool made_ = false;
    mutable int width_ = 0;  // the picture's size, known without its pixels for shapes
    mutable int height_ = 0;
    mutable PixelImage pixels_;
    mutable Vec2 pivot_{0.5f, 0.5f};
    mutable std::string error_;
    mutable std::shared_ptr<Texture> texture_;
    mutable const RenderBackend* textureOwner_ = nullptr;
    mutable PixelRect changed_{};  // waiting to be uploaded; empty when none
};

using SpritePtr = std::shared_ptr<Sprite>;

/// The process-wide cache of sprites by description.
class SpriteLibrary {
  public:
    static SpriteLibrary& Global();

    /// Image paths are read below this folder (default: $PONDRA_CONTENT_DIR, else "content").
    void SetContentRoot(std::string root);
    const std::string& contentRoot() const { return contentRoot_; }
    /// The emoji font (default: the system's Noto Color Emoji).
    void SetEmojiFontPath(std::string path);
    const std::string& emojiFontPath() const { return emojiFontPath_; }

    /// A sprite from its authored form: "emoji:…", "image:…", a shape object or
    /// {"emoji"|"image": …, "pixelsPerUnit": n}. Null with `error` set on bad data; a file
    /// that does not exist is an error too.
    SpritePtr FromJson(const Json& description, std::string* error);
    SpritePtr Emoji(const std::string& emoji, float pixelsPerUnit = Sprite::kDefaultPixelsPerUnit);
    SpritePtr Image(const std::string& path, float pixelsPerUnit = Sprite::kDefaultPixelsPerUnit);
    SpritePtr Shape(const ShapeDesc& shape);

    /// Forgets every cached sprite (textures go with the last sprite holding them).
    void Clear();
    size_t size() const { return cache_.size(); }

  private:
    SpriteLibrary();
    SpritePtr Cached(const std::string& key) const;
    std::string contentRoot_;
    std::string emojiFontPath_;
    std::unordered_map<std::string, SpritePtr> cache_;
};

/// Parses a shape object; false with `error` set on bad data.
bool ParseShape(const Json& j, ShapeDesc& out, std::string* error);

template <>
struct FieldCodec<SpritePtr> {
    static constexpr const char* kKind = "sprite";
    static bool Read(const Json& j, SpritePtr& out, LoadContext& ctx);
    static Json Write(const SpritePtr& v) { return v ? v->description() : Json(nullptr); }
    static void Remap(SpritePtr&, const RemapTable&) {}
    /// Sprites of one description show one picture.
    static bool Same(const SpritePtr& a, const SpritePtr& b, const RemapTable&);
};

}  // namespace eng
