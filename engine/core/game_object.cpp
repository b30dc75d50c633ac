// Game objects: components and activation.
#include "engine/core/game_object.h"

#include "engine/core/registry.h"
#include "engine/core/world.h"

namespace eng {

// Sets up a game object, attaches components to it and passes activation changes and new
// components on to its World.
GameObject::GameObject(World& world, std::string name) : world_(&world), transform_(*this) {
    SetName(std::move(name));
}

GameObject::~GameObject() = default;

void GameObject::SetActive(bool active) {
    if (activeSelf_ == active) return;
    activeSelf_ = active;
    world_->RefreshActivation(*this);
}

Component* GameObject::AddComponent(std::unique_ptr<Component> component) {
    Component* c = component.get();
    c->gameObject_ = this;
    c->world_ = world_;
    c->type_ = Registry::Global().Find(std::type_index(typeid(*c)));
    if (c->type_) {
        // Only bits that the registered type also declares survive; without a registered type the
        // mask stays as it came.
        c->contactMessages_ &= c->type_->contactMessages;
        c->frameHooks_ &= c->type_->frameHooks;
    }
    contactMessages_ |= c->contactMessages_;
    components_.push_back(std::move(component));
    // Comes last, so the World sees a component that already has its owner, type and place in the
    // list.
    world_->OnComponentAdded(*c);
    return c;
}

// AddComponent only ever adds bits, so dropping one takes this full recount.
void GameObject::RefreshContactMessages() {
    contactMessages_ = 0;
    for (auto& c : components_) contactMessages_ |= c->contactMessages_;
}

Component* GameObject::GetComponentByTypeName(std::string_view typeName) const {
    for (auto& c : components_)
        if (!c->destroyPending_ && c->type_ && c->type_->Is(typeName)) return c.get();
    return nullptr;
}

}  // namespace eng
