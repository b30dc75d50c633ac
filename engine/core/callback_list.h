// A callback list: actions wired in authored data ("call this method of that object's
// component with these arguments"), invoked in order, plus listeners added from code.
//
//   "onWin": [{"target": "../Door", "call": "TweenObj.ScaleTo", "args": [1.2, 0.3]},
//             {"target": "/Static/Sun", "call": "GameObject.SetActive", "args": [true]}]
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/core/field_codec.h"
#include "engine/core/value.h"

namespace eng {

struct ComponentType;
struct MethodInfo;

struct CallbackAction {
    Ref<GameObject> target;
    const ComponentType* type = nullptr;  // null for the GameObject pseudo-type
    const MethodInfo* method = nullptr;
    std::string call;  // "Type.Method", for messages
    std::vector<Value> args;
};

class CallbackList {
  public:
    /// Runs every authored action in order, then every listener. A target that has been
    /// destroyed or lost its component is skipped with a warning.
    void Invoke() const;
    void AddListener(std::function<void()> listener) { listeners_.push_back(std::move(listener)); }
    void RemoveAllListeners() { listeners_.clear(); }
    bool empty() const { return actions.empty() && listeners_.empty(); }
    size_t listenerCount() const { return listeners_.size(); }

    std::vector<CallbackAction> actions;

  private:
    std::vector<std::function<void()>> listeners_;
};

/// Methods callable on any object itself: "GameObject.SetActive" (bool) and
/// "GameObject.Destroy" ().
namespace gameobject_calls {
struct Signature {
    std::string_view name;
    std::vector<std::string> parameterKinds;
};
const std::vector<Signature>& Methods();
bool Exists(std::string_view method, size_t arity);
void Invoke(GameObject& target, const CallbackAction& action);
}  // namespace gameobject_calls

template <>
struct FieldCodec<CallbackList> {
    static constexpr const char* kKind = "callbacks";
    static bool Read(const Json& j, CallbackList& out, LoadContext& ctx);
    /// Targets as paths from the context's owner, with their arguments.
    static Json Write(const CallbackList& v, const WriteContext& ctx);
    /// Copies only the authored actions; code-added listeners belong to the original.
    static void Remap(CallbackList& v, const RemapTable& t);
    /// The same authored actions (listeners added from code do not count).
    static bool Same(const CallbackList& a, const CallbackList& b, const RemapTable& aToB);
};

}  // namespace eng
