// What the player sees of the desktop's house advertisements: the full-screen
// interstitial or rewarded video with its countdown and close button, and the banner
// strip at the bottom. It lives on the services' own canvas, above every screen, and its
// backdrop swallows every touch meant for what lies beneath.
#pragma once

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/core/registry.h"
#include "engine/ui/text.h"

namespace pondra {

class LocalAdProvider;

class AdOverlay : public eng::Component {
  public:
    /// The full-screen advertisement (hidden while none is open).
    eng::Ref<eng::GameObject> screen;
    eng::Ref<eng::GameObject> banner;
    eng::Ref<eng::Text> countdownText;
    /// "Reward in 12", "You can close this in 3", "Reward earned!".
    eng::Ref<eng::Text> statusText;
    eng::Ref<eng::GameObject> closeButton;

    /// The close button.
    void Close();

    static void Reflect(eng::TypeBuilder<AdOverlay>& t);

  protected:
    void LateUpdate() override;

  private:
    LocalAdProvider* Network();
};

}  // namespace pondra
