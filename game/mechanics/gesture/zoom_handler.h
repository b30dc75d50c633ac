// Pinch to enlarge: two fingers put on an object tagged `tagTarget` scale it with their
// spread, between `minScale` and `maxScale`. Once it has grown to `maxScale` − 0.2 the
// pinch is done and the level's option plays out: level43 opens the fridge and waits for
// the "Player" (the elephant) to be dragged into its trigger, level53 wakes the cat and the
// dogs and wins, level62 lifts the object and wins.
#pragma once

#include <string>
#include <vector>

#include "engine/core/math.h"
#include "engine/core/object.h"
#include "engine/core/registry.h"
#include "engine/core/sequence.h"
#include "engine/physics/collider_2d.h"
#include "engine/render/camera.h"
#include "engine/render/particle_system.h"
#include "engine/render/sprite.h"
#include "engine/render/sprite_renderer.h"
#include "game/core/base_level.h"

namespace pondra {

class ZoomHandler : public BaseLevel {
  public:
    /// The box asked for what lies between the fingers.
    static constexpr float kPickSize = 0.25f;
    /// How far short of maxScale the pinch counts as done.
    static constexpr float kDoneMargin = 0.2f;
    /// Share of the way to the wanted scale taken per second (per frame: 20 × frame time).
    static constexpr float kFollowRate = 20.0f;

    eng::Ref<eng::Camera> cam;
    eng::Vec3 posA{};
    eng::Vec3 posB{};
    eng::Vec3 mid{};
    /// What the fingers scale.
    eng::Ref<eng::GameObject> target;
    eng::Vec3 targetScale{1.0f, 1.0f, 1.0f};
    float firstDist = 0.0f;
    std::string tagTarget;
    /// The pinch's collider; the level options run only while it is enabled.
    eng::Ref<eng::Collider2D> colRaycast;
    eng::Ref<eng::ParticleSystem> winParticle;
    float maxScale = 1.0f;
    float minScale = 0.52f;
    bool isDone = false;
    bool isScaleFinish = false;

    /// The fridge: the grown fridge opens and takes the elephant.
    bool level43 = false;
    /// A trigger on this object, on once the fridge is open.
    eng::Ref<eng::Collider2D> colTrigger;
    eng::Ref<eng::SpriteRenderer> refrigerator;
    eng::SpritePtr openImg;
    eng::SpritePtr lockImg;
    eng::Ref<eng::GameObject> endElephant;
    eng::Ref<eng::GameObject> endWin;

    /// The cat and the dogs: the grown cat wakes them all.
    bool level53 = false;
    std::vector<eng::Ref<eng::GameObject>> enableObj;
    std::vector<eng::Ref<eng::GameObject>> disableObj;
    eng::Ref<eng::SpriteRenderer> cat;
    eng::Ref<eng::SpriteRenderer> dog1;
    eng::Ref<eng::SpriteRenderer> dog2;
    eng::SpritePtr winCat;
    eng::SpritePtr winDog1;
    eng::SpritePtr windog2;

    /// The grown object rises and wins.
    bool level62 = false;

    void OnScaleFinish();
    void DoWinLevel53();
    void DoWinLevel62();

    void OnTriggerEnter2D(eng::Collider2D& other) override;

    static void Reflect(eng::TypeBuilder<ZoomHandler>& t);

  protected:
    void Update() override;

  private:
    void Done();
    eng::Sequence TakeInRoutine(eng::Ref<eng::GameObject> player);
};

/// Stands for the pinch on objects the level wires to it; its win does nothing.
class ZoomObjectControl : public eng::Component {
  public:
    eng::Ref<ZoomHandler> zoomHandler;

    void OnWin() {}

    static void Reflect(eng::TypeBuilder<ZoomObjectControl>& t);
};

}  // namespace pondra
