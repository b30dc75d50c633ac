// A scene object: name, tag, layer, active flag, a transform and its components.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/core/transform.h"

namespace eng {

// Holds an object's state and owns its components, which are looked up by C++ type on the object
// itself, down through its children or up through its parents. The searches walk the Transform
// links and step from each Transform back to its game object. Components marked for destruction
// stay in the list but are passed over by the lookups. World and Component are friends and can
// change the private flags directly.
class World;

class GameObject final : public Object {
  public:
    GameObject(World& world, std::string name);
    ~GameObject() override;

    World& world() const { return *world_; }
    Transform& transform() { return transform_; }
    const Transform& transform() const { return transform_; }

    const std::string& tag() const { return tag_; }
    void SetTag(std::string tag) { tag_ = std::move(tag); }
    bool CompareTag(std::string_view tag) const { return tag_ == tag; }
    int layer() const { return layer_; }
    void SetLayer(int layer) { layer_ = layer; }

    // The object's own switch, whereas activeInHierarchy() is a separate flag that starts out
    // false even though this one starts out true.
    bool activeSelf() const { return activeSelf_; }
    bool activeInHierarchy() const { return activeInHierarchy_; }
    void SetActive(bool active);
    /// Part of a loaded template: never updated, never awakened, only cloned.
    bool isPrototype() const { return prototype_; }
    bool isDestroyPending() const { return destroyPending_; }

    // The masks are worked out here because T is known only here; the overload below sees a plain
    // Component. It returns the same object it was given, which makes the static_cast valid.
    template <typename T, typename... Args>
    T* AddComponent(Args&&... args) {
        auto component = std::make_unique<T>(std::forward<Args>(args)...);
        component->contactMessages_ = ContactMessagesOf<T>();
        component->frameHooks_ = Component::FrameHooksOf<T>();
        return static_cast<T*>(AddComponent(std::move(component)));
    }
    Component* AddComponent(std::unique_ptr<Component> component);

    template <typename T>
    T* GetComponent() const {
        // dynamic_cast also matches classes derived from T, and the earliest added match wins.
        for (auto& c : components_)
            if (auto* t = dynamic_cast<T*>(c.get()); t && !c->destroyPending_) return t;
        return nullptr;
    }
    template <typename T>
    std::vector<T*> GetComponents() const {
        std::vector<T*> out;
        for (auto& c : components_)
            if (auto* t = dynamic_cast<T*>(c.get()); t && !c->destroyPending_) out.push_back(t);
        return out;
    }
    /// Itself first, then descendants depth first; inactive ones only when asked.
    template <typename T>
    T* GetComponentInChildren(bool includeInactive = false) {
        // An inactive object ends the search for its whole branch. Prototypes are exempt, so a
        // template can be searched without `includeInactive`.
        if (!includeInactive && !activeInHierarchy_ && !prototype_) return nullptr;
        if (T* t = GetComponent<T>()) return t;
        for (Transform* c : transform_.children())
            if (T* t = c->gameObject().GetComponentInChildren<T>(includeInactive)) return t;
        return nullptr;
    }
    template <typename T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) {
        std::vector<T*> out;
        CollectInChildren(out, includeInactive);
        return out;
    }
    /// Itself first, then each ancestor.
    template <typename T>
    T* GetComponentInParent() {
        // No active flag is checked on the way up, so inactive ancestors can answer too.
        for (Transform* t = &transform_; t; t = t->parent())
            if (T* c = t->gameObject().GetComponent<T>()) return c;
        return nullptr;
    }
    const std::vector<std::unique_ptr<Component>>& components() const { return components_; }
    /// The contact messages that at least one of its components handles.
    ContactMessages contactMessages() const { return contactMessages_; }
    /// The first component whose registered type is or derives from `typeName`.
    Component* GetComponentByTypeName(std::string_view typeName) const;

  private:
    friend class World;
    friend class Component;
    void RefreshContactMessages();
    template <typename T>
    void CollectInChildren(std::vector<T*>& out, bool includeInactive) {
        // Same rule as in GetComponentInChildren. One vector is handed down the recursion, so
        // results come out parent before child.
        if (!includeInactive && !activeInHierarchy_ && !prototype_) return;
        for (auto& c : components_)
            if (auto* t = dynamic_cast<T*>(c.get()); t && !c->destroyPending_) out.push_back(t);
        for (Transform* c : transform_.children())
            c->gameObject().CollectInChildren(out, includeInactive);
    }

    World* world_;
    Transform transform_;
    std::string tag_ = "Untagged";
    int layer_ = 0;
    bool activeSelf_ = true;
    bool activeInHierarchy_ = false;
    bool prototype_ = false;
    bool constructing_ = false;
    bool destroyPending_ = false;
    bool persistent_ = false;
    ContactMessages contactMessages_ = 0;
    // Declared after transform_, so it is destroyed first and the transform still exists while
    // components are being destroyed.
    std::vector<std::unique_ptr<Component>> components_;
};

// Defined here because the body needs the complete GameObject class. gameObject_ is filled in by
// AddComponent, after the component's constructor has run, so this must not be called from that
// constructor.
template <typename T>
T* Component::GetComponent() const {
    return gameObject_->GetComponent<T>();
}

}  // namespace eng
