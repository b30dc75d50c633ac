// The registry written out for tools.
#include "engine/data/component_schema.h"

#include <algorithm>
#include <vector>

#include "engine/core/callback_list.h"
#include "engine/core/registry.h"

namespace eng {

namespace {

// Writes the component registry out as one JSON text. ComponentSchemaJson collects and sorts the
// types, then DescribeType renders each with its fields and methods, taking a field's hints from
// DescribeHints. Component methods and object methods both pass through DescribeMethod, so the two
// lists share one shape. The registry is only read, and no state is kept between calls.
Json DescribeHints(const FieldHints& hints) {
    Json out = Json::object();
    if (hints.range) out["range"] = Json::array({hints.range->first, hints.range->second});
    if (!hints.values.empty()) out["values"] = hints.values;
    if (!hints.reference.empty()) out["path"] = hints.reference;
    if (!hints.component.empty()) out["component"] = hints.component;
    if (!hints.items.empty()) out["items"] = hints.items;
    return out;
}

Json DescribeMethod(std::string_view name, const std::vector<std::string>& kinds) {
    // A brace list of pairs that start with a string becomes a JSON object; a method without
    // parameters gets an empty "args" array.
    return {{"name", std::string(name)}, {"args", kinds}};
}

Json DescribeType(const ComponentType& type) {
    const Json defaults = type.Defaults();
    Json fields = Json::array();
    for (const FieldInfo& field : type.fields) {
        Json f = {{"name", field.name}, {"type", field.kind}};
        // A field missing from the defaults is written with null, so "default" is present for each
        // field, while "hints" is left out when empty.
        f["default"] = defaults.contains(field.name) ? defaults[field.name] : Json(nullptr);
        Json hints = DescribeHints(field.hints);
        if (!hints.empty()) f["hints"] = std::move(hints);
        fields.push_back(std::move(f));
    }
    Json methods = Json::array();
    for (const MethodInfo& method : type.methods)
        methods.push_back(DescribeMethod(method.name, method.parameterKinds));
    return {{"name", type.name},
            {"is", type.isNames},
            {"creatable", static_cast<bool>(type.create)},
            {"fields", std::move(fields)},
            {"methods", std::move(methods)}};
}

}  // namespace

std::string ComponentSchemaJson(const Registry& registry, int indent) {
    std::vector<const ComponentType*> types;
    for (const auto& type : registry.types()) types.push_back(type.get());
    // Sorts the collected pointers and not the registry, so the output doesn't depend on
    // registration order.
    std::sort(types.begin(), types.end(),
              [](const ComponentType* a, const ComponentType* b) { return a->name < b->name; });
    Json described = Json::array();
    for (const ComponentType* type : types) described.push_back(DescribeType(*type));
    Json aliases = Json::object();
    for (const auto& [oldName, current] : registry.aliases()) aliases[oldName] = current;
    Json objectMethods = Json::array();
    for (const gameobject_calls::Signature& method : gameobject_calls::Methods())
        objectMethods.push_back(DescribeMethod(method.name, method.parameterKinds));
    Json schema = {{"format", "pondra-schema/1"},
                   {"types", std::move(described)},
                   {"aliases", std::move(aliases)},
                   {"objectMethods", std::move(objectMethods)}};
    return schema.dump(indent);
}

}  // namespace eng
