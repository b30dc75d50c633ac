// The ball cannon.
#include "game/mechanics/ball/ball_pool.h"

#include <string>

#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/physics/collider_2d.h"
#include "engine/tween/tween_system.h"
#include "game/core/level_input.h"
#include "game/core/pref_info.h"
#include "game/core/sounds.h"
#include "game/mechanics/ball/ball.h"
#include "game/mechanics/physical/physics_tags.h"
#include "game/mechanics/physical/screen_edges.h"

namespace pondra {

// Runs the cannon from its first ball to the level's result. Start builds the walls and a pool of
// inactive balls, the mouse messages set canShoot, and Update fires at the pace of timer. Balls
// report back through CheckLose when they hit a wall and ChangeBallFinish when they get home. Both
// share isFinish, so whichever settles the level first shuts out the other and stops the firing.
void BallPool::Reflect(eng::TypeBuilder<BallPool>& t) {
    BaseLevel::Reflect(t);
    t.Field("speed", &BallPool::speed)
        .Field("maxSpeed", &BallPool::maxSpeed)
        .Field("force", &BallPool::force)
        .Field("timeSpawn", &BallPool::timeSpawn)
        .Field("ballTemplate", &BallPool::ballTemplate)
        .Field("totalSpawn", &BallPool::totalSpawn)
        .Field("targetBallWin", &BallPool::targetBallWin)
        .Field("effectEndgame", &BallPool::effectEndgame)
        .Field("rotateObject", &BallPool::rotateObject)
        .Field("tutCanon1", &BallPool::tutCanon1)
        .Field("tutCanon2", &BallPool::tutCanon2)
        .Field("cameraMain", &BallPool::cameraMain)
        .Field("colDepth", &BallPool::colDepth)
        .Field("zPosition", &BallPool::zPosition)
        .Field("isAuto", &BallPool::isAuto)
        .Field("shootText", &BallPool::shootText)
        .Method("CheckLose", &BallPool::CheckLose)
        .Method("ChangeBallFinish", &BallPool::ChangeBallFinish)
        .Method("Shoot", &BallPool::Shoot);
}

void BallPool::Start() {
    BuildWalls();
    for (int i = 0; i < totalSpawn; ++i)
        if (Ball* ball = MakeBall()) {
            // Inactive is the state in which GetBall finds a ball free to shoot.
            ball->gameObject().SetActive(false);
            ballList.push_back(ball);
        }
    totalShoot = totalSpawn;
    ShowShots();
    // The number of balls that may be lost: with 10 shots and 7 needed, 3 are spare.
    totalBallLose = totalSpawn - targetBallWin;
    if (tutCanon1 && !PrefInfo::HasShownCannonTutorial()) {
        tutCanon1->SetActive(true);
        // Recorded as soon as the hint appears, so later levels do not show it again.
        PrefInfo::SetShownCannonTutorial();
    }
}

void BallPool::BuildWalls() {
    const CameraView view = MainCameraView(world());
    cameraPos = view.cameraPos;
    screenSize = view.screenSize;
    const eng::Vec2 c = cameraPos.xy();
    // screenSize is used as the distance from the view's centre to its edges, hence the doubling
    // for a full height.
    const eng::Vec3 sides{colDepth, 2.0f * screenSize.y, colDepth};
    // The floor reaches far to both sides so that no ball slips past its ends.
    const eng::Vec3 floor{2.0f * screenSize.x + 100.0f, colDepth, colDepth};
    // Makes one wall and gives it the tag by which Ball::Meet recognises a lost ball.
    auto wall = [&](const char* name, eng::Vec3 scale, eng::Vec2 at) {
        eng::BoxCollider2D* box =
            MakeEdgeCollider(gameObject(), name, scale, {at, zPosition}, true);
        box->gameObject().SetTag(tags::kWall);
        box->gameObject().SetLayer(kWallLayer);
        return &box->gameObject();
    };
    // Half the wall's own thickness is added so that its near face, not its centre, sits 2 units
    // below the view; the side walls keep 1 unit. With a half width of 5 and colDepth 4, the right
    // wall is centred at 5 + 2 + 1 = 8 and starts at 6.
    bottomCollider =
        wall("BottomCollider", floor, {c.x, c.y - screenSize.y - 0.5f * floor.y - 2.0f});
    rightCollider = wall("RightCollider", sides, {c.x + screenSize.x + 0.5f * sides.x + 1.0f, c.y});
    leftCollider = wall("LeftCollider", sides, {c.x - screenSize.x - 0.5f * sides.x - 1.0f, c.y});
}

Ball* BallPool::MakeBall() {
    eng::GameObject* prototype = ballTemplate.get();
    // Without a template there is no ball; Start then leaves the pool empty, and Shoot has nothing
    // to launch.
    if (!prototype) return nullptr;
    // Made under the cannon because a ball looks for its pool among its parents, both to link
    // itself and to be counted.
    eng::GameObject* copy = world().Instantiate(*prototype, &transform());
    Ball* ball = copy->GetComponent<Ball>();
    if (ball && !ball->ballPool) ball->ballPool = this;
    return ball;
}

void BallPool::ShowShots() {
    if (eng::TextMesh* text = shootText.get()) text->SetText(std::to_string(totalShoot));
}

void BallPool::OnMouseDown() {
    if (!LevelTakesInput(Map())) return;
    if (totalShoot > 0) canShoot = true;
    // The first accepted press moves the tutorial from its first hint to the second.
    if (tutCanon1 && tutCanon1->activeSelf()) {
        if (tutCanon2) tutCanon2->SetActive(true);
        tutCanon1->SetActive(false);
    }
}

void BallPool::OnMouseUp() {
    // Not tied to whether the level takes input, so a release during a pause still stops the
    // firing.
    canShoot = false;
}

void BallPool::Update() {
    // Runs down between presses as well, so after a rest of timeSpawn or more the next press fires
    // on the next update, while quick tapping cannot beat the pace.
    timer -= world().time().deltaTime;
    if (timer > 0.0f || isFinish) return;
    // An automatic cannon needs neither a press nor shots left.
    if (!isAuto && !(canShoot && totalShoot > 0)) return;
    Shoot();
    timer = timeSpawn;
}

Ball* BallPool::GetBall() {
    // Takes the first free ball, so balls lost to a wall are shot again before new ones are made.
    for (const eng::Ref<Ball>& pooled : ballList)
        if (Ball* ball = pooled.get(); ball && ball->IsReady()) {
            ball->gameObject().SetActive(true);
            return ball;
        }
    // Every ball is out: one more, outside the pool.
    Ball* extra = MakeBall();
    if (extra) extra->gameObject().SetActive(true);
    return extra;
}

void BallPool::Shoot() {
    sounds::PlayClip(sounds::AppearClip(), 0.4f);
    const eng::Vec2 up = transform().up();
    // The ball starts half a unit ahead of the cannon along its up direction. Pointing straight up
    // with force 10, it gets the impulse (0, 10).
    if (Ball* ball = GetBall()) ball->Shoot(up * force, transform().position().xy() + up * 0.5f);
    --totalShoot;
    ShowShots();
}

void BallPool::CheckLose() {
    --totalBallLose;
    // Zero is still allowed: with 3 spare balls the third loss gives 0 and the fourth gives -1,
    // which loses the level.
    if (totalBallLose >= 0 || isAuto || isFinish) return;
    isFinish = true;
    ShowFalseAndReplay(kLoseReplayDelay);
}

void BallPool::ChangeBallFinish() {
    ++currentBallFinish;
    // Raised before the win test, so listeners hear of the winning ball and of late ones too.
    OnChangeCurrent.Invoke();
    // A level already lost (waiting for its replay) is not won by a late ball.
    if (currentBallFinish != targetBallWin || isFinish) return;
    if (eng::GameObject* lid = rotateObject.get()) {
        // The lid's collider is switched off before it turns, so it does not push balls while it
        // swings.
        if (eng::Collider2D* collider = lid->GetComponent<eng::Collider2D>())
            collider->SetEnabled(false);
        eng::Tweens(world()).RotateTo(*lid, kLidAngle, kLidTime);
    }
    // Set before the level is finished and the listeners run, so a ball reported from there cannot
    // settle the level a second time.
    isFinish = true;
    FinishLevel(kWinDelay);
    // Balls with isScaleDown that are in play listen to this and shrink away.
    OnComplete.Invoke();
    if (eng::ParticleSystem* burst = effectEndgame.get()) burst->Play();
}

}  // namespace pondra
