// Registration of the input module's component types.
#pragma once

namespace eng {

/// Registers the input module's component types (idempotent). Input has none of its own
/// today — components read Input::Of and receive pointer messages — but the call keeps
/// start-up the same for every module.
void RegisterInputComponents();

}  // namespace eng
