// Don't touch, counted out loud: a number counts down once a second with a tick and a pulse;
// reaching 0 wins, touching the object before that blows it up and costs a life.
#pragma once

#include <string>

#include "engine/core/object.h"
#include "engine/core/registry.h"
#include "engine/core/sequence.h"
#include "engine/text/text_mesh.h"
#include "game/core/base_level.h"

namespace pondra {

class DontTouch : public BaseLevel {
  public:
    static constexpr float kPulseScale = 0.26f;
    static constexpr float kRestScale = 0.22f;

    eng::Ref<eng::TextMesh> countdownText;
    int timeCountdown = 10;
    bool isDone = false;
    std::string explode;
    std::string timerSfx;

    void OnMouseDown() override;

    static void Reflect(eng::TypeBuilder<DontTouch>& t);

  protected:
    void Start() override;

  private:
    eng::Sequence CountDown();
    void Show();
    eng::SequenceId countdown_ = 0;
    bool exploded_ = false;
};

}  // namespace pondra
