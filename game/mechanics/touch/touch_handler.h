// Where the finger is in the world and what it presses on: the shared touch helpers of the
// tap and connect mechanics.
#pragma once

#include <cstdint>

#include "engine/core/game_object.h"
#include "engine/core/math.h"
#include "engine/core/object.h"
#include "engine/render/camera.h"

namespace pondra {

class LevelMap;

class TouchHandler {
  public:
    /// The main camera, found on first use and again whenever it went away.
    static inline eng::Ref<eng::Camera> cam;

    /// The primary pointer in world units, z = 0.
    static eng::Vec3 GetMousePosition(eng::World& world);

    /// The object whose collider on `layerMask` contains `point`, topmost first; null when
    /// none. A ray of no direction only asks what lies under the point, so its length does
    /// not matter beyond being positive.
    static eng::GameObject* PickAt(eng::World& world, eng::Vec2 point, uint32_t layerMask,
                                   float length = 100.0f);

    /// The level root `component` lives under, else the level the game controller runs.
    static LevelMap* LevelOf(const eng::Component& component);

    /// The first component of `object` that is (or implements) T.
    template <typename T>
    static T* FindOn(eng::GameObject* object) {
        if (!object) return nullptr;
        for (const auto& component : object->components())
            if (auto* found = dynamic_cast<T*>(component.get())) return found;
        return nullptr;
    }
};

}  // namespace pondra
