// The drifting background clouds: a pool of ten cloud copies and a spawn tick that sends a
// free one in from a random side at a random height, growing in as it appears.
#pragma once

#include <vector>

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/core/registry.h"
#include "engine/render/sprite.h"

namespace pondra {

class CloudControl : public eng::Component {
  public:
    static constexpr int kPoolSize = 10;
    static constexpr float kGrowSeconds = 0.3f;

    float timeSpawnMin = 5.0f;
    float timeSpawnMax = 8.0f;
    float spawnFirstTime = 2.0f;
    float yMin = 0.0f;
    float yMax = 0.0f;
    /// How far from the centre a cloud appears.
    float spawnPosX = 6.0f;
    /// Authored; the pool always holds kPoolSize clouds.
    int totalObject = 10;
    /// The cloud to copy (it carries ObjectMove).
    eng::Ref<eng::GameObject> objTemplate;
    std::vector<eng::SpritePtr> spriteObjectList;

    // Runtime.
    std::vector<eng::Ref<eng::GameObject>> objectList;
    eng::Ref<eng::GameObject> objectSpawn;
    float randomDirection = 1.0f;

    /// Fills the pool with inactive copies of the template under the controller.
    void CreatePool();
    /// The last inactive cloud, given a random picture; null when every cloud is out.
    eng::GameObject* GetPool();
    /// Sends a free cloud in; nothing when every cloud is out.
    void SpawnObject();

    static void Reflect(eng::TypeBuilder<CloudControl>& t);

  protected:
    void Awake() override;
    void Start() override;
};

}  // namespace pondra
