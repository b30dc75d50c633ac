// Registration of the text module's component types.
#pragma once

namespace eng {

/// Registers TextMesh with its fields and defaults (idempotent).
void RegisterTextComponents();

}  // namespace eng
