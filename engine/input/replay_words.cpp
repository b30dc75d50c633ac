// Numbers, seconds and places in replay text.
#include "engine/input/replay_words.h"

#include <charconv>
#include <cmath>
#include <cstdio>

#include "engine/core/float_chars.h"

namespace eng::replay_text {

bool IsSpace(char c) {
    return c == ' ' || c == '\t' || c == '\r' || c == '\v' || c == '\f';
}

bool ParseFinite(std::string_view word, float& out) {
    float value = 0.0f;
    auto [end, ec] = FloatFromChars(word.data(), word.data() + word.size(), value);
    // The number must reach the end of the word, so "12px" is refused, as are infinity and NaN. On
    // failure `out` keeps its value.
    if (ec != std::errc() || end != word.data() + word.size() || !std::isfinite(value))
        return false;
    out = value;
    return true;
}

std::string FormatFloat(float value) {
    char buffer[32] = {};
    auto [end, ec] = FloatToChars(buffer, buffer + sizeof buffer, value);
    return ec == std::errc() ? std::string(buffer, end) : std::string("0");
}

int64_t SecondsToFrames(double seconds) {
    // Rounds to the nearest frame: 0.17 s is 10.2 and gives 10.
    return static_cast<int64_t>(std::llround(seconds * kFramesPerSecond));
}

std::string FormatSeconds(int64_t frames) {
    const double seconds = static_cast<double>(frames) / kFramesPerSecond;
    // Tries more decimals until the text reads back right. For 10 frames "0.2" gives 12, then
    // "0.17" gives 10 and is kept.
    for (int decimals = 1; decimals <= 9; ++decimals) {
        char buffer[64] = {};
        std::snprintf(buffer, sizeof buffer, "%.*f", decimals, seconds);
        std::string text(buffer);
        float back = 0.0f;
        if (ParseFinite(text, back) && SecondsToFrames(back) == frames) {
            while (text.size() > 1 && text.back() == '0') text.pop_back();
            // The point stops the loop above, so "10.0" becomes "10." and then "10", not "1".
            if (text.back() == '.') text.pop_back();
            return text;
        }
    }
    return std::to_string(seconds);
}

bool ParsePixelPoint(std::string_view word, Vec2& out) {
    size_t comma = word.find(',');
    if (comma == std::string_view::npos) return false;
    // A second comma fails in y. `out.x` may already be changed when y fails, so use `out` only on
    // true.
    return ParseFinite(word.substr(0, comma), out.x) && ParseFinite(word.substr(comma + 1), out.y);
}

}  // namespace eng::replay_text
