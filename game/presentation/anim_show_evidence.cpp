// The hint text's fade in, hold and fade out.
#include "game/presentation/anim_show_evidence.h"

#include <algorithm>

#include "engine/core/game_object.h"
#include "engine/core/services.h"
#include "engine/core/world.h"

namespace pondra {
namespace {

/// The text's tint, looked up each step: the text may lose it or go away mid-fade.
eng::IColorTarget* TintOf(const eng::Ref<eng::GameObject>& text) {
    return text ? text->GetComponent<eng::IColorTarget>() : nullptr;
}

void SetAlpha(const eng::Ref<eng::GameObject>& text, float alpha) {
    if (eng::IColorTarget* tint = TintOf(text)) tint->SetColor(tint->GetColor().WithAlpha(alpha));
}

}  // namespace

void AnimShowEvidence::Reflect(eng::TypeBuilder<AnimShowEvidence>& t) {
    using Self = AnimShowEvidence;
    t.Field("textObj", &Self::textObj)
        .Field("startColor", &Self::startColor)
        .Field("timeAppear", &Self::timeAppear)
        .Field("timeHold", &Self::timeHold)
        .Field("timeHide", &Self::timeHide)
        .Method("Fade", &Self::Fade);
}

void AnimShowEvidence::Fade() {
    StopSequence(fade_);
    fade_ = StartSequence(FadeRoutine());
}

eng::Sequence AnimShowEvidence::FadeRoutine() {
    eng::Ref<eng::GameObject> text = textObj;
    if (!text) co_return;
    text->SetActive(false);
    if (eng::IColorTarget* tint = TintOf(text)) tint->SetColor(startColor);
    text->SetActive(true);
    float alpha = 0.0f;
    SetAlpha(text, alpha);
    // The steps come every 0.02 s or at the next frame after; each one moves alpha by the
    // time that really passed, so a fade lasts its time whatever the frame rate.
    double last = world().time().time;
    auto stepTime = [&] {
        double now = world().time().time;
        float passed = static_cast<float>(now - last);
        last = now;
        return passed;
    };
    while (alpha < 1.0f) {
        co_await eng::Wait(kStep);
        float passed = stepTime();
        alpha = timeAppear > 0.0f ? std::min(1.0f, alpha + passed / timeAppear) : 1.0f;
        SetAlpha(text, alpha);
    }
    co_await eng::Wait(timeHold);
    stepTime();
    while (alpha > 0.0f) {
        co_await eng::Wait(kStep);
        float passed = stepTime();
        alpha = timeHide > 0.0f ? std::max(0.0f, alpha - passed / timeHide) : 0.0f;
        SetAlpha(text, alpha);
    }
}

}  // namespace pondra
