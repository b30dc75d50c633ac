// The content checks of what templates name: texts, emoji and the scale of colliders.
#pragma once

namespace eng {

/// Adds to content validation: every text key a template uses is in en.json (and every key
/// of a translation too), every emoji it draws has a picture in the emoji font, and no
/// object with a collider on or below it has a scale of 0.
void RegisterTemplateContentChecks();

}  // namespace eng
