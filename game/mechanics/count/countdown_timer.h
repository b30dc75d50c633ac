// A countdown with a ticking sound, as screens show one: from `timeCountdown` down to 0 the
// ring empties and the text shows the whole seconds left, a tick plays every second, and at
// 0 the cool-down hides and (in the main mode, with a heart to spend) the decline button
// shows. The ticking stops when the win or fail screen closes.
#pragma once

#include <string>

#include "engine/audio/audio_source.h"
#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/core/registry.h"
#include "engine/core/sequence.h"
#include "engine/render/animator.h"
#include "game/core/multicast.h"

namespace pondra {

class CountdownTimer : public eng::Component {
  public:
    static constexpr float kTickInterval = 1.0f;

    eng::Ref<eng::AudioSource> audioSource;
    std::string ticktok;
    eng::Ref<eng::Animator> anim;
    float timeCountdown = 5.0f;
    /// The decline button, shown when the time has run out.
    eng::Ref<eng::GameObject> noTksBtn;
    /// Shows the whole seconds left (a level text or an interface text).
    eng::Ref<eng::GameObject> timerText;
    float currentTime = 0.0f;
    /// The ring (a sprite or an interface image with a fill).
    eng::Ref<eng::GameObject> countdownImg;

    /// The count from timeCountdown to 0.
    eng::Sequence Countdown();
    /// A tick a second while time is left.
    eng::Sequence PlaySound();
    /// Stops the ticking.
    void StopAudio();

    static void Reflect(eng::TypeBuilder<CountdownTimer>& t);

  protected:
    void OnEnable() override;
    void OnDisable() override;

  private:
    eng::SequenceId sound_ = 0;
    Multicast<>::Id winClosed_ = 0;
    Multicast<>::Id failClosed_ = 0;
};

}  // namespace pondra
