// The bomb the player must not touch: its fuse counts down on screen; waiting it out
// defuses it and lets the level root judge, touching it loses at once.
#pragma once

#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/core/registry.h"
#include "engine/text/text_mesh.h"

namespace pondra {

class TouchBombHandler : public eng::Component {
  public:
    /// Shown once the fuse has run out.
    static constexpr const char* kDefusedKey = "/Tap/BombDefused";

    eng::Ref<eng::TextMesh> timerText;
    /// One of them plays when the bomb goes off.
    std::vector<std::string> clips;
    bool isActive = true;
    /// Seconds left on the fuse.
    float timer = 5.0f;

    void OnMouseDown() override;

    /// The fuse as the bomb shows it: truncated to hundredths, "5.00s", "4.50s", "4.56s".
    static std::string FormatTime(float seconds);

    static void Reflect(eng::TypeBuilder<TouchBombHandler>& t);

  protected:
    void Start() override;
    void Update() override;

  private:
    void ShowTime();
};

}  // namespace pondra
