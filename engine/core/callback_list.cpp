// Reading, cloning and invoking callback lists.
#include "engine/core/callback_list.h"

#include "engine/core/log.h"
#include "engine/core/registry.h"
#include "engine/core/world.h"

namespace eng {

// Loads lists of "Type.Method" actions from JSON, runs them, writes them back, and compares or
// retargets them when objects are cloned. Read checks each action and parses its arguments up
// front, but leaves finding the target to a deferred step. Invoke then runs the actions in order,
// followed by the listeners added in code; an action that cannot run is logged and skipped without
// stopping the rest. A null type marks a call on the GameObject itself, handled by name in
// gameobject_calls, while other actions go through the registered component method.
void CallbackList::Invoke() const {
    // Copies: an action may add listeners or change this list while it runs.
    auto actionsCopy = actions;
    for (const auto& a : actionsCopy) {
        GameObject* target = a.target.get();
        if (!target) {
            LogWarning("callback ", a.call, ": target is gone");
            continue;
        }
        if (!a.type) {
            gameobject_calls::Invoke(*target, a);
            continue;
        }
        // The component is looked up on each call, not stored, so the action works on whichever
        // component of that type the target has now.
        Component* comp = target->GetComponentByTypeName(a.type->name);
        if (!comp) {
            LogWarning("callback ", a.call, ": \"", target->name(), "\" has no ", a.type->name);
            continue;
        }
        a.method->invoke(*comp, a.args);
    }
    // Copied only after the actions have run, so a listener added by an action is called in this
    // same Invoke, while one added by a listener waits for the next.
    auto listenersCopy = listeners_;
    for (const auto& l : listenersCopy) l();
}

namespace gameobject_calls {
// Read accepts only what this table lists. A new entry also needs a branch in Invoke below, or it
// would load and then do nothing, and any arguments need parsing in Read.
const std::vector<Signature>& Methods() {
    static const std::vector<Signature> methods = {{"SetActive", {"bool"}}, {"Destroy", {}}};
    return methods;
}
bool Exists(std::string_view method, size_t arity) {
    for (const Signature& m : Methods())
        if (m.name == method && m.parameterKinds.size() == arity) return true;
    return false;
}
void Invoke(GameObject& target, const CallbackAction& action) {
    std::string_view m = action.call;
    // For "GameObject.SetActive" the dot is at index 10, so 11 characters go and "SetActive"
    // remains. Without a dot, npos + 1 wraps to 0 and the whole name is kept.
    m.remove_prefix(m.find('.') + 1);
    if (m == "SetActive")
        target.SetActive(std::get<bool>(action.args.at(0)));
    else if (m == "Destroy")
        target.world().Destroy(&target);
}
}  // namespace gameobject_calls

// Problems are reported and reading goes on with the next entry, so one load shows the errors of
// the whole list; a rejected entry keeps its place in out.actions.
bool FieldCodec<CallbackList>::Read(const Json& j, CallbackList& out, LoadContext& ctx) {
    if (!j.is_array())
        return ctx.Error("expected a list of actions, found " + codec::TypeOf(j)), false;
    out.actions.clear();
    // Sized once, before the loop: the deferred steps below hold references to these elements, and
    // growing or shrinking the vector before they run would leave them dangling.
    out.actions.resize(j.size());
    bool ok = true;
    for (size_t i = 0; i < j.size(); ++i) {
        LoadContext::Scope s(ctx, i);
        const Json& a = j[i];
        CallbackAction& action = out.actions[i];
        if (!a.is_object()) {
            ctx.Error("expected an action object");
            ok = false;
            continue;
        }
        for (auto it = a.begin(); it != a.end(); ++it)
            if (it.key() != "target" && it.key() != "call" && it.key() != "args") {
                ctx.Error("unknown key \"" + it.key() + "\" in an action", "/" + it.key());
                ok = false;
            }
        if (!a.contains("call") || !a["call"].is_string()) {
            ctx.Error("an action needs \"call\": \"Type.Method\"");
            ok = false;
            continue;
        }
        action.call = a["call"].get<std::string>();
        // The first dot splits the name: "Door.Open" has it at 4, giving "Door" and "Open". A
        // missing, leading or trailing dot would leave one part empty or absent and is refused.
        size_t dot = action.call.find('.');
        if (dot == std::string::npos || dot == 0 || dot + 1 == action.call.size()) {
            ctx.Error("\"call\" must be \"Type.Method\", got \"" + action.call + "\"", "/call");
            ok = false;
            continue;
        }
        std::string typeName = action.call.substr(0, dot), methodName = action.call.substr(dot + 1);
        static const Json kNoArgs = Json::array();
        // Missing "args" count as an empty list, so the entry matches only methods that take no
        // arguments.
        const Json& argsJson = a.contains("args") ? a["args"] : kNoArgs;
        if (!argsJson.is_array()) {
            ctx.Error("\"args\" must be a list", "/args");
            ok = false;
            continue;
        }
        if (typeName == "GameObject") {
            if (!gameobject_calls::Exists(methodName, argsJson.size())) {
                ctx.Error("GameObject has no method " + methodName + " taking " +
                              std::to_string(argsJson.size()) + " argument(s)",
                          "/call");
                ok = false;
                continue;
            }
            // action.type stays null on this path, which is how Invoke recognises a GameObject
            // call. Exists has already matched the count, so SetActive has exactly one argument to
            // read.
            action.args.assign(argsJson.size(), Value{});
            if (methodName == "SetActive") {
                LoadContext::Scope sa(ctx, "args");
                LoadContext::Scope s0(ctx, size_t{0});
                // Parse stands before ok so that it runs even after an earlier error; the other
                // way round, && would skip it and the argument would stay unparsed.
                ok = ArgCodec<bool>::Parse(argsJson[0], action.args[0], ctx) && ok;
            }
        } else {
            const ComponentType* type = Registry::Global().Find(typeName);
            if (!type) {
                ctx.Error("unknown component type \"" + typeName + "\"", "/call");
                ok = false;
                continue;
            }
            const MethodInfo* method = type->FindMethod(methodName, argsJson.size());
            if (!method) {
                // Tells a wrong argument count apart from a name the type does not have at all.
                ctx.Error(type->HasMethodNamed(methodName)
                              ? typeName + "." + methodName + " does not take " +
                                    std::to_string(argsJson.size()) + " argument(s)"
                              : typeName + " has no callable method \"" + methodName + "\"",
                          "/call");
                ok = false;
                continue;
            }
            action.type = type;
            action.method = method;
            LoadContext::Scope sa(ctx, "args");
            ok = method->parseArgs(argsJson, action.args, ctx) && ok;
        }
        // Without a "target" the path is ".", the same path that Write leaves out.
        std::string path =
            a.contains("target") && a["target"].is_string() ? a["target"].get<std::string>() : ".";
        if (a.contains("target") && !a["target"].is_string()) {
            ctx.Error("\"target\" must be an object path", "/target");
            ok = false;
        }
        // The owner is taken now because the deferred step gets a context of its own, whose owner
        // need not be this one.
        GameObject* owner = ctx.owner;
        // The path is captured by value, since it is local to this pass, and the action by
        // reference, since the result goes into it. A failure here is reported through the context
        // only; Read has already returned its result.
        ctx.Defer([&action, path, owner](LoadContext& c) {
            GameObject* target = c.ResolvePath(owner, path);
            if (!target) return c.Error("no object at path \"" + path + "\"", "/target");
            if (action.type && !target->GetComponentByTypeName(action.type->name))
                return c.Error("object \"" + path + "\" has no " + action.type->name, "/target");
            // Set only once the object and the needed component are both found.
            action.target = target;
        });
    }
    return ok;
}

namespace {

Json WriteArgument(const Value& v, const WriteContext& ctx) {
    return std::visit(
        [&ctx](const auto& x) -> Json {
            using X = std::decay_t<decltype(x)>;
            // The choice must be made at compile time, because x->gameObject() would not compile
            // for the other kinds of value. A component is written as the path of the object it
            // sits on.
            if constexpr (std::is_same_v<X, std::monostate>)
                return nullptr;
            else if constexpr (std::is_same_v<X, Ref<Component>>)
                return codec::WriteObjectPath(x ? &x->gameObject() : nullptr, ctx);
            else
                return codec::WriteValue(x, ctx);
        },
        v);
}

bool SameArgument(const Value& a, const Value& b, const RemapTable& aToB) {
    if (a.index() != b.index()) return false;
    if (auto* r = std::get_if<Ref<GameObject>>(&a))
        return codec::SameValue(*r, std::get<Ref<GameObject>>(b), aToB);
    if (auto* c = std::get_if<Ref<Component>>(&a)) {
        // A component of a is replaced by its counterpart in aToB before comparing; one outside
        // the table must be the very same component in b.
        auto it = aToB.find(c->get());
        const Component* mapped = it == aToB.end() ? c->get() : static_cast<Component*>(it->second);
        return mapped == std::get<Ref<Component>>(b).get();
    }
    return a == b;
}

}  // namespace

Json FieldCodec<CallbackList>::Write(const CallbackList& v, const WriteContext& ctx) {
    Json a = Json::array();
    for (const auto& act : v.actions) {
        Json e = Json::object();
        Json target = codec::WriteObjectPath(act.target.get(), ctx);
        // Defaults are left out, here "." and below an empty argument list; Read fills both in
        // again.
        if (!(target.is_string() && target.get<std::string>() == ".")) e["target"] = target;
        e["call"] = act.call;
        if (!act.args.empty()) {
            Json args = Json::array();
            for (const Value& arg : act.args) args.push_back(WriteArgument(arg, ctx));
            e["args"] = std::move(args);
        }
        a.push_back(std::move(e));
    }
    return a;
}

// Compares position by position, so the same actions in another order count as different.
// Listeners added in code are not looked at.
bool FieldCodec<CallbackList>::Same(const CallbackList& a, const CallbackList& b,
                                    const RemapTable& aToB) {
    if (a.actions.size() != b.actions.size()) return false;
    for (size_t i = 0; i < a.actions.size(); ++i) {
        const CallbackAction& x = a.actions[i];
        const CallbackAction& y = b.actions[i];
        if (x.call != y.call || x.type != y.type || x.method != y.method ||
            x.args.size() != y.args.size() || !codec::SameValue(x.target, y.target, aToB))
            return false;
        for (size_t k = 0; k < x.args.size(); ++k)
            if (!SameArgument(x.args[k], y.args[k], aToB)) return false;
    }
    return true;
}

// References not found in the table keep pointing where they did, and values that are not
// references are left untouched.
static void RemapValue(Value& v, const RemapTable& t) {
    if (auto* r = std::get_if<Ref<GameObject>>(&v)) {
        if (auto it = t.find(r->get()); it != t.end()) *r = static_cast<GameObject*>(it->second);
    } else if (auto* c = std::get_if<Ref<Component>>(&v)) {
        if (auto it = t.find(c->get()); it != t.end()) *c = static_cast<Component*>(it->second);
    }
}

void FieldCodec<CallbackList>::Remap(CallbackList& v, const RemapTable& t) {
    // Listeners are plain callables whose captured objects the table cannot reach, so they are
    // dropped instead of acting on the originals.
    v.RemoveAllListeners();
    for (auto& act : v.actions) {
        if (auto it = t.find(act.target.get()); it != t.end())
            act.target = static_cast<GameObject*>(it->second);
        for (auto& arg : act.args) RemapValue(arg, t);
    }
}

}  // namespace eng
