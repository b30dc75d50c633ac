// How each kind of component field is read from authored JSON, written back, and
// pointed into a clone. A module adds a field kind by specialising FieldCodec<T>.
//
// A codec has: kKind (a name for error messages and the validator), Read (false and an
// error in the context on bad data), Write (to JSON; a codec of references takes a
// WriteContext too, to write them as paths), and Remap (references into a clone). Equal
// values compare with ==, or with an optional Same(a, b, aToB) for what == cannot judge.
#pragma once

#include <cstdint>
#include <limits>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/core/enum_names.h"
#include "engine/core/game_object.h"
#include "engine/core/load_context.h"
#include "engine/core/math.h"
#include "engine/core/object.h"

namespace eng {

using Json = nlohmann::json;

template <typename T, typename Enable = void>
struct FieldCodec;  // no codec: the type cannot be a registered field

/// What writing a value needs besides the value: the object whose component holds it, so
/// that references are written as paths from there (null: from the root of their tree).
struct WriteContext {
    const GameObject* owner = nullptr;
};

namespace codec {
bool ReadFloats(const Json& j, float* out, size_t n, size_t minimum, LoadContext& ctx,
                const char* kind);
std::string TypeOf(const Json& j);
/// A JSON number as a float, refused (with an error at `subPointer`) when a float cannot
/// hold it: converting an out-of-range double is undefined, and 1e39 is no angle anyway.
bool ReadFloat(const Json& j, float& out, LoadContext& ctx, std::string_view subPointer = {});
/// A JSON integer (or a float with no fraction) within [minimum, maximum].
bool ReadInteger(const Json& j, int64_t minimum, int64_t maximum, int64_t& out, LoadContext& ctx);

/// Writes `v` with its codec, passing the context to codecs that take one.
template <typename T>
Json WriteValue(const T& v, const WriteContext& ctx) {
    if constexpr (requires { FieldCodec<T>::Write(v, ctx); })
        return FieldCodec<T>::Write(v, ctx);
    else
        return FieldCodec<T>::Write(v);
}

/// True when `b` holds what `a` holds, with `a`'s references taken through `aToB` (two
/// trees built from the same data).
template <typename T>
bool SameValue(const T& a, const T& b, const RemapTable& aToB) {
    if constexpr (requires { FieldCodec<T>::Same(a, b, aToB); }) {
        return FieldCodec<T>::Same(a, b, aToB);
    } else {
        T mapped = a;
        FieldCodec<T>::Remap(mapped, aToB);
        return mapped == b;
    }
}

/// A reference as a path from the context's owner; null when there is no target or no
/// path reaches it.
Json WriteObjectPath(const GameObject* target, const WriteContext& ctx);
/// The same for a component: its object's path, with "#TypeName" when the component is not
/// the first of the field's type there.
Json WriteComponentPath(const Component* target, bool firstOfFieldType, const WriteContext& ctx);
}  // namespace codec

template <>
struct FieldCodec<bool> {
    static constexpr const char* kKind = "bool";
    static bool Read(const Json& j, bool& out, LoadContext& ctx) {
        if (j.is_boolean())
            out = j.get<bool>();
        else if (j.is_number_integer() && (j.get<int64_t>() == 0 || j.get<int64_t>() == 1))
            out = j.get<int64_t>() == 1;
        else
            return ctx.Error("expected a bool, found " + codec::TypeOf(j)), false;
        return true;
    }
    static Json Write(const bool& v) { return v; }
    static void Remap(bool&, const RemapTable&) {}
};

template <typename T>
struct FieldCodec<T, std::enable_if_t<std::is_integral_v<T> && !std::is_same_v<T, bool>>> {
    static constexpr const char* kKind = "int";
    static bool Read(const Json& j, T& out, LoadContext& ctx) {
        constexpr int64_t kMin = static_cast<int64_t>(std::numeric_limits<T>::min());
        constexpr int64_t kMax = std::numeric_limits<T>::max() > INT64_MAX
                                     ? INT64_MAX
                                     : static_cast<int64_t>(std::numeric_limits<T>::max());
        int64_t value = 0;
        if (!codec::ReadInteger(j, kMin, kMax, value, ctx)) return false;
        out = static_cast<T>(value);
        return true;
    }
    static Json Write(const T& v) { return v; }
    static void Remap(T&, const RemapTable&) {}
};

template <typename T>
struct FieldCodec<T, std::enable_if_t<std::is_floating_point_v<T>>> {
    static constexpr const char* kKind = "float";
    static bool Read(const Json& j, T& out, LoadContext& ctx) {
        if constexpr (std::is_same_v<T, float>) {
            return codec::ReadFloat(j, out, ctx);
        } else {
            if (!j.is_number())
                return ctx.Error("expected a number, found " + codec::TypeOf(j)), false;
            out = static_cast<T>(j.get<double>());
            return true;
        }
    }
    static Json Write(const T& v) { return v; }
    static void Remap(T&, const RemapTable&) {}
};

template <>
struct FieldCodec<std::string> {
    static constexpr const char* kKind = "string";
    static bool Read(const Json& j, std::string& out, LoadContext& ctx) {
        if (!j.is_string()) return ctx.Error("expected a string, found " + codec::TypeOf(j)), false;
        out = j.get<std::string>();
        return true;
    }
    static Json Write(const std::string& v) { return v; }
    static void Remap(std::string&, const RemapTable&) {}
};

template <>
struct FieldCodec<Vec2> {
    static constexpr const char* kKind = "vec2";
    static bool Read(const Json& j, Vec2& out, LoadContext& ctx) {
        float f[2] = {0, 0};
        if (!codec::ReadFloats(j, f, 2, 2, ctx, "[x, y]")) return false;
        out = {f[0], f[1]};
        return true;
    }
    static Json Write(const Vec2& v) { return Json::array({v.x, v.y}); }
    static void Remap(Vec2&, const RemapTable&) {}
};

template <>
struct FieldCodec<Vec3> {
    static constexpr const char* kKind = "vec3";
    static bool Read(const Json& j, Vec3& out, LoadContext& ctx) {
        float f[3] = {0, 0, 0};
        if (!codec::ReadFloats(j, f, 3, 2, ctx, "[x, y] or [x, y, z]")) return false;
        out = {f[0], f[1], f[2]};
        return true;
    }
    static Json Write(const Vec3& v) { return Json::array({v.x, v.y, v.z}); }
    static void Remap(Vec3&, const RemapTable&) {}
};

/// A colour is "#rrggbb", "#rrggbbaa" or [r, g, b(, a)] in 0..1.
template <>
struct FieldCodec<Color> {
    static constexpr const char* kKind = "color";
    static bool Read(const Json& j, Color& out, LoadContext& ctx);
    static Json Write(const Color& v) { return Json::array({v.r, v.g, v.b, v.a}); }
    static void Remap(Color&, const RemapTable&) {}
};

template <NamedEnum E>
struct FieldCodec<E> {
    static constexpr const char* kKind = "enum";
    static bool Read(const Json& j, E& out, LoadContext& ctx) {
        if (j.is_string()) {
            if (EnumFromName(j.get<std::string>(), out)) return true;
            std::string names;
            for (auto n : EnumNames<E>::kNames)
                names += (names.empty() ? "" : ", ") + std::string(n);
            return ctx.Error("unknown value \"" + j.get<std::string>() + "\" (one of " + names +
                             ")"),
                   false;
        }
        if (j.is_number_integer()) {
            auto v = j.get<int64_t>();
            if (v >= 0 && static_cast<size_t>(v) < EnumNames<E>::kNames.size()) {
                out = static_cast<E>(v);
                return true;
            }
            return ctx.Error("enum value " + std::to_string(v) + " out of range"), false;
        }
        return ctx.Error("expected an enum name, found " + codec::TypeOf(j)), false;
    }
    static Json Write(const E& v) { return std::string(EnumName(v)); }
    static void Remap(E&, const RemapTable&) {}
};

namespace codec {
/// Finds the component of C++ type T on `object`; with a "#TypeName" suffix in the path,
/// the first component whose registered type is or derives from that name.
template <typename T>
T* FindComponent(GameObject* object, std::string_view typeName) {
    if (!object) return nullptr;
    if (typeName.empty()) return object->GetComponent<T>();
    return dynamic_cast<T*>(object->GetComponentByTypeName(typeName));
}
void SplitRef(std::string_view text, std::string_view& path, std::string_view& typeName);
}  // namespace codec

/// A reference to an object of the same template: a path string (see LoadContext::ResolvePath)
/// or null.
template <>
struct FieldCodec<Ref<GameObject>> {
    static constexpr const char* kKind = "object";
    static bool Read(const Json& j, Ref<GameObject>& out, LoadContext& ctx) {
        if (j.is_null()) return out.Reset(), true;
        if (!j.is_string())
            return ctx.Error("expected an object path, found " + codec::TypeOf(j)), false;
        std::string path = j.get<std::string>();
        GameObject* owner = ctx.owner;
        ctx.Defer([&out, path, owner](LoadContext& c) {
            GameObject* target = c.ResolvePath(owner, path);
            if (!target) c.Error("no object at path \"" + path + "\"");
            out = target;
        });
        return true;
    }
    static Json Write(const Ref<GameObject>& v, const WriteContext& ctx) {
        return codec::WriteObjectPath(v.get(), ctx);
    }
    static void Remap(Ref<GameObject>& v, const RemapTable& t) {
        // A dead reference stays dead: its old address may belong to a new object by now.
        if (auto it = t.find(v.get()); it != t.end()) v = static_cast<GameObject*>(it->second);
    }
};

/// A reference to a component: "path" (the first component of the field's type there)
/// or "path#TypeName".
template <typename T>
struct FieldCodec<Ref<T>, std::enable_if_t<std::is_base_of_v<Component, T>>> {
    static constexpr const char* kKind = "component";
    static bool Read(const Json& j, Ref<T>& out, LoadContext& ctx) {
        if (j.is_null()) return out.Reset(), true;
        if (!j.is_string())
            return ctx.Error("expected a component path, found " + codec::TypeOf(j)), false;
        std::string text = j.get<std::string>();
        GameObject* owner = ctx.owner;
        ctx.Defer([&out, text, owner](LoadContext& c) {
            std::string_view path, typeName;
            codec::SplitRef(text, path, typeName);
            GameObject* target = c.ResolvePath(owner, path);
            if (!target) return c.Error("no object at path \"" + std::string(path) + "\"");
            T* comp = codec::FindComponent<T>(target, typeName);
            if (!comp)
                return c.Error("object \"" + std::string(path) + "\" has no matching component");
            out = comp;
        });
        return true;
    }
    static Json Write(const Ref<T>& v, const WriteContext& ctx) {
        const T* target = v.get();
        const bool first = target && target->gameObject().template GetComponent<T>() == target;
        return codec::WriteComponentPath(target, first, ctx);
    }
    static void Remap(Ref<T>& v, const RemapTable& t) {
        if (auto it = t.find(v.get()); it != t.end()) v = dynamic_cast<T*>(it->second);
    }
};

template <typename T>
struct FieldCodec<std::vector<T>, std::void_t<decltype(FieldCodec<T>::kKind)>> {
    static constexpr const char* kKind = "list";
    static bool Read(const Json& j, std::vector<T>& out, LoadContext& ctx) {
        if (!j.is_array()) return ctx.Error("expected a list, found " + codec::TypeOf(j)), false;
        out.clear();
        out.resize(j.size());  // sized first: deferred references point into stable storage
        bool ok = true;
        for (size_t i = 0; i < j.size(); ++i) {
            LoadContext::Scope s(ctx, i);
            ok = FieldCodec<T>::Read(j[i], out[i], ctx) && ok;
        }
        return ok;
    }
    static Json Write(const std::vector<T>& v, const WriteContext& ctx) {
        Json a = Json::array();
        for (const auto& e : v) a.push_back(codec::WriteValue(e, ctx));
        return a;
    }
    static void Remap(std::vector<T>& v, const RemapTable& t) {
        for (auto& e : v) FieldCodec<T>::Remap(e, t);
    }
    static bool Same(const std::vector<T>& a, const std::vector<T>& b, const RemapTable& t) {
        if (a.size() != b.size()) return false;
        for (size_t i = 0; i < a.size(); ++i)
            if (!codec::SameValue(a[i], b[i], t)) return false;
        return true;
    }
};

template <typename T>
concept FieldType = requires {
    FieldCodec<T>::kKind;
};

}  // namespace eng
