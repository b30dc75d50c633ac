// The component registry and the codecs that need no template.
#include "engine/core/registry.h"

#include <cmath>
#include <limits>

#include "engine/core/game_object.h"
#include "engine/core/object_path.h"

namespace eng {

// ----- ComponentType ----------------------------------------------------------------

const FieldInfo* ComponentType::FindField(std::string_view field) const {
    for (const auto& f : fields)
        if (f.name == field) return &f;
    return nullptr;
}

const MethodInfo* ComponentType::FindMethod(std::string_view method, size_t arity) const {
    // Name and argument count must both match, so methods may share a name if their arity differs.
    for (const auto& m : methods)
        if (m.name == method && m.arity() == arity) return &m;
    return nullptr;
}

bool ComponentType::HasMethodNamed(std::string_view method) const {
    for (const auto& m : methods)
        if (m.name == method) return true;
    return false;
}

bool ComponentType::Is(std::string_view typeName) const {
    for (const auto& n : isNames)
        if (n == typeName) return true;
    return false;
}

Json ComponentType::Defaults() const {
    Json out = Json::object();
    // A type without a factory cannot be instantiated, so it reports no defaults.
    if (!create) return out;
    auto instance = create();
    // The defaults are whatever a newly created instance holds, written by the same field writers
    // that handle live components.
    for (const auto& f : fields) out[f.name] = f.write(*instance);
    return out;
}

bool IsReservedFieldName(std::string_view name) {
    return name == "type" || name == "enabled";
}

void ReservedFieldName(const std::string& typeName, const std::string& field) {
    throw RegistryError(typeName + " cannot have a field \"" + field +
                        "\": a template uses that key for the component itself");
}

// ----- Registry ---------------------------------------------------------------------

Registry& Registry::Global() {
    // Built on first use, so code that registers types during static initialisation finds it
    // ready.
    static Registry registry;
    return registry;
}

ComponentType* Registry::FindMutable(std::string_view name) {
    auto it = byName_.find(std::string(name));
    return it == byName_.end() ? nullptr : it->second;
}

ComponentType& Registry::Add(std::unique_ptr<ComponentType> type) {
    // Taken before the move below, which leaves `type` null.
    ComponentType& ref = *type;
    // Both maps hold plain pointers, while types_ owns the objects. They stay valid when types_
    // grows, since only the owning pointers move.
    byName_[type->name] = type.get();
    byCpp_[type->cppType] = type.get();
    types_.push_back(std::move(type));
    return ref;
}

void Registry::NameTaken(const std::string& name, std::string_view holder,
                         std::string_view newcomer) {
    throw RegistryError("component name \"" + name + "\" is taken by " + std::string(holder) +
                        "; " + std::string(newcomer) + " cannot be registered under it");
}

void Registry::Alias(std::string oldName, std::string_view currentName) {
    ComponentType* t = FindMutable(currentName);
    // An unknown current name is ignored without an error, so the type has to be registered before
    // its aliases.
    if (!t) return;
    // Repeating an alias for the same type is allowed; only a name held by another type is
    // refused.
    if (ComponentType* holder = FindMutable(oldName); holder && holder != t) {
        // FindMutable also finds aliases, so this tells a type's real name from an old name that
        // merely leads to it.
        if (holder->name == oldName)
            throw RegistryError("\"" + oldName + "\" cannot become an old name of " +
                                std::string(currentName) + ": it is the name of " +
                                holder->cppName);
        throw RegistryError("old name \"" + oldName + "\" already stands for " + holder->name +
                            "; it cannot stand for " + std::string(currentName) + " too");
    }
    // The alias goes into the same map as real names, so Find needs no extra step for it.
    byName_[oldName] = t;
    // Stores the type's real name even if currentName was itself an alias. oldName is moved only
    // here, after its last other use.
    aliases_[std::move(oldName)] = t->name;
}

const ComponentType* Registry::Find(std::string_view name) const {
    auto it = byName_.find(std::string(name));
    return it == byName_.end() ? nullptr : it->second;
}

const ComponentType* Registry::Find(std::type_index cppType) const {
    auto it = byCpp_.find(cppType);
    return it == byCpp_.end() ? nullptr : it->second;
}

// ----- Codecs -----------------------------------------------------------------------

namespace codec {

std::string TypeOf(const Json& j) {
    switch (j.type()) {
        case Json::value_t::null:
            return "null";
        case Json::value_t::boolean:
            return "a bool";
        case Json::value_t::number_integer:
        case Json::value_t::number_unsigned:
            return "an integer";
        case Json::value_t::number_float:
            return "a number";
        case Json::value_t::string:
            return "a string";
        case Json::value_t::array:
            return "a list";
        case Json::value_t::object:
            return "an object";
        default:
            return "an unsupported value";
    }
}

bool ReadFloats(const Json& j, float* out, size_t n, size_t minimum, LoadContext& ctx,
                const char* kind) {
    // Between minimum and n entries are accepted. Slots past the end of the list are left alone,
    // so the caller fills in their defaults beforehand.
    if (!j.is_array() || j.size() < minimum || j.size() > n) {
        ctx.Error(std::string("expected ") + kind + ", found " + TypeOf(j));
        return false;
    }
    for (size_t i = 0; i < j.size(); ++i) {
        if (!j[i].is_number()) {
            ctx.Error(std::string("expected ") + kind + " of numbers", "/" + std::to_string(i));
            return false;
        }
        // Elements are stored as they are read, so after a failure `out` may hold the first few
        // new values.
        if (!ReadFloat(j[i], out[i], ctx, "/" + std::to_string(i))) return false;
    }
    return true;
}

bool ReadFloat(const Json& j, float& out, LoadContext& ctx, std::string_view subPointer) {
    if (!j.is_number()) {
        ctx.Error("expected a number, found " + TypeOf(j), subPointer);
        return false;
    }
    const double value = j.get<double>();
    // Checked as a double, because narrowing a value beyond the float range is undefined. 1e39 is
    // refused here, the float limit being about 3.4e38.
    if (!std::isfinite(value) || std::fabs(value) > std::numeric_limits<float>::max()) {
        ctx.Error("the number " + j.dump() + " is too large for this field", subPointer);
        return false;
    }
    out = static_cast<float>(value);
    return true;
}

bool ReadInteger(const Json& j, int64_t minimum, int64_t maximum, int64_t& out, LoadContext& ctx) {
    bool inRange = false;
    int64_t value = 0;
    // Tested first because the JSON library also counts unsigned values as integers, and one above
    // the int64 maximum would not survive being read as signed.
    if (j.is_number_unsigned()) {
        const uint64_t u = j.get<uint64_t>();
        inRange = u <= static_cast<uint64_t>(maximum);
        if (inRange) value = static_cast<int64_t>(u);
    } else if (j.is_number_integer()) {
        value = j.get<int64_t>();
        inRange = value >= minimum && value <= maximum;
    } else if (j.is_number_float()) {
        // Only a whole number counts, and only one an int64 can hold (the cast is
        // undefined beyond that).
        const double d = j.get<double>();
        // Written as a negated "less than" so that NaN fails too. 3.0 is accepted as 3, while 3.5
        // is refused.
        if (!(std::fabs(d) < 9.0e18) || d != std::trunc(d)) {
            ctx.Error("expected an integer, found " + j.dump());
            return false;
        }
        value = static_cast<int64_t>(d);
        inRange = value >= minimum && value <= maximum;
    } else {
        ctx.Error("expected an integer, found " + TypeOf(j));
        return false;
    }
    if (!inRange) {
        ctx.Error("the integer " + j.dump() + " is outside " + std::to_string(minimum) + ".." +
                  std::to_string(maximum));
        return false;
    }
    // Reached only on success, so a failed read leaves the caller's value as it was.
    out = value;
    return true;
}

Json WriteObjectPath(const GameObject* target, const WriteContext& ctx) {
    if (!target) return nullptr;
    if (!ctx.owner) {
        // From the root of its tree, which is the template root of a written template.
        const Transform* root = &target->transform();
        while (root->parent()) root = root->parent();
        // For an object B under A under the root, PathBetween gives "A/B" and the result is
        // "/A/B"; the root itself gives "." and becomes "/".
        const std::string path = PathBetween(root->gameObject(), *target);
        return path == "." ? Json("/") : Json("/" + path);
    }
    const std::string path = PathBetween(*ctx.owner, *target);
    // An empty path means the two objects share no ancestor, so no relative reference can be
    // written and null takes its place.
    return path.empty() ? Json(nullptr) : Json(path);
}

Json WriteComponentPath(const Component* target, bool firstOfFieldType, const WriteContext& ctx) {
    if (!target) return nullptr;
    Json path = WriteObjectPath(&target->gameObject(), ctx);
    // The type name is added only when the object path alone would not single out the component,
    // giving for example "../Door#Hinge". A null path stays null.
    if (path.is_string() && !firstOfFieldType && target->type())
        path = path.get<std::string>() + "#" + target->type()->name;
    return path;
}

void SplitRef(std::string_view text, std::string_view& path, std::string_view& typeName) {
    // Without a "#", the npos length makes the path the whole text and the type name empty.
    // "#Hinge" gives an empty path, which ResolvePath reads as the starting object. Both results
    // are views into `text`, which must outlive them.
    size_t hash = text.find('#');
    path = text.substr(0, hash);
    typeName = hash == std::string_view::npos ? std::string_view{} : text.substr(hash + 1);
}

}  // namespace codec

bool FieldCodec<Color>::Read(const Json& j, Color& out, LoadContext& ctx) {
    if (j.is_string()) {
        if (Color::FromHex(j.get<std::string>().c_str(), out)) return true;
        ctx.Error("bad colour \"" + j.get<std::string>() + "\" (use #rrggbb or #rrggbbaa)");
        return false;
    }
    // Alpha starts at 1, so a list of three numbers gives an opaque colour. Reading into a local
    // array also keeps `out` unchanged if a later element is bad.
    float f[4] = {1, 1, 1, 1};
    if (!codec::ReadFloats(j, f, 4, 3, ctx, "a colour \"#rrggbb\" or [r, g, b, a]")) return false;
    out = {f[0], f[1], f[2], f[3]};
    return true;
}

namespace args {
GameObject* AsObject(const Value& v) {
    // get() returns null for a destroyed target, so a stale handle yields null here, as does a
    // value holding neither kind of handle.
    if (auto* r = std::get_if<Ref<GameObject>>(&v)) return r->get();
    if (auto* c = std::get_if<Ref<Component>>(&v))
        return c->get() ? &c->get()->gameObject() : nullptr;
    return nullptr;
}
}  // namespace args

bool ArgCodec<GameObject*>::Parse(const Json& j, Value& out, LoadContext& ctx) {
    if (j.is_null()) {
        out = Ref<GameObject>();
        return true;
    }
    if (!j.is_string())
        return ctx.Error("expected an object path, found " + codec::TypeOf(j)), false;
    std::string path = j.get<std::string>();
    // Copied now because ctx.owner may point to another object by the time the callback runs.
    GameObject* owner = ctx.owner;
    // The tree may still be incomplete, so the lookup waits for RunDeferred. `out` is captured by
    // reference and must stay alive at the same address until then.
    ctx.Defer([&out, path, owner](LoadContext& c) {
        GameObject* target = c.ResolvePath(owner, path);
        // RunDeferred restores the pointer saved by Defer, so the error names the place of this
        // value. `out` then holds a null handle.
        if (!target) c.Error("no object at path \"" + path + "\"");
        out = Ref<GameObject>(target);
    });
    // Success here only means the value has the right form; a path that leads nowhere shows up
    // later, in the context's errors.
    return true;
}

}  // namespace eng
