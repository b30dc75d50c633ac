// The path from one object to another, in the form references take in authored data.
#pragma once

#include <string>

namespace eng {

class GameObject;

/// The path that LoadContext::ResolvePath follows from `from` to `to`: up with ".." to the
/// nearest shared ancestor, then down by child names ("../Door", "Panel/Title"). "." for
/// the object itself; empty when the two share no ancestor.
std::string PathBetween(const GameObject& from, const GameObject& to);

}  // namespace eng
