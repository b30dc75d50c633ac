// Components: the behaviours carried by game objects, with the classic lifecycle
// (Awake, OnEnable, Start, FixedUpdate, Update, LateUpdate, OnDisable, OnDestroy),
// timed sequences, delayed calls by name and the messages of physics and pointer input.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <type_traits>

#include "engine/core/object.h"
#include "engine/core/sequence.h"

namespace eng {

class GameObject;
class Transform;
class World;
class Collider2D;
struct Collision2D;
struct ComponentType;

/// The contact messages a component can handle, one bit each. Physics asks an object which of
/// them any of its components handles and skips the work for the rest.
enum ContactMessage : uint8_t {
    kTriggerEnterMessage = 1 << 0,
    kTriggerStayMessage = 1 << 1,
    kTriggerExitMessage = 1 << 2,
    kCollisionEnterMessage = 1 << 3,
    kCollisionStayMessage = 1 << 4,
    kCollisionExitMessage = 1 << 5,
};
using ContactMessages = uint8_t;
inline constexpr ContactMessages kAllContactMessages = 0x3f;

template <typename T>
constexpr ContactMessages ContactMessagesOf();

class Component : public Object {
  public:
    Component() = default;
    ~Component() override = default;

    GameObject& gameObject() const { return *gameObject_; }
    /// The object carrying it; null for one not added to an object yet.
    const GameObject* owner() const { return gameObject_; }
    Transform& transform() const;
    World& world() const { return *world_; }

    bool enabled() const { return enabled_; }
    void SetEnabled(bool enabled);
    /// Enabled, on an object active in the hierarchy, and awakened.
    bool isActiveAndEnabled() const { return enabledState_; }
    /// The registered type, or null for a type that was never registered.
    const ComponentType* type() const { return type_; }

    template <typename T>
    T* GetComponent() const;

    /// The contact messages this component's class overrides (all of them when unknown).
    ContactMessages contactMessages() const { return contactMessages_; }

    /// The per-frame methods a class overrides, one bit each: the main loop calls only those.
    enum FrameHook : uint8_t {
        kFixedUpdateHook = 1 << 0,
        kUpdateHook = 1 << 1,
        kLateUpdateHook = 1 << 2,
    };
    static constexpr uint8_t kAllFrameHooks = 0x7;
    /// Found when T is compiled: `&T::Update` names Component's own method unless T (or a
    /// base between) overrides it. Only Component may name these protected methods.
    template <typename T>
    static constexpr uint8_t FrameHooksOf() {
        static_assert(std::is_base_of_v<Component, T>);
        uint8_t m = 0;
        // clang-format off
        if constexpr (!requires { requires std::is_same_v<decltype(&T::FixedUpdate), void (Component::*)()>; })
            m |= kFixedUpdateHook;
        if constexpr (!requires { requires std::is_same_v<decltype(&T::Update), void (Component::*)()>; })
            m |= kUpdateHook;
        if constexpr (!requires { requires std::is_same_v<decltype(&T::LateUpdate), void (Component::*)()>; })
            m |= kLateUpdateHook;
        // clang-format on
        return m;
    }

    // Timed sequences (see sequence.h). They stop when this component is disabled,
    // its object deactivated or destroyed.
    SequenceId StartSequence(Sequence sequence);
    void StopSequence(SequenceId id);
    void StopAllSequences();
    bool IsSequenceRunning(SequenceId id) const;

    // Delayed calls by name, in game time. They survive disabling, not destruction.
    void Invoke(std::string name, float delay, std::function<void()> fn);
    /// Calls the registered zero-argument method `name` after `delay`.
    void Invoke(const std::string& name, float delay);
    void InvokeRepeating(std::string name, float delay, float rate, std::function<void()> fn);
    void CancelInvoke();
    void CancelInvoke(const std::string& name);
    bool IsInvoking() const;
    bool IsInvoking(const std::string& name) const;

  protected:
    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void FixedUpdate() {}
    virtual void Update() {}
    virtual void LateUpdate() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}

  public:
    // Messages, delivered by the engine's systems.
    virtual void OnTriggerEnter2D(Collider2D& /*other*/) {}
    virtual void OnTriggerStay2D(Collider2D& /*other*/) {}
    virtual void OnTriggerExit2D(Collider2D& /*other*/) {}
    virtual void OnCollisionEnter2D(const Collision2D& /*collision*/) {}
    virtual void OnCollisionStay2D(const Collision2D& /*collision*/) {}
    virtual void OnCollisionExit2D(const Collision2D& /*collision*/) {}
    /// Pointer over this object's collider: pressed on it, held and moved, released.
    virtual void OnMouseDown() {}
    virtual void OnMouseDrag() {}
    virtual void OnMouseUp() {}
    /// Released over the same collider it was pressed on.
    virtual void OnMouseUpAsButton() {}
    virtual void OnMouseEnter() {}
    virtual void OnMouseExit() {}
    virtual void OnApplicationFocus(bool /*hasFocus*/) {}
    virtual void OnApplicationPause(bool /*paused*/) {}

  private:
    friend class GameObject;
    friend class World;
    friend class SequenceScheduler;

    GameObject* gameObject_ = nullptr;
    World* world_ = nullptr;  // its object's, kept here for the many calls a frame makes
    const ComponentType* type_ = nullptr;
    bool enabled_ = true;
    bool awoken_ = false;
    bool enabledState_ = false;  // OnEnable delivered and no OnDisable since
    bool started_ = false;
    bool destroyPending_ = false;
    bool destroyed_ = false;
    ContactMessages contactMessages_ = kAllContactMessages;
    uint8_t frameHooks_ = kAllFrameHooks;
    // Its index in each of the world's loop lists while enabled, or -1.
    static constexpr size_t kEnabledList = 0, kFixedUpdateList = 1, kUpdateList = 2,
                            kLateUpdateList = 3, kLoopLists = 4;
    std::array<int, kLoopLists> loopSlots_{-1, -1, -1, -1};
    int sequenceCount_ = 0;
    int invokeCount_ = 0;
};

/// Which contact messages T handles, found from its overrides when the class is compiled:
/// `&T::OnX` names Component's own handler unless T (or a base between) overrides it, and an
/// override declared private or protected cannot be named here, so it counts as one too.
template <typename T>
constexpr ContactMessages ContactMessagesOf() {
    static_assert(std::is_base_of_v<Component, T>);
    ContactMessages m = 0;
    // clang-format off
    if constexpr (!requires { requires std::is_same_v<decltype(&T::OnTriggerEnter2D), void (Component::*)(Collider2D&)>; })
        m |= kTriggerEnterMessage;
    if constexpr (!requires { requires std::is_same_v<decltype(&T::OnTriggerStay2D), void (Component::*)(Collider2D&)>; })
        m |= kTriggerStayMessage;
    if constexpr (!requires { requires std::is_same_v<decltype(&T::OnTriggerExit2D), void (Component::*)(Collider2D&)>; })
        m |= kTriggerExitMessage;
    if constexpr (!requires { requires std::is_same_v<decltype(&T::OnCollisionEnter2D), void (Component::*)(const Collision2D&)>; })
        m |= kCollisionEnterMessage;
    if constexpr (!requires { requires std::is_same_v<decltype(&T::OnCollisionStay2D), void (Component::*)(const Collision2D&)>; })
        m |= kCollisionStayMessage;
    if constexpr (!requires { requires std::is_same_v<decltype(&T::OnCollisionExit2D), void (Component::*)(const Collision2D&)>; })
        m |= kCollisionExitMessage;
    // clang-format on
    return m;
}

}  // namespace eng

// Component::GetComponent<T> is defined in game_object.h.
