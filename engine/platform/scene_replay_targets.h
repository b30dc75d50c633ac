// The objects a replay's named lines aim at, found in the live scene: "Dynamic/Key" below
// the object the game names as the scope (the level being played), "/Canvas/Hud/Hint" from a
// root of the world. A finger touches an interface element at the middle of its box, an
// object at the middle of its colliders (else of its picture, else at its position) as the
// main camera shows it.
#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "engine/input/replay_targets.h"

namespace eng {

class GameObject;
class World;

class SceneReplayTargets final : public IReplayTargets {
  public:
    explicit SceneReplayTargets(World& world) : world_(world) {}

    /// Names without a leading '/' are looked up below the object `scope` returns (not
    /// included in the name); without a scope, or when it returns null, from the roots.
    void SetScope(std::function<GameObject*()> scope) { scope_ = std::move(scope); }

    bool Locate(std::string_view name, Vec2& screen, std::string& reason) const override;
    std::string NameAt(Vec2 screen, std::string_view skip = {}) const override;

    /// The active object a name stands for (the first active one where several share a
    /// name), or null with `reason`.
    GameObject* Find(std::string_view name, std::string& reason) const;
    /// The name Find reads back as `object`; empty when it would find another one first.
    std::string NameOf(const GameObject& object) const;
    /// The screen pixel a finger aims at to touch `object`; false without a main camera
    /// for an object of the world.
    bool TouchPoint(const GameObject& object, Vec2& screen) const;

  private:
    GameObject* Scope() const;
    /// What a finger at a screen pixel touches: the interface first, then the world's
    /// topmost solid object (the topmost trigger zone when carrying `skip`).
    GameObject* TopmostAt(Vec2 screen, const GameObject* skip) const;

    World& world_;
    std::function<GameObject*()> scope_;
};

}  // namespace eng
