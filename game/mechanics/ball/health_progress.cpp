// The level progress bar.
#include "game/mechanics/ball/health_progress.h"

#include <algorithm>
#include <string>

#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/core/world.h"
#include "engine/tween/tween_system.h"
#include "game/mechanics/ball/ball_finish_source.h"

namespace pondra {

namespace {
// Shows counted balls as a bar, tint and label, fed by the pool, by the finish box, or by both.
// OnEnable subscribes to their change events, and each event makes its handler read the counts
// afresh, turn them into a ratio and start a scale tween through TweenBarX. Nothing is accumulated
// here, so a handler can run again without harm. Both handlers write the same bar and label, so
// with two sources the last event decides what is seen. OnDisable undoes the subscriptions through
// the references saved when they were made.
BallFinishSource* SourceOf(const eng::Ref<eng::Component>& pool) {
    return dynamic_cast<BallFinishSource*>(pool.get());
}
std::string Fraction(int count, int target) {
    return std::to_string(count) + "/" + std::to_string(target);
}
/// count ÷ target; an empty target counts as done rather than dividing by zero.
float Ratio(int count, int target) {
    // The casts keep the fraction: 3 of 10 gives 0.3, where integer division would give 0. The
    // result is not capped, so 12 of 10 gives 1.2 and callers clamp it for the bar.
    return target > 0 ? static_cast<float>(count) / static_cast<float>(target) : 1.0f;
}
}  // namespace

void HealthProgress::Reflect(eng::TypeBuilder<HealthProgress>& t) {
    t.Field("triggerFinishBox", &HealthProgress::triggerFinishBox)
        .Field("pool", &HealthProgress::pool)
        .Field("hpProgress", &HealthProgress::hpProgress)
        .Field("progressImg", &HealthProgress::progressImg)
        .Field("gradient", &HealthProgress::gradient)
        .Field("down", &HealthProgress::down)
        .Field("fillImg", &HealthProgress::fillImg)
        .Field("currentText", &HealthProgress::currentText)
        .Method("ChangeProgress", &HealthProgress::ChangeProgress)
        .Method("ChangeUnitProgress", &HealthProgress::ChangeUnitProgress);
}

void HealthProgress::OnEnable() {
    // The handlers hold a Ref and test it before the call, so an event that finds it empty does
    // nothing.
    eng::Ref<HealthProgress> self = this;
    if (BallFinishSource* source = SourceOf(pool)) {
        subscribedPool_ = pool;
        poolSubscription_ = source->FinishedChanged().Subscribe([self] {
            if (self) self->ChangeProgress();
        });
        // Only the label is written here; the bar keeps its current scale until the first event.
        // Counting down from 10 with none home, the label starts as "10/10".
        if (currentText) {
            const int finished = source->FinishedBalls();
            const int target = source->BallsToWin();
            currentText->SetText(Fraction(down ? target - finished : finished, target));
        }
    }
    if (triggerFinishBox) {
        subscribedBox_ = triggerFinishBox;
        boxSubscription_ = triggerFinishBox->OnChange.Subscribe([self] {
            if (self) self->ChangeUnitProgress();
        });
    }
}

void HealthProgress::OnDisable() {
    // Unsubscribed from what was subscribed to, even if the fields changed meanwhile.
    if (BallFinishSource* source = SourceOf(subscribedPool_))
        source->FinishedChanged().Unsubscribe(poolSubscription_);
    if (subscribedBox_) subscribedBox_->OnChange.Unsubscribe(boxSubscription_);
    // Cleared so that a repeated OnDisable finds no source and no box to unsubscribe from, and the
    // next OnEnable starts afresh.
    poolSubscription_ = boxSubscription_ = 0;
    subscribedPool_ = nullptr;
    subscribedBox_ = nullptr;
}

// Only x is animated; y and z are read back from the bar so that its authored thickness survives
// the tween.
void HealthProgress::TweenBarX(float x) {
    if (!hpProgress) return;
    const eng::Vec3 scale = hpProgress->transform().localScale();
    eng::Tweens(world()).ScaleTo(*hpProgress, {x, scale.y, scale.z}, kBarTweenTime);
}

void HealthProgress::ChangeProgress() {
    BallFinishSource* source = SourceOf(pool);
    if (!source) return;
    const int finished = source->FinishedBalls();
    const int target = source->BallsToWin();
    const float x = Ratio(finished, target);
    if (down) {
        // With 3 of 10 home, x is 0.3, so the bar goes to 0.7 and the label reads "7/10". Extra
        // balls would make this negative and mirror the bar, hence the floor at 0.
        const float left = std::max(1.0f - x, 0.0f);
        TweenBarX(left);
        if (progressImg) progressImg->color = gradient.Evaluate(1.0f - x);
        if (currentText) currentText->SetText(Fraction(target - finished, target));
        return;
    }
    const float done = std::min(x, 1.0f);
    TweenBarX(done);
    if (progressImg) progressImg->color = gradient.Evaluate(x);
    // The fill grows only in this counting-up branch, along y, by the same capped value as the
    // bar.
    if (fillImg) {
        const eng::Vec3 scale = fillImg->transform().localScale();
        eng::Tweens(world()).ScaleTo(*fillImg, {scale.x, done, scale.z}, kBarTweenTime);
    }
    if (currentText) currentText->SetText(Fraction(finished, target));
}

// Works from the box's own counts, which are separate from the cannon's: 2 balls in a box that
// takes 5 scale the bar to 0.4 and show "2/5". It does not consult `down`, the gradient or the
// fill.
void HealthProgress::ChangeUnitProgress() {
    if (!triggerFinishBox) return;
    const int current = triggerFinishBox->current;
    const int target = triggerFinishBox->target;
    TweenBarX(std::min(Ratio(current, target), 1.0f));
    if (currentText) currentText->SetText(Fraction(current, target));
}

}  // namespace pondra
