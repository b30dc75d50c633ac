// Out-of-line helpers of the engine's value types.
#include "engine/core/math.h"

#include <cstring>

namespace eng {

// Turns six or eight hex digits, with or without a leading "#", into a colour, and writes the
// result only once the whole text has proved valid.
bool Color::FromHex(const char* text, Color& out) {
    if (!text) return false;
    if (*text == '#') ++text;
    size_t len = std::strlen(text);
    if (len != 6 && len != 8) return false;
    uint32_t v = 0;
    for (size_t i = 0; i < len; ++i) {
        char ch = text[i];
        uint32_t d = 0;
        if (ch >= '0' && ch <= '9')
            d = static_cast<uint32_t>(ch - '0');
        else if (ch >= 'a' && ch <= 'f')
            d = static_cast<uint32_t>(ch - 'a' + 10);
        else if (ch >= 'A' && ch <= 'F')
            d = static_cast<uint32_t>(ch - 'A' + 10);
        else
            return false;
        // Each digit shifts the earlier ones up four bits, so the first pair ends up highest.
        v = (v << 4) | d;
    }
    // Six digits get an opaque alpha: ff8800 becomes ff8800ff.
    if (len == 6) v = (v << 8) | 0xffu;
    out = {static_cast<float>((v >> 24) & 0xff) / 255.0f,
           static_cast<float>((v >> 16) & 0xff) / 255.0f,
           static_cast<float>((v >> 8) & 0xff) / 255.0f, static_cast<float>(v & 0xff) / 255.0f};
    return true;
}

}  // namespace eng
