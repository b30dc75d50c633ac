// The question mode's card pile: browsing, the countdown and the verdict.
#include "game/modes/tinder_control.h"

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/input/input.h"
#include "engine/render/animator.h"
#include "engine/render/renderer.h"
#include "engine/tween/tween_system.h"
#include "game/core/game_controller.h"
#include "game/core/level_input.h"
#include "game/core/sounds.h"
#include "game/modes/subbmit_tinder.h"
#include "game/services/analytics.h"

namespace pondra {

// Runs a pile of answer cards as two timed sequences that lock each other out. A pointer release
// goes through OnPointerUp to Swipe, whose MoveTopCard slides the top card aside, puts it under
// the pile and advances currentIdCard. OnSubmit starts Judge, which counts down, compares
// currentIdCard with trueIdCard and either finishes the level or reopens play. Both sequences
// switch canSwipe off, isSwipe keeps a submit from landing mid-slide, and judging_ keeps a second
// countdown from starting. Start has to come first, since it records the rest positions and brings
// currentIdCard into range.
void TinderControl::Reflect(eng::TypeBuilder<TinderControl>& t) {
    BaseLevel::Reflect(t);
    t.Field("cardList", &TinderControl::cardList)
        .Field("spriteList", &TinderControl::spriteList)
        .Field("trueIdCard", &TinderControl::trueIdCard)
        .Field("currentIdCard", &TinderControl::currentIdCard)
        .Field("canSwipe", &TinderControl::canSwipe)
        .Field("isSwipe", &TinderControl::isSwipe)
        .Field("endGameParticle", &TinderControl::endGameParticle)
        .Field("countdownImg", &TinderControl::countdownImg)
        .Field("countdownGroup", &TinderControl::countdownGroup)
        .Field("Submit", &TinderControl::Submit)
        .Field("buttonCollider", &TinderControl::buttonCollider)
        .Field("swipe", &TinderControl::swipe)
        .Field("timer", &TinderControl::timer)
        .Field("tingting", &TinderControl::tingting)
        .Field("totalTimeCountdown", &TinderControl::totalTimeCountdown)
        .Field("currentTimeCoundown", &TinderControl::currentTimeCoundown)
        .Field("main", &TinderControl::main)
        .Method("SwipeLeft", &TinderControl::SwipeLeft)
        .Method("SwipeRight", &TinderControl::SwipeRight)
        .Method("OnSubmit", &TinderControl::OnSubmit);
}

void TinderControl::Start() {
    for (size_t i = 0; i < cardList.size() && i < spriteList.size(); ++i)
        if (eng::SpriteRenderer* card = cardList[i].get(); card && spriteList[i])
            card->SetSprite(spriteList[i]);
    // Read before any swipe has moved a card, and sized to the whole pile so that indexes match
    // cardList; an empty entry keeps 0.
    restX_.assign(cardList.size(), 0.0f);
    for (size_t i = 0; i < cardList.size(); ++i)
        if (eng::SpriteRenderer* card = cardList[i].get())
            restX_[i] = card->transform().localPosition().x;
    if (!main) main = eng::Camera::Main(world());

    const int count = static_cast<int>(cardList.size());
    // A bad starting card is repaired but a bad answer is only reported: with three cards,
    // currentIdCard 5 becomes 0, while trueIdCard 3 stays and is never reached, as the index
    // cycles through 0, 1 and 2.
    if (currentIdCard < 0 || currentIdCard >= count) currentIdCard = 0;
    if (trueIdCard < 0 || trueIdCard >= count)
        eng::LogWarning("TinderControl on \"", gameObject().name(), "\": the right card ",
                        trueIdCard, " is not in a pile of ", count, ", so no answer can win");
}

eng::Vec2 TinderControl::ToWorld(eng::Vec2 screen) const {
    if (eng::Camera* camera = main.get()) return camera->ScreenToWorld(screen);
    return eng::Input::Of(world()).ScreenToWorld(screen);
}

// Serves both press and release, so on a release pressPosition holds the release point, not the
// place where the press began.
eng::PointerEventData TinderControl::PointerNow() const {
    eng::PointerEventData event;
    event.position = eng::Input::Of(world()).mousePosition();
    event.pressPosition = event.position;
    event.hovered = &gameObject();
    return event;
}

void TinderControl::OnMouseDown() {
    OnPointerDown(PointerNow());
}

void TinderControl::OnMouseUp() {
    OnPointerUp(PointerNow());
}

void TinderControl::OnPointerDown(const eng::PointerEventData& event) {
    eng::Vec2 at = ToWorld(event.position);
    eng::LogDebug("card pile pressed at ", at.x, " ", at.y);
}

void TinderControl::OnPointerUp(const eng::PointerEventData& event) {
    // Only the pointer path asks whether the level takes input; SwipeLeft and SwipeRight called
    // directly skip this check and rely on canSwipe alone. The sides meet at world x 0, which
    // itself counts as right.
    if (!LevelTakesInput(Map())) return;
    // A tap counts as a swipe: only the side of the release matters.
    if (ToWorld(event.position).x < 0.0f)
        SwipeLeft();
    else
        SwipeRight();
}

void TinderControl::SwipeLeft() {
    Swipe(-1.0f);
}

void TinderControl::SwipeRight() {
    Swipe(1.0f);
}

void TinderControl::Swipe(float direction) {
    if (!canSwipe || cardList.empty()) return;
    isSwipe = true;
    sounds::PlayClip(swipe, 0.5f);
    // The mark belonged to the card that was judged; it goes once another comes up.
    HideWrongMark();
    StartSequence(MoveTopCard(direction));
}

// Lowers each renderer by the pile size, which keeps the order within the card. In a pile of four
// drawn at 4, 3, 2 and 1, the top card drops to 0, just below the last; after a full round all
// four are lower by 4 and stack as before.
void TinderControl::SendUnderPile(eng::GameObject& card) const {
    const int depth = static_cast<int>(cardList.size());
    for (eng::Renderer* drawing : card.GetComponentsInChildren<eng::Renderer>(true))
        drawing->sortingOrder -= depth;
}

// Takes 0.35 s in all: with a rest x of 0 and direction -1, the card reaches -4 after 0.2 s, then
// returns to 0 in 0.15 s, already sorted under the others. The index moves on only after that,
// wrapping from the last card to 0; the modulo needs the non-empty pile that Swipe checks for.
eng::Sequence TinderControl::MoveTopCard(float direction) {
    canSwipe = false;
    const size_t top = static_cast<size_t>(currentIdCard);
    eng::Ref<eng::SpriteRenderer> card =
        top < cardList.size() ? cardList[top] : eng::Ref<eng::SpriteRenderer>();
    const float rest = top < restX_.size() ? restX_[top] : 0.0f;
    auto& tweens = eng::Tweens(world());
    if (card)
        tweens.MoveLocalXTo(card->gameObject(), rest + direction * kSwipeDistance, kSwipeOutTime);
    co_await eng::Wait(kSwipeOutTime);
    if (card) {
        tweens.MoveLocalXTo(card->gameObject(), rest, kSwipeBackTime);
        SendUnderPile(card->gameObject());
    }
    co_await eng::Wait(kSwipeBackTime);
    canSwipe = true;
    currentIdCard = (currentIdCard + 1) % static_cast<int>(cardList.size());
    isSwipe = false;
}

void TinderControl::OnSubmit() {
    // A card still in flight would be judged while it leaves the top; and a second submit
    // would stack two countdowns.
    if (judging_ || isSwipe) return;
    // Logged at the submit, before the verdict is known, so wrong answers are counted as well.
    if (GameController* game = GameController::Instance.get())
        Analytics::Log("CHECKWIN_MODE_" + std::string(ModeName(game->currentMode)) + "_LEVEL_" +
                       Analytics::LevelTag(game->currentLevel));
    StartSequence(Judge());
}

// Prefers the animator that the button script plays its press on, and falls back to one on the
// Submit object itself.
eng::Animator* TinderControl::ButtonAnimator() const {
    if (!Submit) return nullptr;
    if (auto* button = Submit->GetComponentInChildren<SubbmitTinder>(true); button && button->anim)
        return button->anim.get();
    return Submit->GetComponent<eng::Animator>();
}

void TinderControl::HideWrongMark() {
    if (falseObject) falseObject->SetActive(false);
}

eng::Sequence TinderControl::Judge() {
    judging_ = true;
    canSwipe = false;
    HideWrongMark();
    if (buttonCollider) buttonCollider->SetEnabled(false);
    auto& tweens = eng::Tweens(world());
    if (countdownGroup) tweens.ScaleTo(*countdownGroup, eng::Vec3{1.0f, 1.0f, 0.0f}, 0.3f);
    if (countdownImg) countdownImg->SetFillAmount(1.0f);
    currentTimeCoundown = totalTimeCountdown;
    sounds::PlayClip(sounds::AppearClip(), 1.0f);
    sounds::PlayClip(timer, 0.5f, 0.2f);
    co_await eng::Wait(0.2f);

    while (currentTimeCoundown > 0.0f) {
        currentTimeCoundown -= world().time().deltaTime;
        if (countdownImg && totalTimeCountdown > 0.0f)
            countdownImg->SetFillAmount(currentTimeCoundown / totalTimeCountdown);
        co_await eng::NextFrame();
    }
    // The last frame can overshoot, for example 0.010 s left less a 0.016 s frame gives -0.006, so
    // the ring is set to exactly empty.
    if (countdownImg) countdownImg->SetFillAmount(0.0f);
    if (countdownGroup) tweens.ScaleTo(*countdownGroup, eng::Vec3{0.0f, 0.0f, 0.0f}, 0.2f);

    // On a right answer judging_ stays true and canSwipe false, so no swipe or submit can start
    // during the 0.6 s before FinishLevel or after it.
    if (currentIdCard == trueIdCard) {
        if (Submit) {
            if (eng::Animator* anim = ButtonAnimator()) anim->SetEnabled(false);
            tweens.ScaleTo(*Submit, eng::Vec3{0.0f, 0.0f, 0.0f}, 0.3f);
        }
        if (buttonCollider) buttonCollider->SetEnabled(false);
        if (endGameParticle) endGameParticle->Play();
        sounds::PlayClip(tingting, 0.6f);
        co_await eng::Wait(0.6f);
        FinishLevel();
        co_return;
    }

    // Input stays locked for another 0.5 s after a wrong answer. The mark is not hidden here; the
    // next accepted swipe or submit does that.
    ShowFalse();
    co_await eng::Wait(0.5f);
    if (buttonCollider) buttonCollider->SetEnabled(true);
    canSwipe = true;
    judging_ = false;
}

}  // namespace pondra
