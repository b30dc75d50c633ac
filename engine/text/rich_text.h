// The small markup texts may carry: inline pictures (<sprite name="coin">), colour spans
// (<color=#ff8800>...</color>) and line breaks (<br>). Anything else stays as written.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/math.h"

namespace eng {

/// A text as characters with their attributes; an inline picture is one U+FFFC character.
struct RichText {
    std::u32string chars;
    /// Per character: an index into `colors`, or -1 for the text's own colour.
    std::vector<int16_t> colorIndex;
    /// Per character: an index into `sprites` for a picture, else -1.
    std::vector<int16_t> spriteIndex;
    std::vector<Color> colors;
    std::vector<std::string> sprites;
};

/// With `markup` false the text is taken literally.
RichText ParseRichText(std::string_view text, bool markup);

}  // namespace eng
