// The scene-wide effects: the win-screen fireworks, the challenge fireworks switched on and
// off with their objects, the pools of particle effects, and a gentle pulse (a sine that
// goes round once every 40 frames) for objects that breathe.
#pragma once

#include <vector>

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/core/registry.h"
#include "engine/render/particle_system.h"
#include "game/presentation/effect_abstract.h"

namespace pondra {

class EffectManager : public eng::Component {
  public:
    /// The manager that started last.
    static inline eng::Ref<EffectManager> Instance;

    /// The phase step of each frame: π / 20, so one cycle is 40 frames.
    static constexpr float kPhaseStep = 0.15707964f;

    /// Effect pools, authored; nothing here draws from them.
    std::vector<std::vector<eng::Ref<EffectAbstract>>> list;
    /// The win screen's fireworks.
    std::vector<eng::Ref<eng::ParticleSystem>> fireworks;
    /// The challenge fireworks; their objects are switched on to play and off to stop.
    std::vector<eng::Ref<eng::ParticleSystem>> fireworks2;
    /// Authored with the scene; not driven here.
    eng::Ref<eng::GameObject> firework;
    /// Phase in radians, and its sine.
    float a = 0.0f;
    float sinValue = 0.0f;

    void Init() {}
    float GetSinValue() const { return sinValue; }
    /// Plays every system of `fireworks`.
    void PlayFireWork();
    /// The firework sound, then every entry of `fireworks2` switched on and played.
    void PlayFireWork2();
    /// Switches every entry of `fireworks2` off.
    void StopFireWork2();

    // Entry points for screens and the game controller: the same calls on the instance,
    // doing nothing while there is none.
    static void PlayFireworksEffect();
    static void PlaySecondFireworksEffect();
    /// What a level set-up calls to clear the fireworks left over from the last win.
    static void StopFireworksEffect();

    static void Reflect(eng::TypeBuilder<EffectManager>& t);

  protected:
    void Start() override;
    void Update() override;
};

}  // namespace pondra
