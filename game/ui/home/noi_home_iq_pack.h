// The IQ-mode button on the home screen: a badge while an unlocked pack waits to be
// completed, and a locked or open look.
#pragma once

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/core/registry.h"
#include "engine/render/sprite.h"
#include "engine/ui/button.h"

namespace pondra {

class NoiHomeIQPack : public eng::Component {
  public:
    eng::Ref<eng::GameObject> iqPackBtn;
    /// The "something to play" badge.
    eng::Ref<eng::GameObject> notiObj;
    eng::Ref<eng::Button> button;
    eng::SpritePtr lockNormal;
    eng::SpritePtr lockPress;
    eng::SpritePtr unlockNormal;
    eng::SpritePtr unlockPress;
    /// The main-mode level that opens the IQ mode.
    int levelUnlockIQPack = 30;

    void SetUp();
    /// Packs whose unlock level the main-mode progress has reached (at most those that exist).
    int TotalPackUnlocked() const;
    void DoStateTransition(bool isLock);

    static void Reflect(eng::TypeBuilder<NoiHomeIQPack>& t);
};

}  // namespace pondra
