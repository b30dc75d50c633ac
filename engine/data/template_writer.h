// Writing a tree of objects back as a "pondra-scene/1" document, in the form the template
// builder reads: what was read comes back out, references as paths and callback lists with
// their arguments, so a tool can rewrite a template and the game can load it again.
#pragma once

#include <string>
#include <vector>

#include "engine/core/field_codec.h"
#include "engine/core/load_context.h"

namespace eng {

class World;
class GameObject;

/// The tree below `root` as a template document: every object with its name, tag, layer,
/// active flag and local pose, every registered component with its enabled flag and all
/// its fields. References become paths from the object that holds them; objects that came
/// from nested templates are written out in full.
Json WriteTemplate(const GameObject& root);

struct RoundTripReport {
    /// Errors building the document, or building what was written back.
    std::vector<LoadError> errors;
    /// "root/children/1 (Door): TweenObj.target differs", one line a difference.
    std::vector<std::string> differences;
    bool ok() const { return errors.empty() && differences.empty(); }
};

/// Writes the tree below `root` back, builds what was written (in `world`, as a prototype
/// that is destroyed again) and compares the two trees object by object and field by
/// field. Anything a write loses shows as a difference, or as an error when what was
/// written no longer loads.
RoundTripReport RoundTrip(World& world, const GameObject& root);

}  // namespace eng
