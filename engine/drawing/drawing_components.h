// Registration of the drawing module's components.
#pragma once

namespace eng {
void RegisterDrawingComponents();
}
