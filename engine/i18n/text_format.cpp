// Filling the numbered places of a text.
#include "engine/i18n/text_format.h"

namespace eng {

// Copies the text in one pass from left to right, filling places and halving doubled braces;
// inserted arguments are not scanned again, so "{1}" inside one stays as it is.
std::string FormatText(std::string_view text, std::span<const std::string> args) {
    std::string out;
    out.reserve(text.size());
    for (size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if ((c == '{' || c == '}') && i + 1 < text.size() && text[i + 1] == c) {
            out += c;
            ++i;
            continue;
        }
        if (c == '{') {
            size_t end = i + 1;
            size_t index = 0;
            // Nine digits at most, so index cannot overflow; a tenth fails the '}' test below.
            while (end < text.size() && text[end] >= '0' && text[end] <= '9' && end - i <= 9) {
                index = index * 10 + static_cast<size_t>(text[end] - '0');
                ++end;
            }
            if (end > i + 1 && end < text.size() && text[end] == '}' && index < args.size()) {
                out += args[index];
                i = end;
                continue;
            }
        }
        out += c;
    }
    return out;
}

}  // namespace eng
