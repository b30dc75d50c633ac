// One call that registers the component types of every engine module.
#pragma once

namespace eng {

void RegisterEngineComponents();
/// Adds the checks of engine file kinds (replays, characters, what templates name) to
/// content validation.
void RegisterEngineContentChecks();

}  // namespace eng
