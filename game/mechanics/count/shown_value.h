// Where the counting components show a value: the fill of a ring or a bar (a sprite or an
// interface image), and a number in the level or on a screen.
#pragma once

#include <string>

#include "engine/core/game_object.h"
#include "engine/core/services.h"

namespace pondra {

/// The first component of `object` with a fill, or null.
eng::IFillTarget* FillOf(eng::GameObject* object);
/// Sets the fill of `object` when it has one.
void SetFill(eng::GameObject* object, float amount);
/// Shows `text` on the level text or interface text of `object`, when it has one.
void ShowText(eng::GameObject* object, const std::string& text);

}  // namespace pondra
