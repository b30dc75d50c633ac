// Laid-out and uploaded texts kept between frames: a text that did not change is neither laid
// out nor drawn into a picture again, and the same string in the same style (twelve level
// buttons saying "Level") is shared. Pictures are white so a tint or a fade costs nothing.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>

#include "engine/render/render_backend.h"
#include "engine/text/text_layout.h"

namespace eng {

class FontLibrary;

/// One text in one style: its layout, and its picture once something drew it.
class RenderedText {
  public:
    const TextLayout& layout() const { return layout_; }
    /// The picture on `backend`, drawn and uploaded on first use (and again if the backend
    /// changed). Null for a text with nothing visible.
    const Texture* TextureFor(RenderBackend& backend);
    bool uploaded() const { return texture_ && texture_->IsValid(); }

  private:
    friend class TextCache;
    TextLayout layout_;
    std::shared_ptr<Texture> texture_;
    FontLibrary* fonts_ = nullptr;
    uint64_t* rasterizations_ = nullptr;
    uint64_t lastUsedFrame_ = 0;
};

class TextCache {
  public:
    /// Entries nobody holds are dropped after this many frames without use.
    static constexpr uint64_t kKeepFrames = 120;
    static constexpr size_t kSoftLimit = 4096;

    explicit TextCache(FontLibrary& fonts) : fonts_(fonts) {}

    /// The text in that style, laid out now or found from before.
    std::shared_ptr<RenderedText> Get(std::string_view text, const TextStyle& style,
                                      const SpriteAspect& spriteAspect = {});
    /// Ages the entries; call once a frame.
    void EndFrame();
    void Clear() { entries_.clear(); }

    size_t size() const { return entries_.size(); }
    /// How many layouts and pictures were made so far (to see that caching works).
    uint64_t layoutsMade() const { return layoutsMade_; }
    uint64_t rasterizations() const { return rasterizations_; }

  private:
    FontLibrary& fonts_;
    std::unordered_map<std::string, std::shared_ptr<RenderedText>> entries_;
    std::string keyScratch_;
    uint64_t frame_ = 0;
    uint64_t layoutsMade_ = 0;
    uint64_t rasterizations_ = 0;
};

}  // namespace eng
