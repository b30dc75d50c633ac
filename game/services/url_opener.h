// Opening a link (store page, feedback mail, fan page) with the platform: only http, https
// and mailto links are passed on.
#pragma once

#include <string>
#include <string_view>

namespace pondra {

class IUrlOpener {
  public:
    virtual ~IUrlOpener() = default;
    /// Hands the link to the platform; false when it was refused or could not be passed on.
    virtual bool Open(const std::string& url) = 0;
};

/// A link the game may open: http://, https:// or mailto: with no spaces, quotes or
/// control characters.
bool IsOpenableUrl(std::string_view url);

#ifndef __EMSCRIPTEN__
/// The desktop: xdg-open started directly (no shell), the link as its one argument.
class DesktopUrlOpener final : public IUrlOpener {
  public:
    bool Open(const std::string& url) override;
};
#else
/// The browser: window.open in a new tab, without a way back to the game's page.
class BrowserUrlOpener final : public IUrlOpener {
  public:
    bool Open(const std::string& url) override;
};
#endif

/// Opens nothing, logs what it was asked.
class LoggingUrlOpener final : public IUrlOpener {
  public:
    bool Open(const std::string& url) override;
};

}  // namespace pondra
