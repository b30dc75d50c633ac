// Marker components of the ball and block-breaker levels: they carry no behaviour, the
// level's scripts and callbacks find objects by them.
#pragma once

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/core/registry.h"
#include "engine/text/text_mesh.h"

namespace pondra {

class HolderBallFinish : public eng::Component {
  public:
    static void Reflect(eng::TypeBuilder<HolderBallFinish>&) {}
};

class BlockBBTan : public eng::Component {
  public:
    static void Reflect(eng::TypeBuilder<BlockBBTan>&) {}
};

class BBTanController : public eng::Component {
  public:
    static void Reflect(eng::TypeBuilder<BBTanController>&) {}
};

class Bullet : public eng::Component {
  public:
    static void Reflect(eng::TypeBuilder<Bullet>&) {}
};

class GunController : public eng::Component {
  public:
    int numberOfBullet = 0;
    eng::Ref<eng::TextMesh> bulletTmp;
    float force = 10.0f;
    float timeDelay = 0.4f;
    bool active = false;

    /// The level's gun shoots through its own callbacks.
    void Shoot() {}

    static void Reflect(eng::TypeBuilder<GunController>& t) {
        t.Field("numberOfBullet", &GunController::numberOfBullet)
            .Field("bulletTmp", &GunController::bulletTmp)
            .Field("force", &GunController::force)
            .Field("timeDelay", &GunController::timeDelay)
            .Field("active", &GunController::active)
            .Method("Shoot", &GunController::Shoot);
    }
};

}  // namespace pondra
