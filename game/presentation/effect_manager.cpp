// The effect manager: the pulse, the two firework sets and their static entry points.
#include "game/presentation/effect_manager.h"

#include <cmath>

#include "engine/core/game_object.h"
#include "game/presentation/sound_manager.h"

namespace pondra {
namespace {

constexpr float kTwoPi = 2.0f * eng::kPi;

}  // namespace

void EffectManager::Reflect(eng::TypeBuilder<EffectManager>& t) {
    using Self = EffectManager;
    t.Field("list", &Self::list)
        .Field("fireworks", &Self::fireworks)
        .Field("fireworks2", &Self::fireworks2)
        .Field("firework", &Self::firework)
        .Method("Init", &Self::Init)
        .Method("PlayFireWork", &Self::PlayFireWork)
        .Method("PlayFireWork2", &Self::PlayFireWork2)
        .Method("StopFireWork2", &Self::StopFireWork2);
}

void EffectManager::Start() {
    Instance = this;
}

void EffectManager::Update() {
    sinValue = std::sin(a);
    a += kPhaseStep;
    // The sum of forty float steps lands a hair either side of 2π; either way it is a turn.
    if (a >= kTwoPi - 1e-4f) a = 0.0f;
}

void EffectManager::PlayFireWork() {
    for (const auto& ps : fireworks)
        if (ps) ps->Play();
}

void EffectManager::PlayFireWork2() {
    if (SoundManager::Instance) SoundManager::Instance->PlaySFX(SFX::firework, 1.0f);
    for (const auto& ps : fireworks2) {
        if (!ps) continue;
        ps->gameObject().SetActive(true);
        ps->Play();
    }
}

void EffectManager::StopFireWork2() {
    for (const auto& ps : fireworks2)
        if (ps) ps->gameObject().SetActive(false);
}

void EffectManager::PlayFireworksEffect() {
    if (Instance) Instance->PlayFireWork();
}

void EffectManager::PlaySecondFireworksEffect() {
    if (Instance) Instance->PlayFireWork2();
}

void EffectManager::StopFireworksEffect() {
    if (Instance) Instance->StopFireWork2();
}

}  // namespace pondra
