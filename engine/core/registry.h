// The component registry: each component type is declared once, with its fields (read
// from templates, written back, copied into clones) and the methods that callback lists may
// call. Its name is its class's. The template loader and writer, the validator, callback
// lists and the schema for tools all read this one registry.
//
//   class Door : public eng::Component {
//   public:
//       float speed = 2.0f;
//       void Open(float delay);
//       static void Reflect(eng::TypeBuilder<Door>& t) {
//           t.Field("speed", &Door::speed).Range(0, 10).Method("Open", &Door::Open);
//       }
//   };
//   eng::Registry::Global().Register<Door>();   // registered as "Door"
//
// A base class makes Reflect a template so that derived types inherit its fields:
//   template <class T> static void Reflect(eng::TypeBuilder<T>& t) { t.Is("IGame"); ... }
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "engine/core/field_codec.h"
#include "engine/core/type_name.h"
#include "engine/core/value.h"

namespace eng {

/// What a tool needs to know of a field beyond its kind (see component_schema.h).
struct FieldHints {
    /// The numbers that make sense, both ends included.
    std::optional<std::pair<double, double>> range;
    /// The names an enum takes, in order.
    std::vector<std::string> values;
    /// "object" or "component" for a reference, written as a path in the data.
    std::string reference;
    /// The class a component reference must be.
    std::string component;
    /// For a list: the kind of its items (the hints above are then about an item).
    std::string items;
};

struct FieldInfo {
    std::string name;
    std::string kind;
    /// The value names a text of the localisation table ("/Common/LevelText"), which the
    /// content check looks up.
    bool textKey = false;
    FieldHints hints;
    std::function<bool(Component&, const Json&, LoadContext&)> read;
    /// References come out as paths from the component's object.
    std::function<Json(const Component&)> write;
    std::function<void(Component& dst, const Component& src)> copy;
    std::function<void(Component&, const RemapTable&)> remap;
    /// True when `b`'s value is `a`'s, `a`'s references taken through `aToB`.
    std::function<bool(const Component& a, const Component& b, const RemapTable& aToB)> same;
};

struct MethodInfo {
    std::string name;
    std::vector<std::string> parameterKinds;
    /// Reads the JSON argument list into values (references are resolved later).
    std::function<bool(const Json& args, std::vector<Value>& out, LoadContext&)> parseArgs;
    std::function<void(Component&, const std::vector<Value>&)> invoke;
    size_t arity() const { return parameterKinds.size(); }
};

struct ComponentType {
    std::string name;
    std::type_index cppType = std::type_index(typeid(void));
    std::string cppName;               // "pondra::TapCookie", for messages
    std::vector<std::string> isNames;  // its own name and the names of its bases
    std::function<std::unique_ptr<Component>()> create;
    /// The contact messages its class overrides: physics delivers only those.
    ContactMessages contactMessages = kAllContactMessages;
    /// Which of FixedUpdate, Update and LateUpdate its class overrides (Component::FrameHook).
    uint8_t frameHooks = Component::kAllFrameHooks;
    std::vector<FieldInfo> fields;
    std::vector<MethodInfo> methods;

