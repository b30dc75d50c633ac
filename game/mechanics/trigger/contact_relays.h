// Contact relays: a trigger or a solid contact with an object of the right tag runs the
// relay's callback list, which the level wires to whatever should happen (a win, a door, an
// animation). Tags are compared exactly, case and all.
#pragma once

#include <string>

#include "engine/core/callback_list.h"
#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/core/registry.h"
#include "engine/render/particle_system.h"

namespace pondra {

/// A "Player" entering the trigger runs `action`.
class TriggerAction : public eng::Component {
  public:
    eng::CallbackList action;

    static void Reflect(eng::TypeBuilder<TriggerAction>& t);
    void OnTriggerEnter2D(eng::Collider2D& other) override;
};

/// An object tagged `s` entering the trigger runs `action`; with `isSpecial` a dragged piece
/// that enters is also accepted, whatever its tag.
class TriggerActionAll : public eng::Component {
  public:
    std::string s;
    /// The level's effect for this spot (played by the level's own callbacks).
    eng::Ref<eng::ParticleSystem> effectPar;
    eng::CallbackList action;
    bool isSpecial = false;

    static void Reflect(eng::TypeBuilder<TriggerActionAll>& t);
    void OnTriggerEnter2D(eng::Collider2D& other) override;
};

/// The first object tagged `s` to enter runs `action`; nothing after it does.
class TriggerActionOnce : public eng::Component {
  public:
    bool isDeactive = false;
    std::string s;
    eng::CallbackList action;

    static void Reflect(eng::TypeBuilder<TriggerActionOnce>& t);
    void OnTriggerEnter2D(eng::Collider2D& other) override;
};

/// A solid contact beginning with an object tagged `s` runs `action`.
class CollisionActionAll : public eng::Component {
  public:
    std::string s;
    eng::CallbackList action;

    static void Reflect(eng::TypeBuilder<CollisionActionAll>& t);
    void OnCollisionEnter2D(const eng::Collision2D& collision) override;
};

/// A "Ball" crossing the line runs the `actionOnSet` list of its own TapObject.
class FinishLineObj : public eng::Component {
  public:
    static void Reflect(eng::TypeBuilder<FinishLineObj>&) {}
    void OnTriggerEnter2D(eng::Collider2D& other) override;
};

}  // namespace pondra
