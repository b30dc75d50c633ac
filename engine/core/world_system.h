// A piece of the engine that takes part in the main loop (input, physics, tweens,
// rendering, audio). Systems run in the order they were added, at fixed points of a frame.
#pragma once

namespace eng {

class World;
class GameObject;
class Component;

class WorldSystem {
  public:
    virtual ~WorldSystem() = default;
    /// Start of a frame, before any fixed step (input is read here).
    virtual void OnFrameBegin(World&) {}
    /// After the components' FixedUpdate of one fixed step (physics steps here).
    virtual void OnFixedStep(World&, float /*dt*/) {}
    /// After Update and the frame's sequences.
    virtual void OnAfterUpdate(World&) {}
    /// After LateUpdate (tweens advance here).
    virtual void OnLateUpdate(World&) {}
    virtual void OnRender(World&) {}
    /// After end-of-frame sequences, just before deferred destruction.
    virtual void OnFrameEnd(World&) {}
    /// A component is about to be destroyed (its object may live on).
    virtual void OnComponentDestroyed(Component&) {}
    virtual void OnApplicationFocus(World&, bool /*hasFocus*/) {}
};

}  // namespace eng