    const FieldInfo* FindField(std::string_view field) const;
    /// The method of that name taking `arity` arguments (methods may be overloaded by count).
    const MethodInfo* FindMethod(std::string_view method, size_t arity) const;
    bool HasMethodNamed(std::string_view method) const;
    bool Is(std::string_view typeName) const;
    /// The default value of every field, as JSON (from a freshly made instance).
    Json Defaults() const;
};

namespace codec {
template <typename M>
struct HintsOf {
    static void Fill(FieldHints&) {}
};
template <NamedEnum E>
struct HintsOf<E> {
    static void Fill(FieldHints& h) {
        for (auto name : EnumNames<E>::kNames) h.values.emplace_back(name);
    }
};
template <>
struct HintsOf<Ref<GameObject>> {
    static void Fill(FieldHints& h) { h.reference = "object"; }
};
template <typename T>
requires std::is_base_of_v<Component, T>
struct HintsOf<Ref<T>> {
    static void Fill(FieldHints& h) {
        h.reference = "component";
        h.component = std::string(ClassName<T>());
    }
};
template <typename T>
struct HintsOf<std::vector<T>> {
    static void Fill(FieldHints& h) {
        h.items = FieldCodec<T>::kKind;
        HintsOf<T>::Fill(h);
    }
};
}  // namespace codec

// ----- Method arguments -------------------------------------------------------------

template <typename T, typename Enable = void>
struct ArgCodec;

namespace args {
GameObject* AsObject(const Value& v);
}  // namespace args

template <typename T>
struct ArgCodec<T, std::enable_if_t<std::is_arithmetic_v<T> || std::is_same_v<T, std::string> ||
                                    std::is_same_v<T, Vec2> || std::is_same_v<T, Vec3> ||
                                    std::is_same_v<T, Color> || NamedEnum<T>>> {
    static constexpr const char* kKind = FieldCodec<T>::kKind;
    static bool Parse(const Json& j, Value& out, LoadContext& ctx) {
        T v{};
        if (!FieldCodec<T>::Read(j, v, ctx)) return false;
        if constexpr (std::is_same_v<T, bool>)
            out = v;
        else if constexpr (std::is_integral_v<T> || std::is_enum_v<T>)
            out = static_cast<int>(v);
        else if constexpr (std::is_floating_point_v<T>)
            out = static_cast<float>(v);
        else
            out = v;
        return true;
    }
    static T Get(const Value& v) {
        if constexpr (std::is_same_v<T, bool>)
            return std::get<bool>(v);
        else if constexpr (std::is_integral_v<T> || std::is_enum_v<T>)
            return static_cast<T>(std::get<int>(v));
        else if constexpr (std::is_floating_point_v<T>)
            return static_cast<T>(std::get<float>(v));
        else
            return std::get<T>(v);
    }
};

template <>
struct ArgCodec<GameObject*> {
    static constexpr const char* kKind = "object";
    static bool Parse(const Json& j, Value& out, LoadContext& ctx);
    static GameObject* Get(const Value& v) { return args::AsObject(v); }
};

template <typename T>
struct ArgCodec<T*, std::enable_if_t<std::is_base_of_v<Component, T>>> {
    static constexpr const char* kKind = "component";
    static bool Parse(const Json& j, Value& out, LoadContext& ctx) {
        if (!ArgCodec<GameObject*>::Parse(j, out, ctx)) return false;
        // The object is resolved by a deferred step; this one runs after it.
        ctx.Defer([&out](LoadContext& c) {
            GameObject* go = args::AsObject(out);
            T* comp = go ? go->GetComponent<T>() : nullptr;
            if (go && !comp)
                c.Error("argument object \"" + go->name() + "\" has no matching component");
            out = Ref<Component>(comp);
        });
        return true;
    }
    static T* Get(const Value& v) {
        if (auto* r = std::get_if<Ref<Component>>(&v)) return dynamic_cast<T*>(r->get());
        return nullptr;
    }
};

template <typename T>
using ArgOf = std::remove_cvref_t<T>;

// ----- Builder --------------------------------------------------------------------

/// "type" and "enabled": keys of a component in a template, so never the name of a field.
bool IsReservedFieldName(std::string_view name);
[[noreturn]] void ReservedFieldName(const std::string& typeName, const std::string& field);

template <typename T>
class TypeBuilder {
  public:
    explicit TypeBuilder(ComponentType& type) : type_(type) {}

    /// Marks the type as also being `baseName` (for "call": "IGame.OnFinish" and lookups).
    TypeBuilder& Is(std::string baseName) {
        type_.isNames.push_back(std::move(baseName));
        return *this;
    }

    template <typename M, typename B>
    requires std::is_base_of_v<B, T> && FieldType<M> TypeBuilder& Field(std::string name,
                                                                        M B::*member) {
        for (auto& f : type_.fields)
            if (f.name == name) return *this;  // a derived Reflect may repeat its base's
        if (IsReservedFieldName(name)) ReservedFieldName(type_.name, name);
        FieldInfo f;
        f.name = std::move(name);
        f.kind = FieldCodec<M>::kKind;
        codec::HintsOf<M>::Fill(f.hints);
        f.read = [member](Component& c, const Json& j, LoadContext& ctx) {
            return FieldCodec<M>::Read(j, static_cast<T&>(c).*member, ctx);
        };
        f.write = [member](const Component& c) {
            return codec::WriteValue(static_cast<const T&>(c).*member, WriteContext{c.owner()});
        };
        f.same = [member](const Component& a, const Component& b, const RemapTable& t) {
            return codec::SameValue(static_cast<const T&>(a).*member,
                                    static_cast<const T&>(b).*member, t);
        };
        f.copy = [member](Component& dst, const Component& src) {
            static_cast<T&>(dst).*member = static_cast<const T&>(src).*member;
        };
        f.remap = [member](Component& c, const RemapTable& t) {
            FieldCodec<M>::Remap(static_cast<T&>(c).*member, t);
        };
        type_.fields.push_back(std::move(f));
        return *this;
    }

    /// Marks the field `name`, declared before, as holding a localisation key.
    TypeBuilder& TextKey(std::string_view name) {
        for (auto& f : type_.fields)
            if (f.name == name) f.textKey = true;
        return *this;
    }

