// The tap-to-confirm countdown and the cut levels' win switches.
#include "game/core/countdown_action.h"

#include "engine/core/world.h"
#include "engine/tween/tween_system.h"
#include "game/core/cut_events.h"
#include "game/core/sounds.h"
#include "game/ui/panel/panel_manager.h"

namespace pondra {

// Plays the confirmation ring and acts on its result: a press starts a sequence that switches off
// the listed colliders, drains the ring and then calls the virtual OnCountdownDone, where
// ActionOnWin finishes the level and ActionOnLose shows the wrong mark and replays. counting_ bars
// a second start while the ring runs. Apart from that path, ActionOnWin listens to the cut win
// notification while enabled and swaps or animates its objects with no countdown.
void CountdownAction::OnMouseDown() {
    if (!ListensToPress() || counting_) return;
    if (PanelManager::IsAnyOpen({"OverHintPanel", "PausePanel", "HintPanel"})) return;
    StartCountdown();
}

// Callback lists can reach this directly, past the press filters: it runs even with a panel open,
// or on an ActionOnWin whose level15 is false.
void CountdownAction::StartCountdown() {
    if (counting_) return;
    StartSequence(CountdownRoutine());
}

eng::Sequence CountdownAction::CountdownRoutine() {
    counting_ = true;
    for (auto& collider : disableCol)
        if (collider) collider->SetEnabled(false);
    if (countdownGroup) {
        countdownGroup->transform().SetPosition(transform().position());
        eng::Tweens(world()).ScaleTo(*countdownGroup, 1.0f, 0.3f);
    }
    if (countdownImg) countdownImg->SetFillAmount(1.0f);
    currentTimeCoundown = totalTimeCountdown;
    sounds::PlayClip(sounds::AppearClip(), 1.0f);
    sounds::PlayClip(timer, 0.5f, 0.2f);
    co_await eng::Wait(0.2f);
    // The fill is time left over total: with 2.0 in all and 0.5 left the ring stands at 0.25. A
    // total of zero skips the loop and confirms right after the 0.2 second wait.
    while (currentTimeCoundown > 0.0f) {
        currentTimeCoundown -= world().time().deltaTime;
        if (countdownImg && totalTimeCountdown > 0.0f)
            countdownImg->SetFillAmount(currentTimeCoundown / totalTimeCountdown);
        co_await eng::NextFrame();
    }
    if (countdownImg) countdownImg->SetFillAmount(0.0f);
    if (countdownGroup) eng::Tweens(world()).ScaleTo(*countdownGroup, 0.0f, 0.2f);
    // Cleared first, so isCounting() is already false inside OnCountdownDone.
    counting_ = false;
    OnCountdownDone();
}

void ActionOnWin::Reflect(eng::TypeBuilder<ActionOnWin>& t) {
    CountdownAction::Reflect(t);
    t.Field("level15", &ActionOnWin::level15)
        .Field("level10", &ActionOnWin::level10)
        .Field("level29", &ActionOnWin::level29)
        .Field("level51", &ActionOnWin::level51)
        .Field("enableObj", &ActionOnWin::enableObj)
        .Field("disableObj", &ActionOnWin::disableObj)
        .Field("particleWinGame", &ActionOnWin::particleWinGame)
        .Field("onWin", &ActionOnWin::onWin)
        .Field("actionlv29", &ActionOnWin::actionlv29);
}

void ActionOnWin::OnEnable() {
    if (level10 || level29 || level51)
        cutSubscription_ = CutEvents::OnWin.Subscribe(
            [this](const std::vector<eng::GameObject*>& pieces) { OnCutWin(pieces); });
}

void ActionOnWin::OnDisable() {
    CountdownAction::OnDisable();
    // The callback captures this, so it must not outlive the enabled state; an id of 0 means
    // nothing was subscribed.
    if (cutSubscription_) CutEvents::OnWin.Unsubscribe(cutSubscription_);
    cutSubscription_ = 0;
}

void ActionOnWin::OnCountdownDone() {
    if (particleWinGame) particleWinGame->Play();
    for (auto& object : enableObj)
        if (object) object->SetActive(true);
    for (auto& object : disableObj)
        if (object) object->SetActive(false);
    if (control) control->FinishLevel();
    onWin.Invoke();
}

void ActionOnWin::SwitchObjects(const std::vector<eng::GameObject*>& pieces) {
    for (auto& object : enableObj)
        if (object) object->SetActive(true);
    for (auto& object : disableObj)
        if (object) object->SetActive(false);
    for (eng::GameObject* piece : pieces)
        if (piece) piece->SetActive(false);
}

// The flags are tested in this order and the first one set decides. level51 is the odd case: it
// leaves the cut pieces visible and only scales up enableObj. No branch calls FinishLevel itself.
void ActionOnWin::OnCutWin(const std::vector<eng::GameObject*>& pieces) {
    auto& tweens = eng::Tweens(world());
    if (level10) {
        SwitchObjects(pieces);
        if (particleWinGame) particleWinGame->Play();
        sounds::PlayClip(sounds::AppearClip(), 1.0f);
    } else if (level29) {
        SwitchObjects(pieces);
        actionlv29.Invoke();
        if (enableObj.size() > 0 && enableObj[0]) tweens.MoveLocalXTo(*enableObj[0], -1.0f, 0.1f);
        if (enableObj.size() > 1 && enableObj[1]) tweens.MoveLocalXTo(*enableObj[1], 1.0f, 0.1f);
        if (particleWinGame) particleWinGame->Play();
    } else if (level51) {
        if (particleWinGame) particleWinGame->Play();
        for (auto& object : enableObj)
            if (object) tweens.ScaleTo(*object, 1.0f, 0.2f);
    }
}

void ActionOnLose::Reflect(eng::TypeBuilder<ActionOnLose>& t) {
    CountdownAction::Reflect(t);
}

void ActionOnLose::OnCountdownDone() {
    if (!control) return;
    // Moved before the call below, so the mark is already on this object when the wrong answer is
    // shown.
    if (control->falseObject) control->falseObject->transform().SetPosition(transform().position());
    control->ShowFalseAndReplay(2.0f);
}

}  // namespace pondra
