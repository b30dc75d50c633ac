// The small pieces of replay text the reader, the writer and the gestures share: numbers,
// seconds as frames, pixel places.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "engine/core/math.h"

namespace eng::replay_text {

inline constexpr double kFramesPerSecond = 60.0;
/// Frames a drag, pinch or turn keeps still before its fingers lift (at most).
inline constexpr int64_t kSettleFrames = 10;

bool IsSpace(char c);
/// A finite number that is the whole word.
bool ParseFinite(std::string_view word, float& out);
/// The shortest text that reads back as the same float.
std::string FormatFloat(float value);
int64_t SecondsToFrames(double seconds);
/// The shortest decimal text of frames / 60 that reads back as the same frame count.
std::string FormatSeconds(int64_t frames);
/// "<x>,<y>": a pixel place.
bool ParsePixelPoint(std::string_view word, Vec2& out);

}  // namespace eng::replay_text