    /// The numbers that make sense for the field declared last (a hint for tools; the
    /// loader does not enforce it).
    TypeBuilder& Range(double min, double max) {
        if (!type_.fields.empty()) type_.fields.back().hints.range = std::make_pair(min, max);
        return *this;
    }

    template <typename R, typename B, typename... A>
    requires std::is_base_of_v<B, T> TypeBuilder& Method(std::string name, R (B::*fn)(A...)) {
        MethodInfo m;
        m.name = std::move(name);
        m.parameterKinds = {ArgCodec<ArgOf<A>>::kKind...};
        m.parseArgs = [](const Json& args, std::vector<Value>& out, LoadContext& ctx) {
            out.assign(sizeof...(A), Value{});
            if (sizeof...(A) == 0) return true;
            size_t i = 0;
            bool ok = true;
            ((ok = ParseOne<ArgOf<A>>(args, out, i++, ctx) && ok), ...);
            return ok;
        };
        m.invoke = [fn](Component& c, const std::vector<Value>& v) {
            Call(static_cast<T&>(c), fn, v, std::index_sequence_for<A...>{});
        };
        for (auto& existing : type_.methods)
            if (existing.name == m.name && existing.arity() == m.arity()) {
                existing = std::move(m);
                return *this;
            }
        type_.methods.push_back(std::move(m));
        return *this;
    }

  private:
    template <typename P>
    static bool ParseOne(const Json& args, std::vector<Value>& out, size_t i, LoadContext& ctx) {
        LoadContext::Scope s(ctx, i);
        return ArgCodec<P>::Parse(args[i], out[i], ctx);
    }
    template <typename R, typename B, typename... A, size_t... I>
    static void Call(T& obj, R (B::*fn)(A...), const std::vector<Value>& v,
                     std::index_sequence<I...>) {
        (obj.*fn)(ArgCodec<ArgOf<A>>::Get(v[I])...);
    }

    ComponentType& type_;
};

// ----- Registry -------------------------------------------------------------------

template <typename T>
concept Reflectable = requires(TypeBuilder<T>& b) {
    T::Reflect(b);
};

class Registry {
  public:
    /// The one registry of the process (the engine's and the game's types register here).
    static Registry& Global();

    /// Registers T under its class name ("TapCookie" for pondra::TapCookie). Registering
    /// the same type again returns it; another type under a taken name throws RegistryError.
    template <typename T>
    requires std::is_base_of_v<Component, T> ComponentType& Register() {
        return RegisterAs<T>(std::string(ClassName<T>()));
    }
    /// Registers T under `name`: for a stand-in that takes another type's place in data
    /// (tests), where the class cannot carry the name itself.
    template <typename T>
    requires std::is_base_of_v<Component, T> ComponentType& RegisterAs(std::string name) {
        const std::type_index cppType(typeid(T));
        const std::string_view cppName = QualifiedClassName<T>();
        if (auto* existing = FindMutable(name)) {
            if (existing->cppType == cppType) return *existing;
            NameTaken(name, existing->cppName, cppName);
        }
        auto type = std::make_unique<ComponentType>();
        type->name = name;
        type->cppType = cppType;
        type->cppName = std::string(cppName);
        type->isNames.push_back(name);
        type->contactMessages = ContactMessagesOf<T>();
        type->frameHooks = Component::FrameHooksOf<T>();
        if constexpr (std::is_default_constructible_v<T> && !std::is_abstract_v<T>)
            type->create = [] { return std::unique_ptr<Component>(new T()); };
        TypeBuilder<T> builder(*type);
        if constexpr (Reflectable<T>) T::Reflect(builder);
        builder.Method("SetEnabled", &Component::SetEnabled);
        return Add(std::move(type));
    }
    /// An old name kept working for data written before a rename. An old name that a type
    /// carries as its own throws RegistryError.
    void Alias(std::string oldName, std::string_view currentName);

    const ComponentType* Find(std::string_view name) const;
    const ComponentType* Find(std::type_index cppType) const;
    const std::vector<std::unique_ptr<ComponentType>>& types() const { return types_; }
    /// Old name → the name of the type it stands for.
    const std::map<std::string, std::string>& aliases() const { return aliases_; }

  private:
    ComponentType* FindMutable(std::string_view name);
    ComponentType& Add(std::unique_ptr<ComponentType> type);
    [[noreturn]] static void NameTaken(const std::string& name, std::string_view holder,
                                       std::string_view newcomer);

    std::vector<std::unique_ptr<ComponentType>> types_;
    std::unordered_map<std::string, ComponentType*> byName_;
    std::unordered_map<std::type_index, ComponentType*> byCpp_;
    std::map<std::string, std::string> aliases_;
};

/// A start-up fault in the registry: two types under one name.
class RegistryError : public std::logic_error {
  public:
    using std::logic_error::logic_error;
};

}  // namespace eng
