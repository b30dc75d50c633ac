// Registration of the input module's component types.
#include "engine/input/input_components.h"

namespace eng {

void RegisterInputComponents() {}

}  // namespace eng
