// The rate prompt: the player picks one to five stars; five stars send them to the store
// page. Submitting answers the prompt for good ("Rate" = 1), whatever the stars.
#pragma once

#include <vector>

#include "engine/core/object.h"
#include "engine/render/sprite.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "game/ui/panel/panel.h"

namespace pondra {

class RatePanel : public Panel {
  public:
    static inline eng::Ref<RatePanel> Instance;
    static constexpr int kStars = 5;
    /// Seconds the pointing hand takes to reach the submit button.
    static constexpr float kHandMoveTime = 0.25f;

    eng::Ref<eng::GameObject> ratePanel;
    std::vector<eng::Ref<eng::Image>> starImgs;
    eng::SpritePtr starActiveSprite;
    eng::SpritePtr starDeactiveSprite;
    /// The fifth star's empty look.
    eng::SpritePtr starDeactivesSprite2;
    eng::Ref<eng::Image> rateBtnImg;
    eng::Ref<eng::Button> rateBtn;
    /// The submit button's looks: with five stars, and with fewer.
    eng::SpritePtr canRateImg;
    eng::SpritePtr notRateImg;
    eng::Ref<eng::Image> submitBtn;
    /// Points at the submit button once five stars are chosen.
    eng::Ref<eng::GameObject> hand;
    eng::Ref<eng::GameObject> endHand;
    /// Stars chosen, 0–5.
    int currentStar = 0;

    /// Clears the stars and opens.
    void SetUp();
    /// Star `index` (0–4) and those before it light up; -1 clears them all.
    void SetStar(int index);
    /// Submits: the store page opens with five stars; the prompt is answered either way.
    void RateNow();
    void Later();
    void PostInit() override;

    static void Reflect(eng::TypeBuilder<RatePanel>& t);

  private:
    eng::Vec2 handStart_;
    bool handStartKnown_ = false;
};

}  // namespace pondra
