// The draw-a-road car: pressing on the car and moving the finger draws a road from it; when the
// finger lifts the car drives along the road, stretch by stretch, turned along each, and stops
// one point short of its end. Touching the finish there runs `trueAction`, else `falseAction`.
// A road may not start on a collider of a forbidden tag (`tagCantDraw`, tags split at ",").
#pragma once

#include <string>
#include <vector>

#include "engine/core/callback_list.h"
#include "engine/core/component.h"
#include "engine/core/enum_names.h"
#include "engine/core/object.h"
#include "engine/core/registry.h"
#include "engine/physics/collider_2d.h"
#include "engine/physics/rigidbody_2d.h"
#include "engine/render/line_renderer.h"
#include "engine/render/particle_system.h"

namespace pondra {

/// How the pen meets obstacles: it slides along them, the road stops counting past them, or
/// it goes through.
enum class overlapHandlingChoices { Follow_The_Edge = 0, Cut_After_Collision = 1, None = 2 };

class CarObject : public eng::Component {
  public:
    static constexpr float kDrawSfxVolume = 0.6f;

    // Motion.
    eng::Ref<eng::Rigidbody2D> rb2D;
    bool isMoving = false;
    /// The road still ahead while driving, in world units.
    std::vector<eng::Vec2> wayPoints;
    /// World units a second.
    float speedPerAxis = 1.0f;
    eng::Ref<eng::Collider2D> finishPoint;
    eng::Vec2 startPoint;
    float startAngle = 0.0f;
    std::vector<eng::Vec2> path;

    // Effects.
    eng::Ref<eng::ParticleSystem> drawFx;
    eng::Ref<eng::ParticleSystem> smokeFx;
    float timeDelaySmoke = 0.2f;
    std::string drawSfx;
    /// Least seconds between two draw puffs, and between two draw sounds.
    float timerDelaySfx = 0.5f;
    float timerDelaySfx2 = 0.5f;
    float timerDelay = 0.0f;
    float timerDelaySfxx = 0.0f;

    // Results.
    eng::CallbackList trueAction;
    eng::CallbackList falseAction;
    eng::CallbackList onEndDraw;
    bool isUsingEndActionOneTime = false;
    bool isUsingEnd = false;
    /// The road's line goes when drawing ends.
    bool isCleanEndDraw = false;

    // The line.
    int numConv = 5;
    eng::Ref<eng::LineRenderer> pathLineRenderer;
    /// The object holding the road's line.
    eng::Ref<eng::GameObject> clone;
    eng::Color colorStart = eng::Color::White();
    eng::Color colorEnd = eng::Color::White();
    float widthStart = 0.1f;
    float widthEnd = 0.1f;
    int posCount = 0;
    /// The road's points (relative to `clone`): those that count for the line, and all of them
    /// (what the car drives).
    std::vector<eng::Vec2> newVerticies;
    std::vector<eng::Vec2> newVerticies_;
    float lineLength = 0.0f;
    /// Least spacing of the road's points.
    float verticesDistance = 0.1f;
    /// Least pointer movement from the last point for the road to go on.
    float minDistancePoint = 0.2f;

    // The pen.
    /// An object with a circle collider (and a target joint) that follows the finger; without
    /// one the pen is the finger itself.
    eng::Ref<eng::GameObject> mousePointer;
    float offsetX = 0.0f;
    float offsetY = 0.0f;
    uint32_t layerMask = 0xffffffffu;
    bool hit = false;
    bool mouseRay = false;
    bool mouseHit = false;
    bool canDraw = true;
    bool drawing = false;
    bool isClick = false;
    eng::Vec2 mousePos;
    eng::Vec2 prevPosMouse;
    overlapHandlingChoices overlapHandling = overlapHandlingChoices::None;
    std::string tagCantDraw;
    std::vector<std::string> tagsCantdraw;
    /// Draw only while `combinedKey` is held.
    bool useCombinedClick = false;
    std::string combinedKey;

    // Authored values the road does not use.
    eng::Color c1 = eng::Color::White();
    eng::Color c2 = eng::Color::White();
    int destroyCounter = 0;
    float colliderAngle = 0.0f;
    std::vector<eng::Ref<eng::GameObject>> listClones;
    int massCenterPrecision = 0;
    bool dynamicMass = false;
    float lenghLimit = 0.0f;
    bool isChangeColor = false;
    eng::Color colorDrawEffect = eng::Color::White();
    eng::Ref<eng::GameObject> _transform;
    bool isFreeze = false;
    int lay = 0;
    float delayEffect = 0.0f;
    int con = 0;
    float testAngle = 0.0f;
    static inline int cloneNumber = 0;

    /// Runs `trueAction` when the car touches the finish, else `falseAction`.
    void Check();
    /// Drives the road drawn.
    void Move();
    /// Degrees from +x of the way from `a` to `b`, negative when it goes down.
    static float AngleBetweenVector2(eng::Vec2 a, eng::Vec2 b);
    void InitStartPoint();
    void StartStroke(bool isContinue);
    void Drawing();
    void DrawVisibleLine();
    void EndDrawing();
    /// Ends the drawing and drives, as lifting the finger does.
    void Enddd();
    /// Back to where the car stood, with no road: ready for a new try.
    void ResetState();

    static void Reflect(eng::TypeBuilder<CarObject>& t);

  protected:
    void Awake() override;
    void Update() override;
    void FixedUpdate() override;

  private:
    eng::Vec2 PenPosition() const;
    eng::Vec2 FingerTarget() const;
    bool PressedOnCar(eng::Vec2 world) const;
    bool OnForbiddenTag(eng::Vec2 world) const;
    bool PenHitsObstacle() const;
    void SetPenSolid(bool solid);
    void DriveNext();
    eng::Vec2 ToWorld(eng::Vec2 local) const;
    float Now() const;

    bool refused_ = false;
    float nextSmoke_ = 0.0f;
    uint64_t drive_ = 0;  // the current drive, so a reset drops the one under way
};

}  // namespace pondra

ENG_ENUM_NAMES(pondra::overlapHandlingChoices, "Follow_The_Edge", "Cut_After_Collision", "None");
