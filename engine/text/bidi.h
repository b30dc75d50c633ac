// The visual order of a line that mixes directions: Arabic words run right to left while
// numbers and Latin words inside them keep reading left to right. A reduced form of the
// usual bidirectional rules, enough for interface strings (no embeddings or mirroring).
#pragma once

#include <cstddef>
#include <string_view>
#include <vector>

namespace eng {

enum class TextDirection { LeftToRight, RightToLeft };

/// Characters [begin, end) of the line, drawn in one direction.
struct DirectionRun {
    size_t begin = 0;
    size_t end = 0;
    bool rightToLeft = false;
    bool operator==(const DirectionRun&) const = default;
};

/// The runs of `line` from the left edge of the screen to the right.
std::vector<DirectionRun> VisualRuns(std::u32string_view line, TextDirection paragraph);

}  // namespace eng
