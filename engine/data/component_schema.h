// The component registry as a document for tools: every registered type with its fields
// (kind, default and hints) and the methods callback lists may call, so that the level kit
// can refuse an unknown field or call before the game does.
#pragma once

#include <string>

namespace eng {

class Registry;

/// A "pondra-schema/1" JSON document, types sorted by name:
///   {"format": "pondra-schema/1",
///    "types": [{"name": "AudioSource", "is": ["AudioSource"], "creatable": true,
///               "fields": [{"name": "volume", "type": "float", "default": 1.0,
///                           "hints": {"range": [0, 1]}}, ...],
///               "methods": [{"name": "Play", "args": []}, ...]}, ...],
///    "aliases": {"Mask": "RectMask2D"},
///    "objectMethods": [{"name": "SetActive", "args": ["bool"]}, ...]}
/// Hints: "range" [min, max] of a number, "values" of an enum, "path": "object" or
/// "component" (with "component": the class it must be) for a reference, "items" the kind
/// of a list's items (with the hints of an item).
std::string ComponentSchemaJson(const Registry& registry, int indent = 2);

}  // namespace eng
