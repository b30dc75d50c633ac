// Pick the right picture: the pulse, the hint, and the right and wrong answer sequences.
#include "game/levels/level91.h"

#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/tween/tween_system.h"
#include "game/core/game_controller.h"
#include "game/core/level_input.h"
#include "game/core/vizir_irav_level_map.h"
#include "game/presentation/sound_manager.h"

namespace pondra {

namespace {

// How far off screen the other answers slide when the right one is found.
constexpr float kSlideOutX = 10.0f;

void PlayAnswerSound(SFX sound) {
    if (SoundManager* sounds = SoundManager::Instance.get()) sounds->PlaySFX(sound, 1.0f);
}

// True only when a GameController exists, which is why WrongAnswer can use the instance without
// checking it again.
bool InIQPack() {
    GameController* game = GameController::Instance.get();
    return game && game->currentMode == GameMode::iqPack;
}

}  // namespace

// The strings are separate from the member names, so renaming a member leaves its registered name
// alone. The running sequence's id and the hint subscription are run-time state and are not
// registered.
void Level91::Reflect(eng::TypeBuilder<Level91>& t) {
    BaseLevel::Reflect(t);
    t.Field("objectList", &Level91::objectList)
        .Field("trueId", &Level91::trueId)
        .Field("canTap", &Level91::canTap)
        .Field("isScale", &Level91::isScale)
        .Field("originScale", &Level91::originScale)
        .Field("targetScaleNew", &Level91::targetScaleNew)
        .Field("moveToCenterOnWin", &Level91::moveToCenterOnWin)
        .Field("endMove", &Level91::endMove)
        .Field("targetScale", &Level91::targetScale)
        .Field("winParticle", &Level91::winParticle)
        .Field("trueMaskImg", &Level91::trueMaskImg)
        .Field("hintColor", &Level91::hintColor)
        .Method("CheckAnswer", &Level91::CheckAnswer)
        .Method("ShowHint", &Level91::ShowHint);
}

// The callback captures `this` and the event is shared, so OnDisable has to drop it or a later
// hint would call into a level that is disabled or gone.
void Level91::OnEnable() {
    hintSubscription_ = VizirIravLevelMap::OnShowHint.Subscribe([this] { ShowHint(); });
}

void Level91::OnDisable() {
    VizirIravLevelMap::OnShowHint.Unsubscribe(hintSubscription_);
    hintSubscription_ = 0;
}

void Level91::Start() {
    // The id is kept so that Win can stop the pulse and `isPulsing` can ask about it.
    if (isScale) pulseSequence_ = StartSequence(Pulse());
}

void Level91::ShowHint() {
    if (eng::SpriteRenderer* highlight = trueMaskImg.get())
        eng::Tweens(world()).ColorTo(*highlight, hintColor, 0.2f);
}

// Each answer takes 0.8 s, 0.2 growing and 0.6 shrinking and resting, so a round of three lasts
// 2.4 s. `canTap` is read again after the waits, since an answer may have come in meanwhile.
eng::Sequence Level91::Pulse() {
    auto& tweens = eng::Tweens(world());
    while (canTap) {
        bool pulsedAny = false;
        for (size_t i = 0; i < objectList.size() && canTap; ++i) {
            eng::GameObject* answer = objectList[i].get();
            if (!answer) continue;
            pulsedAny = true;
            tweens.ScaleTo(*answer, targetScaleNew, 0.2f);
            co_await eng::Wait(0.2f);
            if (!canTap) break;
            // The object may have been destroyed during the wait, so the reference is resolved
            // again instead of reusing `answer`.
            if (eng::GameObject* still = objectList[i].get())
                tweens.ScaleTo(*still, originScale, 0.2f);
            co_await eng::Wait(0.6f);
        }
        // A list with nothing left to pulse would spin without ever waiting.
        if (!pulsedAny) co_return;
    }
}

// Matches on the component's id, not on the position in the list. With duplicate ids the first in
// the list is returned; empty references and objects without the component are passed over.
SubmitLevel91* Level91::FindAnswer(int id) const {
    for (const auto& object : objectList)
        if (eng::GameObject* go = object.get())
            if (auto* answer = go->GetComponent<SubmitLevel91>(); answer && answer->id == id)
                return answer;
    return nullptr;
}

void Level91::CheckAnswer(int id) {
    if (SubmitLevel91* answer = FindAnswer(id)) OnRelease(*answer);
}

// Both a pointer release and CheckAnswer come through here, so this one test guards them alike. A
// right answer is handled within the call, while a wrong one runs as a sequence because it has to
// wait between steps.
void Level91::OnRelease(SubmitLevel91& answer) {
    if (!canTap || !LevelTakesInput(Map())) return;
    if (answer.id == trueId)
        RightAnswer(answer);
    else
        StartSequence(WrongAnswer(&answer));
}

void Level91::RightAnswer(SubmitLevel91& answer) {
    // Also ends Pulse, which stops at its next look at this flag.
    canTap = false;
    PlayAnswerSound(SFX::trueAnswer);
    if (eng::Collider2D* collider = answer.collider.get()) collider->SetEnabled(false);
    auto& tweens = eng::Tweens(world());
    if (eng::SpriteRenderer* mask = answer.mask.get()) tweens.ColorTo(*mask, answer.noColor, 0.25f);
    if (eng::GameObject* tick = answer.tickTrue.get()) tweens.ScaleTo(*tick, 1.0f, 0.2f);
    Win(answer);
}

void Level91::Win(SubmitLevel91& answer) {
    auto& tweens = eng::Tweens(world());
    for (const auto& object : objectList) {
        eng::GameObject* other = object.get();
        if (!other || other == &answer.gameObject()) continue;
        // Each answer leaves by the side it is on: one at x = -2 slides to -10, one at 0 or 3
        // slides to 10.
        float x = other->transform().position().x < 0.0f ? -kSlideOutX : kSlideOutX;
        tweens.MoveXTo(*other, x, 1.0f);
    }
    if (moveToCenterOnWin) {
        // Stopped before the tweens below start, so that the pulse cannot begin another scale
        // tween on the answer while it grows to `targetScale`.
        if (pulseSequence_ != 0) StopSequence(pulseSequence_);
        pulseSequence_ = 0;
        tweens.MoveXYTo(answer.gameObject(), endMove, 0.5f);
        tweens.ScaleTo(answer.gameObject(), targetScale, 0.5f);
    }
    if (eng::ParticleSystem* particle = winParticle.get()) particle->Play();
    // Called at once, without waiting: the slides still have up to a second to run.
    FinishLevel();
}

// Holds a reference rather than a pointer, because the answer may be destroyed during the waits;
// each step resolves it anew. From the dimming on, the cross has 0.5 s, its removal 0.2 s, and
// ShowFalseAndReplay is called after 0.7 s.
eng::Sequence Level91::WrongAnswer(eng::Ref<SubmitLevel91> answer) {
    if (InIQPack()) {
        GameController* game = GameController::Instance.get();
        game->DecreaseHeart();
        // Out of lives the continue offer is open now; replaying under it would take the
        // level away from the player who is deciding whether to continue.
        if (game->currentHeart <= 0) {
            canTap = false;
            co_return;
        }
    }
    auto& tweens = eng::Tweens(world());
    if (SubmitLevel91* a = answer.get())
        if (eng::SpriteRenderer* mask = a->mask.get()) tweens.ColorTo(*mask, a->noColor, 0.25f);
    PlayAnswerSound(SFX::falseAnswer);
    canTap = false;
    if (SubmitLevel91* a = answer.get())
        if (eng::GameObject* cross = a->tickFalse.get()) tweens.ScaleTo(*cross, 1.0f, 0.2f);
    co_await eng::Wait(0.5f);
    if (SubmitLevel91* a = answer.get()) {
        if (eng::SpriteRenderer* mask = a->mask.get()) tweens.ColorTo(*mask, a->haveColor, 0.2f);
        if (eng::GameObject* cross = a->tickFalse.get()) tweens.ScaleTo(*cross, 0.0f, 0.2f);
    }
    co_await eng::Wait(0.2f);
    ShowFalseAndReplay(1.0f);
}

void SubmitLevel91::Reflect(eng::TypeBuilder<SubmitLevel91>& t) {
    t.Field("controller", &SubmitLevel91::controller)
        .Field("id", &SubmitLevel91::id)
        .Field("mask", &SubmitLevel91::mask)
        .Field("noColor", &SubmitLevel91::noColor)
        .Field("haveColor", &SubmitLevel91::haveColor)
        .Field("tickTrue", &SubmitLevel91::tickTrue)
        .Field("tickFalse", &SubmitLevel91::tickFalse)
        .Field("collider", &SubmitLevel91::collider);
}

void SubmitLevel91::Awake() {
    // RightAnswer disables the collider through this reference and skips that step if it is empty.
    if (!collider) collider = GetComponent<eng::Collider2D>();
}

void SubmitLevel91::OnMouseUpAsButton() {
    // The answer does not judge itself; with no controller set the release does nothing.
    if (Level91* level = controller.get()) level->OnRelease(*this);
}

}  // namespace pondra
