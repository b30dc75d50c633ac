// Command-line option parsing.
#include "app/app_options.h"

#include <charconv>

namespace pondra_app {

namespace {
/// "<w>x<h>" with both sides in 64..8192.
bool ParseSize(const std::string& text, int& width, int& height) {
    // Splits at the first 'x', so "1280x720" gives 1280 and 720, while "640x" or "64x64x64" fails
    // because each number must fill its side completely. Both outputs may already be written when
    // the result is false.
    const size_t x = text.find('x');
    if (x == std::string::npos) return false;
    const char* end = text.data() + text.size();
    auto w = std::from_chars(text.data(), text.data() + x, width);
    auto h = std::from_chars(text.data() + x + 1, end, height);
    return w.ec == std::errc() && w.ptr == text.data() + x && h.ec == std::errc() && h.ptr == end &&
           width >= 64 && height >= 64 && width <= 8192 && height <= 8192;
}
}  // namespace

bool ParseAppOptions(const std::vector<std::string>& args, AppOptions& out,
                     std::vector<std::string>& rest, std::string& error) {
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        // Takes the word after the option, whatever it looks like, and moves the shared index past
        // it, so the outer loop does not read the value as an option.
        auto value = [&](std::string& into) {
            if (i + 1 >= args.size()) {
                error = a + " needs a value";
                return false;
            }
            into = args[++i];
            return true;
        };
        auto number = [&](auto& into) {
            std::string text;
            if (!value(text)) return false;
            // The end pointer must reach the end of the text, or "60fps" would pass as 60.
            auto r = std::from_chars(text.data(), text.data() + text.size(), into);
            if (r.ec != std::errc() || r.ptr != text.data() + text.size()) {
                error = a + " needs a number, got \"" + text + "\"";
                return false;
            }
            return true;
        };
        bool ok = true;
        if (a == "--level")
            ok = value(out.level);
        else if (a == "--lang")
            ok = value(out.lang);
        else if (a == "--store")
            ok = value(out.store);
        else if (a == "--content")
            ok = value(out.content);
        else if (a == "--scene")
            ok = value(out.scene);
        else if (a == "--replay")
            ok = value(out.replay);
        else if (a == "--screenshot")
            ok = value(out.screenshot);
        else if (a == "--frames")
            ok = number(out.frames);
        else if (a == "--seed") {
            // Read into a plain integer first, since from_chars cannot fill an optional. Being
            // unsigned, it refuses a minus sign.
            uint64_t s = 0;
            ok = number(s);
            out.seed = s;
        } else if (a == "--size") {
            std::string text;
            ok = value(text) && ParseSize(text, out.width, out.height);
            // A missing value has already set its own message, which is kept.
            if (!ok && error.empty())
                error = "--size needs <width>x<height> between 64 and 8192, got \"" + text + "\"";
        } else if (a == "--offscreen")
            out.offscreen = true;
        else if (a == "--watch")
            out.watch = true;
        else
            rest.push_back(a);
        if (!ok) return false;
    }
    // -1 is the default of a run that named no count, so it has to pass here; 0 does not.
    if (out.frames < -1 || out.frames == 0) {
        error = "--frames must be at least 1";
        return false;
    }
    // Checked after the loop, so --watch may stand before --level.
    if (out.watch && out.level.empty()) {
        error = "--watch needs the --level to watch";
        return false;
    }
    return true;
}

}  // namespace pondra_app
