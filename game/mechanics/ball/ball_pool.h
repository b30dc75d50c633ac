// The ball cannon: holding it fires a ball every `timeSpawn` seconds from its pool along its
// up direction; enough balls in the finish boxes win, too many lost through the walls
// around the screen lose (an automatic cannon fires on its own and never loses).
#pragma once

#include <vector>

#include "engine/core/object.h"
#include "engine/core/registry.h"
#include "engine/render/camera.h"
#include "engine/render/particle_system.h"
#include "engine/text/text_mesh.h"
#include "game/core/base_level.h"
#include "game/core/multicast.h"
#include "game/mechanics/ball/ball_finish_source.h"

namespace pondra {

class Ball;

class BallPool : public BaseLevel, public BallFinishSource {
  public:
    static constexpr int kWallLayer = 9;
    /// Degrees the box lid turns to when the goal is reached, and how long it takes.
    static constexpr float kLidAngle = 104.0f;
    static constexpr float kLidTime = 0.7f;
    static constexpr float kWinDelay = 0.5f;
    static constexpr float kLoseReplayDelay = 2.0f;

    /// The level's tuning of the balls' flight (read by its callbacks).
    float speed = 0.2f;
    float maxSpeed = 0.1f;
    /// Impulse given to a ball shot.
    float force = 5.0f;
    /// Seconds between two shots.
    float timeSpawn = 0.5f;
    eng::Ref<eng::GameObject> ballTemplate;
    /// Balls in the pool and shots available.
    int totalSpawn = 30;
    std::vector<eng::Ref<Ball>> ballList;
    /// Balls that must reach the finish boxes.
    int targetBallWin = 0;
    bool isFinish = false;
    eng::Ref<eng::ParticleSystem> effectEndgame;
    /// The box lid turned shut when the goal is reached (optional).
    eng::Ref<eng::GameObject> rotateObject;
    /// Misses still allowed.
    int totalBallLose = 0;
    /// The first-run tutorial: press here, then hold (both optional).
    eng::Ref<eng::GameObject> tutCanon1;
    eng::Ref<eng::GameObject> tutCanon2;
    // The walls around the screen.
    eng::Ref<eng::Camera> cameraMain;
    float colDepth = 4.0f;
    float zPosition = 0.0f;
    eng::Vec2 screenSize;
    eng::Ref<eng::GameObject> bottomCollider;
    eng::Ref<eng::GameObject> leftCollider;
    eng::Ref<eng::GameObject> rightCollider;
    eng::Vec3 cameraPos;
    /// Fires on its own, without a shot limit, and misses never lose.
    bool isAuto = false;
    float timer = 0.0f;
    bool canShoot = false;
    /// Shots left, shown in `shootText` when it is set.
    int totalShoot = 0;
    eng::Ref<eng::TextMesh> shootText;
    Multicast<> OnChangeCurrent;
    Multicast<> OnComplete;
    int currentBallFinish = 0;

    /// One ball lost; too many lose the level.
    void CheckLose();
    /// One ball home; the goal wins the level.
    void ChangeBallFinish();
    /// A free ball of the pool (or a new one when all are out), active.
    Ball* GetBall();
    void Shoot();

    int FinishedBalls() const override { return currentBallFinish; }
    int BallsToWin() const override { return targetBallWin; }
    Multicast<>& FinishedChanged() override { return OnChangeCurrent; }

    static void Reflect(eng::TypeBuilder<BallPool>& t);

    void OnMouseDown() override;
    void OnMouseUp() override;

  protected:
    void Start() override;
    void Update() override;

  private:
    void BuildWalls();
    void ShowShots();
    Ball* MakeBall();
};

}  // namespace pondra
