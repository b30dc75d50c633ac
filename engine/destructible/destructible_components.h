// Registration of the destructible-sprite module's components.
#pragma once

namespace eng {
void RegisterDestructibleComponents();
}
