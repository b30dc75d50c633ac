// Registration of the puzzle mechanics' and the puzzle modes' components, one function a family.
#pragma once

namespace pondra {

void RegisterDragComponents();          // drag-and-drop placement
void RegisterTapComponents();           // tap interactions
void RegisterConnectComponents();       // connect the points
void RegisterEmojiModeComponents();     // the emoji mode
void RegisterQuestionModeComponents();  // the question (swipe-card) mode

/// All of the above.
void RegisterMechanicsComponents();

}  // namespace pondra
