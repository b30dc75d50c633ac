// Small components that let level templates play sounds from callback lists and hand a
// level's own win voice to the game controller.
#pragma once

#include <functional>
#include <string>

#include "engine/core/component.h"
#include "engine/core/registry.h"

namespace pondra {

/// Plays `sfx` at once through the sound service.
class PlaySound : public eng::Component {
  public:
    std::string sfx;
    float volume = 1.0f;

    void PlaySfx();
    static void Reflect(eng::TypeBuilder<PlaySound>& t);
};

/// Plays `clip` through the sound service, optionally after a delay.
class PlaySfxObj : public eng::Component {
  public:
    std::string clip;
    float vol = 1.0f;

    void PlaySfx(float delay);
    static void Reflect(eng::TypeBuilder<PlaySfxObj>& t);
};

/// Gives the level its own win voice: on start, `endClip` goes to the game controller.
class AudioEndClip : public eng::Component {
  public:
    std::string endClip;

    /// Set by the game controller to receive the clip (it keeps it as the voice of the next
    /// win). The presentation layer does not know the controller, so the controller plugs
    /// itself in here; while nothing is plugged in, the clip is dropped.
    static inline std::function<void(const std::string&)> onEndClip;

    static void Reflect(eng::TypeBuilder<AudioEndClip>& t);

  protected:
    void Start() override;
};

}  // namespace pondra
