// The penalty of a refused continue offer: the IQ pack's step markers wind back up to three
// steps, then the level three steps back is played with three fresh lives.
#pragma once

#include <vector>

#include "engine/core/object.h"
#include "engine/core/sequence.h"
#include "engine/render/particle_system.h"
#include "engine/render/sprite.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/ui/panel/panel.h"

namespace pondra {

class ScrollBackPanel : public Panel {
  public:
    static inline eng::Ref<ScrollBackPanel> Instance;

    eng::Ref<eng::ParticleSystem> scrollEffect;
    /// The step shown, as two digits.
    eng::Ref<eng::Text> currentLevelText;
    /// Step within the pack, 1–10.
    int currentLevel = 1;
    int targetLevel = 1;
    /// The pack's ten step markers.
    std::vector<eng::Ref<eng::Image>> levelList;
    eng::SpritePtr lockSpr;
    eng::SpritePtr currentSpr;
    eng::SpritePtr completeSpr;

    void SetUp();
    /// The rewind cannot be cut short.
    void OnBack() override;
    void PostInit() override;

    /// The step of `level` within IQ pack `pack` (1–10).
    static int StepInPack(int level, int pack);

    static void Reflect(eng::TypeBuilder<ScrollBackPanel>& t);

  private:
    void DrawStep();
    eng::Sequence Rewind();
};

}  // namespace pondra
