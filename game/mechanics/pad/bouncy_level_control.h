// The trampoline game: a character bounces on a pad the player slides from side to side
// between two walls; it must not fall onto the danger below (a BouncyObject) until
// `totalTime` seconds after the first touch, when the level is won.
#pragma once

#include <string>
#include <vector>

#include "engine/core/object.h"
#include "engine/core/registry.h"
#include "engine/physics/physics_material_2d.h"
#include "engine/physics/rigidbody_2d.h"
#include "engine/render/camera.h"
#include "engine/render/particle_system.h"
#include "engine/text/text_mesh.h"
#include "game/core/base_level.h"
#include "game/core/multicast.h"

namespace pondra {

class BouncyLevelControl : public BaseLevel {
  public:
    static constexpr float kLoseReplayDelay = 2.0f;

    /// Seconds to keep the character up.
    float totalTime = 10.0f;
    // The side walls.
    eng::Ref<eng::Camera> cameraMain;
    float colDepth = 4.0f;
    float zPosition = 0.0f;
    eng::Vec2 screenSize;
    eng::Ref<eng::GameObject> leftCollider;
    eng::Ref<eng::GameObject> rightCollider;
    eng::Vec3 cameraPos;
    eng::PhysicsMaterial2D physicWall;
    /// Its x scale runs down over the time.
    eng::Ref<eng::GameObject> timeProgress;
    /// Shown once the game runs / shown until then / the tutorial hand.
    eng::Ref<eng::GameObject> timeObj;
    eng::Ref<eng::GameObject> questObj;
    eng::Ref<eng::GameObject> tutObj;
    /// Shows the task: the text of `questKey`, then the time ("Keep it up 10s").
    eng::Ref<eng::TextMesh> questText;
    std::string questKey;
    /// Pads may be slid: from the start until the time is up.
    bool canDrag = true;
    bool isStart = false;
    bool isLose = false;
    bool isFinish = false;
    Multicast<> OnWin;
    /// Held still until the first touch.
    std::vector<eng::Ref<eng::Rigidbody2D>> bouncyObjectList;
    eng::Ref<eng::ParticleSystem> winEffect;

    /// The first touch: the bodies are let go and the time starts.
    void StartGame();
    void HideTut();
    /// The character fell: the level is lost and replays.
    void OnLose();

    static void Reflect(eng::TypeBuilder<BouncyLevelControl>& t);

  protected:
    void Start() override;

  private:
    eng::Sequence Countdown();
};

}  // namespace pondra
