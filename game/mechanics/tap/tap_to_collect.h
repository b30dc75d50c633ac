// Tap to collect: each tap on an item not yet collected collects it and lights the next
// place of the collection; the level is won when `numberOfItem` items are in. The items
// and the collection places belong to other families; they implement the interfaces below.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/object.h"
#include "engine/core/registry.h"
#include "engine/physics/physics_types.h"
#include "game/core/i_game.h"

namespace pondra {

/// What tap-to-collect needs of a collectable item.
class ICollectable {
  public:
    virtual ~ICollectable() = default;
    virtual bool IsCollected() const = 0;
    /// Runs once: the item marks itself collected and plays its effect.
    virtual void Collected() = 0;
};

/// What tap-to-collect needs of a place of the collection.
class IHoldItem {
  public:
    virtual ~IHoldItem() = default;
    /// Shows the collected item in its place.
    virtual void Active() = 0;
};

class TapToCollect : public IGame {
  public:
    /// The last item tapped.
    eng::Ref<eng::GameObject> trans;
    int numberOfItem = 1;
    /// The items' layers.
    uint32_t lay = eng::physics::kDefaultRaycastLayers;
    /// The collection's places in order (objects carrying an IHoldItem).
    std::vector<eng::Ref<eng::GameObject>> listHoldItems;
    /// Items collected so far.
    int count = 0;

    static void Reflect(eng::TypeBuilder<TapToCollect>& t);

  protected:
    void Update() override;
};

}  // namespace pondra
