// The cloud pool and its spawn tick.
#include "game/presentation/cloud_control.h"

#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/render/sprite_renderer.h"
#include "engine/tween/tween_system.h"
#include "game/presentation/object_move.h"

namespace pondra {

// Keeps a fixed set of cloud copies and reuses them on a repeating tick. Awake fills the pool
// before Start schedules the tick, and each tick takes a free cloud, places it, activates it and
// grows it. The active flag is the only record of use: an inactive cloud is free, an active one is
// skipped.
void CloudControl::Reflect(eng::TypeBuilder<CloudControl>& t) {
    using Self = CloudControl;
    t.Field("timeSpawnMin", &Self::timeSpawnMin)
        .Field("timeSpawnMax", &Self::timeSpawnMax)
        .Field("spawnFirstTime", &Self::spawnFirstTime)
        .Field("yMin", &Self::yMin)
        .Field("yMax", &Self::yMax)
        .Field("spawnPosX", &Self::spawnPosX)
        .Field("totalObject", &Self::totalObject)
        .Field("objTemplate", &Self::objTemplate)
        .Field("spriteObjectList", &Self::spriteObjectList)
        .Method("CreatePool", &Self::CreatePool)
        .Method("SpawnObject", &Self::SpawnObject);
}

void CloudControl::Awake() {
    CreatePool();
}

void CloudControl::Start() {
    // Drawn once, so this controller keeps the same gap between all its spawns; with the default
    // range that might be 6.5 s every time.
    float interval = world().random().Range(timeSpawnMin, timeSpawnMax);
    InvokeRepeating("SpawnObject", spawnFirstTime, interval, [this] { SpawnObject(); });
}

void CloudControl::CreatePool() {
    if (!objTemplate) return;
    // Copied while switched off, so that no copy starts drifting before it is spawned.
    bool wasActive = objTemplate->activeSelf();
    objTemplate->SetActive(false);
    for (int i = 0; i < kPoolSize; ++i) {
        eng::GameObject* cloud = world().Instantiate(*objTemplate, &transform());
        cloud->SetActive(false);
        objectList.push_back(cloud);
    }
    // Puts back the state the template had, so one authored as inactive stays so.
    objTemplate->SetActive(wasActive);
}

eng::GameObject* CloudControl::GetPool() {
    for (auto it = objectList.rbegin(); it != objectList.rend(); ++it) {
        eng::GameObject* cloud = it->get();
        // Also skips a reference whose cloud no longer exists.
        if (!cloud || cloud->activeSelf()) continue;
        if (!spriteObjectList.empty())
            if (auto* sr = cloud->GetComponentInChildren<eng::SpriteRenderer>(true)) {
                int pick = world().random().Range(0, static_cast<int>(spriteObjectList.size()));
                sr->sprite = spriteObjectList[pick];
            }
        return cloud;
    }
    return nullptr;
}

void CloudControl::SpawnObject() {
    eng::GameObject* cloud = GetPool();
    if (!cloud) return;
    objectSpawn = cloud;
    randomDirection = world().random().Value() > 0.5f ? -1.0f : 1.0f;
    float y = world().random().Range(yMin, yMax);
    cloud->transform().SetPosition({spawnPosX * randomDirection, y, 0.0f});
    // Scale and position are set while the cloud is still inactive, so it never shows at full size
    // or at its previous place.
    cloud->transform().SetLocalScale({0.0f, 0.0f, 0.0f});
    cloud->SetActive(true);
    // Growing to full size keeps the mirroring its drift chose on enable.
    auto* move = cloud->GetComponent<ObjectMove>();
    // Read only after activation, because enabling is what picks the direction; without an
    // ObjectMove the cloud grows unmirrored.
    float facing = move ? move->Facing() : 1.0f;
    eng::Tweens(world()).ScaleTo(*cloud, eng::Vec3{facing, 1.0f, 1.0f}, kGrowSeconds);
}

}  // namespace pondra
