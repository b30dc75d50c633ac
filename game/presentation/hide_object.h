// A marker with no behaviour: a tap-to-move level finishes at once when the tapped object
// carries it, instead of picking the object up.
#pragma once

#include "engine/core/component.h"

namespace pondra {

class HideObject : public eng::Component {};

}  // namespace pondra
