// Sprites and their cache: descriptions are parsed when a template loads, pictures are made
// on first use.
#include "engine/render/sprite.h"

#include <cstdlib>
#include <filesystem>

#include "engine/core/log.h"
#include "engine/render/emoji_font.h"

namespace eng {
namespace {

// The error text in ReadPixelsPerUnit spells this limit out as 1000, so the two have to change
// together.
constexpr float kMaxPixelsPerUnit = 1000.0f;
// Bounds a shape in world units as well as in pixels: at 10 pixels per unit the 4096-pixel limit
// alone would let a side reach 409.6 units.
constexpr float kMaxShapeUnits = 100.0f;
constexpr int kPlaceholderSide = 64;
const Color kPlaceholder{1.0f, 0.0f, 1.0f, 1.0f};

// Becomes part of the cache key, so one picture at two scales gives two sprites. std::to_string
// writes six decimals: 100 becomes "@100.000000", and scales that differ only beyond the sixth
// decimal share a key.
std::string PpuSuffix(float ppu) {
    return "@" + std::to_string(ppu);
}

// The codec reports into a context of its own, so a bad colour adds nothing to the caller's load
// errors. The first reason is passed on with the key in front, which relies on the codec recording
// an error whenever it returns false.
bool ReadColor(const Json& j, Color& out, const char* key, std::string* error) {
    LoadContext scratch;
    if (FieldCodec<Color>::Read(j, out, scratch)) return true;
    if (error) *error = std::string("\"") + key + "\": " + scratch.errors().front().reason;
    return false;
}

bool ReadNumber(const Json& j, float& out, const char* key, std::string* error) {
    if (!j.is_number()) {
        if (error)
            *error = std::string("\"") + key + "\": expected a number, found " + codec::TypeOf(j);
        return false;
    }
    out = j.get<float>();
    return true;
}

bool ReadPoint(const Json& j, Vec2& out, const char* key, std::string* error) {
    if (!j.is_array() || j.size() != 2 || !j[0].is_number() || !j[1].is_number()) {
        if (error) *error = std::string("\"") + key + "\": expected [x, y]";
        return false;
    }
    out = {j[0].get<float>(), j[1].get<float>()};
    return true;
}

// Takes the whole object rather than the value. A missing key succeeds and leaves `out` alone, so
// the caller's default stands. The range is checked after `out` is written, so on failure it may
// hold the refused number.
bool ReadPixelsPerUnit(const Json& j, float& out, std::string* error) {
    if (!j.contains("pixelsPerUnit")) return true;
    if (!ReadNumber(j["pixelsPerUnit"], out, "pixelsPerUnit", error)) return false;
    if (out <= 0.0f || out > kMaxPixelsPerUnit) {
        if (error) *error = "\"pixelsPerUnit\" must be in (0, 1000]";
        return false;
    }
    return true;
}

/// Image paths stay inside the content folder: no absolute paths, no "..".
bool SafeRelativePath(const std::string& path) {
    if (path.empty()) return false;
    std::filesystem::path p(path);
    // On Windows "C:pic.png" has a root name without being absolute, hence the second test.
    if (p.is_absolute() || p.has_root_name()) return false;
    // Compares whole path components: "a..b.png" passes, while "a/../b.png" is refused even though
    // it would resolve inside the folder.
    for (const auto& part : p)
        if (part == "..") return false;
    return true;
}

}  // namespace

// ----- Sprite -----------------------------------------------------------------------

std::shared_ptr<Sprite> Sprite::FromPixels(PixelImage image, float pixelsPerUnit, Vec2 pivot,
                                           std::string name) {
    std::shared_ptr<Sprite> sprite(new Sprite());
    sprite->source_ = SpriteSource::Pixels;
    sprite->name_ = std::move(name);
    sprite->description_ = nullptr;
    sprite->pixelsPerUnit_ = pixelsPerUnit > 0.0f ? pixelsPerUnit : kDefaultPixelsPerUnit;
    sprite->pixels_ = std::move(image);
    sprite->pivot_ = pivot;
    // The picture is already here, so Make has nothing to do and returns at once.
    sprite->made_ = true;
    // An empty picture becomes the placeholder before the width and height are taken, so they
    // describe what is really drawn. Unlike in Make, the caller's pivot is kept.
    if (sprite->pixels_.empty()) {
        sprite->error_ = "empty picture";
        sprite->pixels_ = PixelImage::Filled(kPlaceholderSide, kPlaceholderSide, kPlaceholder);
    }
    sprite->width_ = sprite->pixels_.width;
    sprite->height_ = sprite->pixels_.height;
    return sprite;
}

// Runs on the first call of an accessor that needs the picture or its measurements, and fills the
// cached members although the sprite is const. The font path and content root are read from the
// global library at that moment, so changing them still affects sprites not made yet.
void Sprite::Make() const {
    if (made_) return;
    // Set before the work, so a failing picture is tried and logged once rather than on every
    // access.
    made_ = true;
    switch (source_) {
        case SpriteSource::Emoji:
            RenderEmoji(SpriteLibrary::Global().emojiFontPath(), name_, pixels_, error_);
            break;
        case SpriteSource::Image: {
            std::string path = SpriteLibrary::Global().contentRoot() + "/" + name_;
            pixels_ = PixelImage::Load(path, &error_);
            break;
        }
        case SpriteSource::Shape:
            // Only the layout: the pixels are drawn when something asks for them.
            if (ShapePictureLayout(shape_, width_, height_, pivot_)) return;
            // Falls through to the placeholder below. The successful case returned early because
            // its pixels are still empty, which the check below would take for a failure.
            error_ = "shape has no area";
            break;
        case SpriteSource::Pixels:
            break;
    }
    if (pixels_.empty()) {
        if (error_.empty()) error_ = "no picture";
        LogError("sprite \"", name_, "\": ", error_);
        pixels_ = PixelImage::Filled(kPlaceholderSide, kPlaceholderSide, kPlaceholder);
        // The placeholder is always centred, whatever pivot a loader or layout may have left
        // behind.
        pivot_ = {0.5f, 0.5f};
    }
    width_ = pixels_.width;
    height_ = pixels_.height;
}

// A shape is rasterised here on demand, and again if GetTexture has released its pixels since. For
// shapes the returned reference therefore shows an empty picture after the next texture creation.
const PixelImage& Sprite::pixels() const {
    Make();
    if (pixels_.empty() && source_ == SpriteSource::Shape) pixels_ = RasterizeShape(shape_).image;
    return pixels_;
}

int Sprite::pixelWidth() const {
    Make();
    return width_;
}

int Sprite::pixelHeight() const {
    Make();
    return height_;
}

bool Sprite::ok() const {
    Make();
    return error_.empty();
}

const std::string& Sprite::error() const {
    Make();
    return error_;
}

Vec2 Sprite::pivot() const {
    Make();
    return pivot_;
}

// Pixels over scale: 200 pixels at 100 per unit make 2 units. For shapes the transparent margin
// counts too, so a 1 by 1 shape at 100 pixels per unit is 102 pixels wide and measures 1.02 units.
Vec2 Sprite::size() const {
    Make();
    // A stand-in keeps the size the author asked for when it is known.
    if (!error_.empty() && source_ == SpriteSource::Shape) return shape_.size;
    return {static_cast<float>(width_) / pixelsPerUnit_,
            static_cast<float>(height_) / pixelsPerUnit_};
}

// Places the picture so that its pivot lands on the local origin: size (2, 1) with pivot (0.5, 0)
// gives x -1, y 0, width 2, height 1.
Rect Sprite::LocalRect() const {
    Vec2 s = size();
    Vec2 pv = pivot();
    return {-pv.x * s.x, -pv.y * s.y, s.x, s.y};
}

const Texture* Sprite::GetTexture(RenderBackend& backend) const {
    // One texture is kept per sprite, tied to the backend that made it. Drawing the same sprite
    // through two backends in turn would recreate it at each switch.
    if (!texture_ || textureOwner_ != &backend || !texture_->IsValid()) {
        texture_ = backend.CreateTexture(pixels());
        textureOwner_ = &backend;
        // The new texture was made from the current pixels, so edits still waiting are already in
        // it.
        changed_ = {};
        // The texture holds the shape now; a copy in memory beside it would only cost.
        if (source_ == SpriteSource::Shape && error_.empty()) pixels_ = PixelImage();
    } else if (changed_.width > 0 && changed_.height > 0) {
        // Only the changed rectangle is handed over; it was clipped to the picture in
        // PixelsChanged.
        backend.UpdateTexture(*texture_, pixels_, changed_);
        changed_ = {};
    }
    return texture_.get();
}

// Null for pictures that are not plain pixels and for the placeholder. After writing, the caller
// must report the area through PixelsChanged, or an existing texture keeps the old content. The
// picture must keep its size, since width_ and height_ are not updated.
PixelImage* Sprite::EditablePixels() {
    if (source_ != SpriteSource::Pixels || !error_.empty()) return nullptr;
    return &pixels_;
}

// Clips the area to the picture and merges it with the one still waiting into a single bounding
// box, which GetTexture uploads later. A waiting (0, 0, 10, 10) and a new (20, 5, 5, 5) become (0,
// 0, 25, 10).
void Sprite::PixelsChanged(PixelRect r) {
    int x0 = std::max(r.x, 0), y0 = std::max(r.y, 0);
    int x1 = std::min(r.x + r.width, pixels_.width), y1 = std::min(r.y + r.height, pixels_.height);
    if (x1 <= x0 || y1 <= y0) return;
    if (changed_.width > 0 && changed_.height > 0) {
        x0 = std::min(x0, changed_.x);
        y0 = std::min(y0, changed_.y);
        x1 = std::max(x1, changed_.x + changed_.width);
        y1 = std::max(y1, changed_.y + changed_.height);
    }
    changed_ = {x0, y0, x1 - x0, y1 - y0};
}

// ----- Shapes -----------------------------------------------------------------------

bool ParseShape(const Json& j, ShapeDesc& out, std::string* error) {
    auto fail = [error](std::string reason) {
        if (error) *error = std::move(reason);
        return false;
    };
    if (!j.is_object() || !j.contains("shape") || !j["shape"].is_string())
        return fail("a shape needs \"shape\": a name");
    if (!EnumFromName(j["shape"].get<std::string>(), out.kind))
        return fail("unknown shape \"" + j["shape"].get<std::string>() +
                    "\" (one of rect, rounded-rect, circle, ellipse, polygon)");
    for (const auto& [key, value] : j.items()) {
        if (key == "shape") continue;
        if (key == "size") {
            if (!ReadPoint(value, out.size, "size", error)) return false;
        } else if (key == "radius") {
            if (!ReadNumber(value, out.radius, "radius", error)) return false;
        } else if (key == "points") {
            if (!value.is_array()) return fail("\"points\": expected a list of [x, y]");
            out.points.clear();
            for (const auto& p : value) {
                Vec2 v;
                if (!ReadPoint(p, v, "points", error)) return false;
                out.points.push_back(v);
            }
        } else if (key == "fill") {
            if (!ReadColor(value, out.fill, "fill", error)) return false;
        } else if (key == "outline") {
            if (!ReadColor(value, out.outline, "outline", error)) return false;
        } else if (key == "outlineWidth") {
            if (!ReadNumber(value, out.outlineWidth, "outlineWidth", error)) return false;
        } else if (key == "gradient") {
            if (!value.is_object() || !value.contains("from") || !value.contains("to"))
                return fail(
                    "\"gradient\": expected {\"from\": colour, \"to\": colour, \"angle\": "
                    "degrees}");
            out.gradient.enabled = true;
            if (!ReadColor(value["from"], out.gradient.from, "gradient.from", error)) return false;
            if (!ReadColor(value["to"], out.gradient.to, "gradient.to", error)) return false;
            if (value.contains("angle") &&
                !ReadNumber(value["angle"], out.gradient.angle, "gradient.angle", error))
                return false;
        } else if (key == "pixelsPerUnit") {
            // Passes the whole object, since the helper looks the key up itself.
            if (!ReadPixelsPerUnit(j, out.pixelsPerUnit, error)) return false;
        } else {
            return fail("unknown shape key \"" + key + "\"");
        }
    }
    // A circle may be given by radius alone: 0.5 becomes a size of 1 by 1. When "size" is present
    // it wins, and the rasteriser ignores the radius for circles.
    if (out.kind == ShapeKind::Circle && j.contains("radius") && !j.contains("size"))
        out.size = {out.radius * 2.0f, out.radius * 2.0f};
    // A polygon's size is always its points' bounding box, replacing any "size" given: (0, 0), (2,
    // 0), (1, 3) give 2 by 3.
    if (out.kind == ShapeKind::Polygon) {
        if (out.points.size() < 3) return fail("a polygon needs at least three \"points\"");
        Vec2 lo = out.points[0], hi = out.points[0];
        for (Vec2 p : out.points) {
            lo = {std::min(lo.x, p.x), std::min(lo.y, p.y)};
            hi = {std::max(hi.x, p.x), std::max(hi.y, p.y)};
        }
        out.size = hi - lo;
    }
    // Written as a negated comparison so that NaN is refused along with zero and negative sizes.
    if (!(out.size.x > 0.0f) || !(out.size.y > 0.0f))
        return fail("a shape needs a positive \"size\"");
    if (out.size.x * out.pixelsPerUnit > 4096.0f || out.size.y * out.pixelsPerUnit > 4096.0f ||
        out.size.x > kMaxShapeUnits || out.size.y > kMaxShapeUnits)
        return fail("shape too large (at most 4096 pixels a side)");
    if (out.outlineWidth < 0.0f || out.radius < 0.0f)
        return fail("\"radius\" and \"outlineWidth\" cannot be negative");
    return true;
}

// ----- Library ----------------------------------------------------------------------

SpriteLibrary& SpriteLibrary::Global() {
    static SpriteLibrary library;
    return library;
}

SpriteLibrary::SpriteLibrary() {
    const char* root = std::getenv("PONDRA_CONTENT_DIR");
    // A variable that is set but empty counts as unset.
    contentRoot_ = root && *root ? root : "content";
    emojiFontPath_ = kDefaultEmojiFontPath;
}

void SpriteLibrary::SetContentRoot(std::string root) {
    contentRoot_ = std::move(root);
}
void SpriteLibrary::SetEmojiFontPath(std::string path) {
    emojiFontPath_ = std::move(path);
}
// Drops only the cache's own references: sprites held elsewhere live on, and the next request for
// the same key builds a separate object.
void SpriteLibrary::Clear() {
    cache_.clear();
}

SpritePtr SpriteLibrary::Cached(const std::string& key) const {
    auto it = cache_.find(key);
    return it == cache_.end() ? nullptr : it->second;
}

// Nothing is drawn here; the sprite is cached unmade, and a failure shows up only when Make runs.
SpritePtr SpriteLibrary::Emoji(const std::string& emoji, float pixelsPerUnit) {
    std::string key = "emoji:" + emoji + PpuSuffix(pixelsPerUnit);
    if (auto s = Cached(key)) return s;
    std::shared_ptr<Sprite> sprite(new Sprite());
    sprite->source_ = SpriteSource::Emoji;
    sprite->name_ = emoji;
    sprite->pixelsPerUnit_ = pixelsPerUnit;
    // The short string form is used at the default scale and the object form otherwise; FromJson
    // accepts both.
    sprite->description_ = pixelsPerUnit == Sprite::kDefaultPixelsPerUnit
                               ? Json("emoji:" + emoji)
                               : Json{{"emoji", emoji}, {"pixelsPerUnit", pixelsPerUnit}};
    cache_[key] = sprite;
    return sprite;
}

// Does not check that the file exists. FromJson does so beforehand; for direct callers a missing
// file ends as the placeholder in Make.
SpritePtr SpriteLibrary::Image(const std::string& path, float pixelsPerUnit) {
    std::string key = "image:" + path + PpuSuffix(pixelsPerUnit);
    if (auto s = Cached(key)) return s;
    std::shared_ptr<Sprite> sprite(new Sprite());
    sprite->source_ = SpriteSource::Image;
    sprite->name_ = path;
    sprite->pixelsPerUnit_ = pixelsPerUnit;
    sprite->description_ = pixelsPerUnit == Sprite::kDefaultPixelsPerUnit
                               ? Json("image:" + path)
                               : Json{{"image", path}, {"pixelsPerUnit", pixelsPerUnit}};
    cache_[key] = sprite;
    return sprite;
}

// The description written here doubles as the cache key. Defaults are written out too, so a shape
// that omits a key and one that states its default value share one sprite.
SpritePtr SpriteLibrary::Shape(const ShapeDesc& shape) {
    Json j{{"shape", std::string(EnumName(shape.kind))},
           {"size", {shape.size.x, shape.size.y}},
           {"radius", shape.radius},
           {"fill", FieldCodec<Color>::Write(shape.fill)},
           {"outline", FieldCodec<Color>::Write(shape.outline)},
           {"outlineWidth", shape.outlineWidth},
           {"pixelsPerUnit", shape.pixelsPerUnit}};
    if (shape.kind == ShapeKind::Polygon) {
        Json points = Json::array();
        for (Vec2 p : shape.points) points.push_back({p.x, p.y});
        j["points"] = points;
        // ParseShape derives a polygon's size from its points, so it would be redundant in the
        // key.
        j.erase("size");
    }
    // Colours left in a disabled gradient stay out of the key and do not split the cache.
    if (shape.gradient.enabled)
        j["gradient"] = {{"from", FieldCodec<Color>::Write(shape.gradient.from)},
                         {"to", FieldCodec<Color>::Write(shape.gradient.to)},
                         {"angle", shape.gradient.angle}};
    std::string key = "shape:" + j.dump();
    if (auto s = Cached(key)) return s;
    std::shared_ptr<Sprite> sprite(new Sprite());
    sprite->source_ = SpriteSource::Shape;
    sprite->name_ = std::string(EnumName(shape.kind)) + " shape";
    sprite->pixelsPerUnit_ = shape.pixelsPerUnit;
    sprite->shape_ = shape;
    sprite->description_ = j;
    cache_[key] = sprite;
    return sprite;
}

// Reduces the string and object forms to a kind, a value and a scale, then goes through the cached
// makers. Returns null with a reason on bad input; `error` may be null.
SpritePtr SpriteLibrary::FromJson(const Json& j, std::string* error) {
    auto fail = [error](std::string reason) -> SpritePtr {
        if (error) *error = std::move(reason);
        return nullptr;
    };
    std::string kind, value;
    float ppu = Sprite::kDefaultPixelsPerUnit;
    if (j.is_string()) {
        std::string text = j.get<std::string>();
        size_t colon = text.find(':');
        if (colon == std::string::npos)
            return fail("a sprite is \"emoji:…\", \"image:…\" or a shape object");
        // Splits at the first colon only, so later colons stay in the value.
        kind = text.substr(0, colon);
        value = text.substr(colon + 1);
    } else if (j.is_object()) {
        if (j.contains("shape")) {
            ShapeDesc shape;
            if (!ParseShape(j, shape, error)) return nullptr;
            return Shape(shape);
        }
        // With both keys present, "image" becomes the kind and "emoji" is then refused below as an
        // unknown key.
        for (const char* k : {"emoji", "image"})
            if (j.contains(k)) {
                if (!j[k].is_string()) return fail(std::string("\"") + k + "\": expected a string");
                kind = k;
                value = j[k].get<std::string>();
            }
        if (kind.empty()) return fail("a sprite object needs \"shape\", \"emoji\" or \"image\"");
        for (const auto& [key, v] : j.items())
            if (key != kind && key != "pixelsPerUnit")
                return fail("unknown sprite key \"" + key + "\"");
        if (!ReadPixelsPerUnit(j, ppu, error)) return nullptr;
    } else {
        return fail("a sprite is \"emoji:…\", \"image:…\" or a shape object, found " +
                    codec::TypeOf(j));
    }

    if (kind == "emoji") {
        if (value.empty()) return fail("empty emoji");
        return Emoji(value, ppu);
    }
    if (kind == "image") {
        if (!SafeRelativePath(value))
            return fail("image path \"" + value + "\" must stay inside the content folder");
        std::error_code ec;
        // The error_code overload makes a file system failure count as "not found" instead of
        // throwing.
        if (!std::filesystem::is_regular_file(contentRoot_ + "/" + value, ec))
            return fail("image \"" + value + "\" not found under " + contentRoot_);
        return Image(value, ppu);
    }
    return fail("unknown sprite kind \"" + kind + "\" (emoji or image)");
}

// A JSON null is valid and means no sprite. On an error `out` keeps its previous sprite.
bool FieldCodec<SpritePtr>::Read(const Json& j, SpritePtr& out, LoadContext& ctx) {
    if (j.is_null()) {
        out.reset();
        return true;
    }
    std::string error;
    SpritePtr sprite = SpriteLibrary::Global().FromJson(j, &error);
    if (!sprite) {
        ctx.Error(error);
        return false;
    }
    out = std::move(sprite);
    return true;
}

// Falls back to comparing descriptions because equal sprites can be different objects, for
// instance when the cache was cleared between two loads.
bool FieldCodec<SpritePtr>::Same(const SpritePtr& a, const SpritePtr& b, const RemapTable&) {
    if (!a || !b) return !a && !b;
    return a == b || a->description() == b->description();
}

}  // namespace eng
