// A marker component on emoji levels: it tags a level root and carries no behaviour.
#pragma once

#include "engine/core/component.h"

namespace pondra {

class AutoCreateEmojiPuzzle : public eng::Component {};

}  // namespace pondra
