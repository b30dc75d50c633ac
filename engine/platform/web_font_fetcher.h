// Fonts the web page does not carry in its first download: a face's file is fetched from the
// page's fonts/ folder into the in-memory file system the first time a text needs it.
#pragma once

#include <string>

#include "engine/text/font_library.h"

namespace eng {

#ifdef __EMSCRIPTEN__
class WebFontFetcher final : public FontFetcher {
  public:
    /// `urlFolder`: where the page serves the files ("fonts/"); `fileFolder`: where they land.
    WebFontFetcher(std::string urlFolder, std::string fileFolder);

    /// Every face file not packed with the page is served beside it.
    bool CanFetch(std::string_view) const override { return true; }
    void Fetch(std::string_view fileName,
               std::function<void(const std::string& path)> arrived) override;

  private:
    std::string urlFolder_;
    std::string fileFolder_;
};
#endif

}  // namespace eng
