// Pointing the level's digging tool at the map.
#include "game/mechanics/dig/map_dig.h"

#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/destructible/destructible_sprite.h"
#include "engine/destructible/stamp_tool.h"

namespace pondra {

void MapDig::Start() {
    // Start, not Awake: the tool may come later in the scene than the map.
    auto* sprite = GetComponent<eng::DestructibleSprite>();
    auto* tool = world().FindObjectOfType<eng::StampTool>(true);
    if (sprite && tool) tool->SetMap(sprite);
}

}  // namespace pondra
