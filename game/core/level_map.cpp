// The level root's base behaviour.
#include "game/core/level_map.h"

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/world.h"
#include "game/presentation/camera_shake.h"

namespace pondra {

void LevelMap::OnDrag(IHintCheckPoint*) {}
void LevelMap::ShowHint() {}

void LevelMap::Init() {
    if (isInit) return;
    isInit = true;
}

void LevelMap::Check() {}

// The flag makes the first outcome final: a second win, or a loss after a win, returns here.
void LevelMap::Finish() {
    if (isFinished) return;
    isFinished = true;
    StopAmbience();
}

// The qualified call bypasses any override of Finish, so a loss sets isFinished and stops the
// ambience without running a derived level's win steps.
void LevelMap::Lose() {
    LevelMap::Finish();
}

void LevelMap::SetUp(int newLevel) {
    eng::LogInfo("SETUP ", gameObject().name());
    level = newLevel;
    gameObject().SetActive(true);
}

void LevelMap::Show() {
    gameObject().SetActive(true);
}

void LevelMap::Attach(eng::GameObject*) {
    eng::Transform& root = transform();
    // Without a linked template, the first call takes the root's first child. Clones are added
    // under the same root, but tempMap is set by then, so a clone is not mistaken for the
    // template. A template linked beforehand skips this block, including its SetActive(false) and
    // the "Dynamic" lookup.
    if (!tempMap) {
        if (root.childCount() == 0) {
            eng::LogError("level ", gameObject().name(), " has no template child to clone");
            return;
        }
        tempMap = &root.GetChild(0)->gameObject();
        tempMap->SetActive(false);
        eng::Transform* dynamic = tempMap->transform().Find("Dynamic");
        dynamicObj = dynamic ? &dynamic->gameObject() : nullptr;
    }
    eng::GameObject* clone = world().Instantiate(*tempMap, &root);
    // The name uses t before it is raised: the first clone is "map0" and leaves t at 1.
    clone->SetName("map" + std::to_string(t));
    content = clone;
    eng::Transform& cloneTransform = clone->transform();
    // The parts are found by position, not by name, so the order of the template's children
    // matters; a missing child leaves its reference null.
    dynamicContent =
        cloneTransform.childCount() > 0 ? &cloneTransform.GetChild(0)->gameObject() : nullptr;
    staticContent =
        cloneTransform.childCount() > 1 ? &cloneTransform.GetChild(1)->gameObject() : nullptr;
    if (dynamicContent) dynamicContent->SetActive(true);
    ++t;
    clone->SetActive(true);
    if (dynamicContent) dynamicContent->SetActive(true);
    isAttached = true;
}

void LevelMap::Active() {
    gameObject().SetActive(true);
}

// The water camera is reached through the camera rig rather than the level object, so it is
// switched off separately.
void LevelMap::Deactive() {
    gameObject().SetActive(false);
    eng::LogInfo("DeactiveLEvel");
    if (CameraShake* rig = CameraShake::Instance.get())
        if (rig->waterCam) rig->waterCam->SetActive(false);
}

void LevelMap::ResetPlaySFX() {
    if (!ambienceSource) return;
    ambienceSource->Stop();
    ambienceSource->Play();
}

void LevelMap::StopAmbience() {
    if (ambienceSource) ambienceSource->Stop();
}

}  // namespace pondra
