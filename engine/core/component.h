// Components: the behaviours carried by game objects, with the classic lifecycle
// (Awake, OnEnable, Start, FixedUpdate, Update, LateUpdate, OnDisable, OnDestroy),
// timed sequences, delayed calls by name and the messages of physics and pointer input.
#pragma once

#include <functional>
#include <string>

#include "engine/core/object.h"
#include "engine/core/sequence.h"

namespace eng {

class GameObject;
class Transform;
class World;
class Collider2D;
struct Collision2D;
struct ComponentType;

class Component : public Object {
  public:
    Component() = default;
    ~Component() override = default;

    GameObject& gameObject() const { return *gameObject_; }
    Transform& transform() const;
    World& world() const;

    bool enabled() const { return enabled_; }
    void SetEnabled(bool enabled);
    /// Enabled, on an object active in the hierarchy, and awakened.
    bool isActiveAndEnabled() const { return enabledState_; }
    /// The registered type, or null for a type that was never registered.
    const ComponentType* type() const { return type_; }

    template <typename T>
    T* GetComponent() const;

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
    const ComponentType* type_ = nullptr;
    bool enabled_ = true;
    bool awoken_ = false;
    bool enabledState_ = false;  // OnEnable delivered and no OnDisable since
    bool started_ = false;
    bool destroyPending_ = false;
    bool destroyed_ = false;
    int updateSlot_ = -1;  // index in the world's update list while enabled
    int sequenceCount_ = 0;
    int invokeCount_ = 0;
};

}  // namespace eng

// Component::GetComponent<T> is defined in game_object.h.
