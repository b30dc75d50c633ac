// Registration of the puzzle modes' components, one function a mode.
#pragma once

namespace pondra {

void RegisterEmojiModeComponents();     // the emoji mode
void RegisterQuestionModeComponents();  // the question (swipe-card) mode

/// All of the above.
void RegisterModeComponents();

}  // namespace pondra
