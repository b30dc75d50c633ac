// The cache of laid-out texts and their pictures.
#include "engine/text/text_cache.h"

#include <cstring>

#include "engine/text/font_library.h"
#include "engine/text/text_raster.h"

namespace eng {

// Finds laid-out texts by a key of style bytes and text, and rasterizes one only when its texture
// is asked for. Get stamps an entry with the current frame; EndFrame advances that frame and drops
// stale entries that nobody else holds. Entries point back to the font library and to the cache's
// counter, so drawing one for the first time needs both still alive.
const Texture* RenderedText::TextureFor(RenderBackend& backend) {
    if (texture_ && texture_->IsValid()) return texture_.get();
    texture_.reset();
    if (!fonts_ || layout_.runs.empty()) return nullptr;
    PixelImage image = RasterizeText(layout_, *fonts_);
    if (rasterizations_) ++*rasterizations_;
    if (image.empty()) return nullptr;
    texture_ = backend.CreateTexture(image);
    return texture_.get();
}

namespace {

template <typename T>
void AppendBytes(std::string& key, const T& value) {
    char bytes[sizeof(T)];
    std::memcpy(bytes, &value, sizeof(T));
    key.append(bytes, sizeof(T));
}

}  // namespace

std::shared_ptr<RenderedText> TextCache::Get(std::string_view text, const TextStyle& style,
                                             const SpriteAspect& spriteAspect) {
    keyScratch_.clear();
    AppendBytes(keyScratch_, static_cast<int>(style.face));
    AppendBytes(keyScratch_, style.pixelSize);
    AppendBytes(keyScratch_, style.boxWidth);
    AppendBytes(keyScratch_, style.boxHeight);
    AppendBytes(keyScratch_, static_cast<int>(style.align));
    AppendBytes(keyScratch_, style.lineSpacing);
    AppendBytes(keyScratch_, style.minPixelSize);
    keyScratch_.push_back(static_cast<char>((style.wrap ? 1 : 0) | (style.richText ? 2 : 0) |
                                            (style.bestFit ? 4 : 0)));
    // The text goes last: the fields before it have fixed sizes, so no separator is needed to keep
    // keys distinct.
    keyScratch_.append(text);

    if (auto it = entries_.find(keyScratch_); it != entries_.end()) {
        it->second->lastUsedFrame_ = frame_;
        return it->second;
    }
    auto entry = std::make_shared<RenderedText>();
    entry->layout_ = LayoutText(text, style, fonts_, spriteAspect);
    entry->fonts_ = &fonts_;
    entry->rasterizations_ = &rasterizations_;
    entry->lastUsedFrame_ = frame_;
    ++layoutsMade_;
    entries_.emplace(keyScratch_, entry);
    return entry;
}

void TextCache::EndFrame() {
    ++frame_;
    // The frame was already advanced, so an entry used in the frame just ended has an age of 1 and
    // survives even the short limit.
    const uint64_t keep = entries_.size() > kSoftLimit ? 1 : kKeepFrames;
    for (auto it = entries_.begin(); it != entries_.end();) {
        // An entry a component still holds stays: that component draws it every frame.
        bool held = it->second.use_count() > 1;
        if (!held && frame_ - it->second->lastUsedFrame_ > keep)
            it = entries_.erase(it);
        else
            ++it;
    }
}

}  // namespace eng
