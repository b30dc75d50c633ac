// What the two hint screens share: the level is frozen while one is open, and taps reach
// it again a moment after the last one closes.
#pragma once

namespace eng {
class Component;
}

namespace pondra {

/// Seconds between a hint screen closing and the level taking taps again, so the closing
/// tap never lands in the level.
inline constexpr float kHintTapResumeDelay = 0.2f;

/// True while the hint screen or the out-of-hints screen is open.
bool IsHintScreenOpen();
/// Freezes the level and stops it taking taps.
void FreezeLevelForHint(eng::Component& screen);
/// Lets time run again and, `kHintTapResumeDelay` later, taps in — unless another hint screen
/// opened meanwhile (the video hint closes the offer and opens the hint at once).
void ResumeLevelAfterHint(eng::Component& screen);

}  // namespace pondra
