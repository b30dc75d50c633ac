// What the water cannon and the droplet emitters share: a pool of droplet objects copied from
// templates at the start, handed out from the muzzle (an idle one at random, else a new copy
// while fewer than `maxCount` were ever made), optionally pushed toward a target, and given
// back by the sinks. The droplets' flow and look belong to the fluid they are drawn with (a
// FluidSpawner above `_tranform`); the pool only places, wakes and pushes them.
#pragma once

#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/core/registry.h"

namespace pondra {

class DropletPool : public eng::Component {
  public:
    /// Droplets live under this object (the level's fluid).
    eng::Ref<eng::GameObject> _tranform;
    /// Droplets ready to go.
    std::vector<eng::Ref<eng::GameObject>> listWaters;
    /// The muzzle.
    eng::Ref<eng::GameObject> initPoint;
    /// Copies of each template made at the start.
    int count = 20;
    /// Droplets ever made, at most.
    int maxCount = 120;
    /// Droplets made so far.
    int countDrop = 0;
    /// Seconds between two droplets of an emitter.
    float delayTime = 0.5f;
    float timer = 1.0f;
    /// Game time before which the drop sound does not play again.
    float delaySfx = 0.0f;
    std::string dropClip;
    /// Push toward `tar` given to every droplet let out; 0 is none.
    int force = 0;
    eng::Ref<eng::GameObject> tar;
    /// Letting droplets out.
    bool isDrop = false;

    /// Makes the starting copies of every template, inactive at the muzzle.
    void InitWater();
    /// Lets one droplet out at the muzzle; null when all were made and none is back.
    eng::GameObject* getWater();
    /// Pushes `droplet` toward `target` with `force`.
    void Shoot(eng::GameObject* target, eng::GameObject* droplet);
    void StartDrop() { isDrop = true; }
    virtual void StopDrop() { isDrop = false; }
    /// A sink's return: the droplet goes idle and may be let out again.
    void Return(eng::GameObject& droplet);

  protected:
    template <typename T>
    static void ReflectPool(eng::TypeBuilder<T>& t) {
        t.Field("_tranform", &DropletPool::_tranform)
            .Field("initPoint", &DropletPool::initPoint)
            .Field("count", &DropletPool::count)
            .Field("maxCount", &DropletPool::maxCount)
            .Field("delayTime", &DropletPool::delayTime)
            .Field("isDrop", &DropletPool::isDrop)
            .Method("InitWater", &DropletPool::InitWater)
            .Method("StartDrop", &DropletPool::StartDrop)
            .Method("StopDrop", &DropletPool::StopDrop);
    }
    /// The sound and the push, for the pools that have them.
    template <typename T>
    static void ReflectPush(eng::TypeBuilder<T>& t) {
        t.Field("dropClip", &DropletPool::dropClip)
            .Field("force", &DropletPool::force)
            .Field("tar", &DropletPool::tar);
    }

    /// The templates droplets are copied from.
    virtual std::vector<eng::GameObject*> Templates() const = 0;
    /// The templates of a list that still exist.
    static std::vector<eng::GameObject*> Present(
        const std::vector<eng::Ref<eng::GameObject>>& list);
    /// After a droplet was let out (the cannon's smoke).
    virtual void Emitted(eng::GameObject& /*droplet*/) {}
    /// Lets a droplet out every `delayTime` seconds while dropping.
    void EmitOnTimer();

  private:
    eng::GameObject* MakeCopy(eng::GameObject& source);
    eng::Vec2 Muzzle() const;
};

}  // namespace pondra
