// Base of everything that lives in a world (objects and components) and Ref<T>,
// the weak handle that reads as null once its target has been destroyed.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

namespace eng {

/// Shared between an object and every Ref to it; cleared when the object dies.
struct Lifetime {
    bool alive = true;
};

class Object {
  public:
    Object();
    virtual ~Object();
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    const std::string& name() const { return name_; }
    void SetName(std::string name) { name_ = std::move(name); }
    uint64_t instanceId() const { return id_; }
    bool IsAlive() const { return life_->alive; }
    const std::shared_ptr<Lifetime>& lifetime() const { return life_; }

  protected:
    /// Called by the world when the object really goes away (end of frame).
    void MarkDead() { life_->alive = false; }
    friend class World;

  private:
    std::string name_;
    uint64_t id_ = 0;
    std::shared_ptr<Lifetime> life_;
};

/// A non-owning handle. Reads as null when the target was destroyed, so a stale
/// reference (a static Instance, a field pointing at a destroyed object) is safe.
template <typename T>
class Ref {
  public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* ptr) : ptr_(ptr), life_(ptr ? ptr->lifetime() : nullptr) {}
    template <typename U>
    requires std::is_convertible_v<U*, T*> Ref(const Ref<U>& other)
        : Ref(static_cast<T*>(other.get())) {}

    T* get() const { return (life_ && life_->alive) ? ptr_ : nullptr; }
    T* operator->() const { return get(); }
    T& operator*() const { return *get(); }
    explicit operator bool() const { return get() != nullptr; }
    operator T*() const { return get(); }
    Ref& operator=(T* ptr) { return *this = Ref(ptr); }
    void Reset() {
        ptr_ = nullptr;
        life_.reset();
    }

    /// The pointer this handle was made from, even if the target has died (for remapping).
    T* raw() const { return ptr_; }

    friend bool operator==(const Ref& a, const Ref& b) { return a.get() == b.get(); }
    friend bool operator==(const Ref& a, const T* b) { return a.get() == b; }
    friend bool operator==(const Ref& a, std::nullptr_t) { return a.get() == nullptr; }

  private:
    T* ptr_ = nullptr;
    std::shared_ptr<Lifetime> life_;
};

}  // namespace eng
