// Registration of the slicing module's components.
#pragma once

namespace eng {
void RegisterSlicingComponents();
}
