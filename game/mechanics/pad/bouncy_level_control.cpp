// The trampoline game's control.
#include "game/mechanics/pad/bouncy_level_control.h"

#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/render/animator.h"
#include "engine/tween/tween_system.h"
#include "game/mechanics/physical/screen_edges.h"
#include "game/services/localization_source.h"

namespace pondra {

namespace {
/// "10", "7.5": the time as the task states it.
std::string Seconds(float seconds) {
    // The conversion gives six decimals, so 7.5 arrives as "7.500000" and is cut to "7.5". For 10,
    // "10.000000" becomes "10." and then loses its point; the point is what keeps the zero of the
    // 10 from being stripped.
    std::string text = std::to_string(seconds);
    text.erase(text.find_last_not_of('0') + 1);
    if (!text.empty() && text.back() == '.') text.pop_back();
    return text;
}
}  // namespace

void BouncyLevelControl::Reflect(eng::TypeBuilder<BouncyLevelControl>& t) {
    BaseLevel::Reflect(t);
    t.Field("totalTime", &BouncyLevelControl::totalTime)
        .Field("cameraMain", &BouncyLevelControl::cameraMain)
        .Field("colDepth", &BouncyLevelControl::colDepth)
        .Field("zPosition", &BouncyLevelControl::zPosition)
        .Field("physicWall", &BouncyLevelControl::physicWall)
        .Field("timeProgress", &BouncyLevelControl::timeProgress)
        .Field("timeObj", &BouncyLevelControl::timeObj)
        .Field("questObj", &BouncyLevelControl::questObj)
        .Field("tutObj", &BouncyLevelControl::tutObj)
        .Field("questText", &BouncyLevelControl::questText)
        .Field("questKey", &BouncyLevelControl::questKey)
        .Field("bouncyObjectList", &BouncyLevelControl::bouncyObjectList)
        .Field("winEffect", &BouncyLevelControl::winEffect)
        .Method("StartGame", &BouncyLevelControl::StartGame)
        .Method("HideTut", &BouncyLevelControl::HideTut)
        .Method("OnLose", &BouncyLevelControl::OnLose);
}

// Bodies are held kinematic so that nothing falls before StartGame. The side walls are placed from
// the main camera's view as it is at this moment.
void BouncyLevelControl::Start() {
    for (const eng::Ref<eng::Rigidbody2D>& body : bouncyObjectList)
        if (body) body->SetBodyType(eng::BodyType2D::Kinematic);
    const CameraView view = MainCameraView(world());
    cameraPos = view.cameraPos;
    screenSize = view.screenSize;
    const eng::Vec2 c = cameraPos.xy();
    const eng::Vec3 sides{colDepth, 2.0f * screenSize.y, colDepth};
    auto wall = [&](const char* name, float x) {
        eng::BoxCollider2D* box =
            MakeEdgeCollider(gameObject(), name, sides, {x, c.y, zPosition}, false);
        physicWall.ApplyTo(*box);
        return &box->gameObject();
    };
    // Half the wall's depth is added so that its inner face lies on the screen edge. With a half
    // width of 2.8 and a depth of 4, the centre is at 4.8 and the wall spans 2.8 to 6.8.
    rightCollider = wall("RightCollider", c.x + screenSize.x + 0.5f * sides.x);
    leftCollider = wall("LeftCollider", c.x - screenSize.x - 0.5f * sides.x);
    if (eng::TextMesh* text = questText.get()) {
        const std::string time = Seconds(totalTime) + "s";
        text->SetText(questKey.empty() ? time : TextOf(world(), questKey) + " " + time);
    }
}

// The isStart guard allows a single countdown, however many presses call this.
void BouncyLevelControl::StartGame() {
    if (isStart) return;
    isStart = true;
    canDrag = true;
    for (const eng::Ref<eng::Rigidbody2D>& body : bouncyObjectList)
        if (body) body->SetBodyType(eng::BodyType2D::Dynamic);
    if (timeObj) timeObj->SetActive(true);
    if (questObj) questObj->SetActive(false);
    StartSequence(Countdown());
}

eng::Sequence BouncyLevelControl::Countdown() {
    if (eng::GameObject* bar = timeProgress.get()) {
        const eng::Vec3 scale = bar->transform().localScale();
        // The bar only shows the time; the wait below, of the same length, decides the end.
        eng::Tweens(world()).ScaleTo(*bar, {0.0f, scale.y, scale.z}, totalTime);
    }
    co_await eng::Wait(totalTime);
    // Dragging ends here for a lost game as well, before the loss is checked.
    canDrag = false;
    if (isLose) co_return;
    // This is set before OnWin is invoked, so listeners already see a finished game, and OnLose
    // can no longer turn the win into a loss.
    isFinish = true;
    FinishLevel();
    if (eng::ParticleSystem* burst = winEffect.get()) burst->Play();
    OnWin.Invoke();
}

// The pad calls this on every press; an inactive tutorial is left alone.
void BouncyLevelControl::HideTut() {
    if (eng::GameObject* tut = tutObj.get(); tut && tut->activeInHierarchy())
        if (eng::Animator* animator = tut->GetComponent<eng::Animator>())
            animator->SetTrigger("Hide");
}

// The first result stands: a loss is refused after a win or an earlier loss. The countdown is not
// cancelled here; if it is still running when its wait ends, it finds isLose and leaves without
// winning.
void BouncyLevelControl::OnLose() {
    if (isLose || isFinish) return;
    isLose = true;
    ShowFalseAndReplay(kLoseReplayDelay);
}

}  // namespace pondra
