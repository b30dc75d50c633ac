// The rate prompt.
#include "game/ui/settings/rate_panel.h"

#include <algorithm>

#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/core/world.h"
#include "engine/tween/tween_system.h"
#include "engine/ui/rect_transform.h"
#include "game/core/game_controller.h"
#include "game/core/master_control.h"
#include "game/core/pref_info.h"
#include "game/core/sounds.h"
#include "game/ui/settings/app_links.h"

namespace pondra {

// Runs the star prompt around one value, currentStar. SetUp starts it at zero through SetStar,
// each later SetStar repaints the stars, the submit button and the hand to match, and RateNow
// reads it to decide whether the store page opens.
void RatePanel::Reflect(eng::TypeBuilder<RatePanel>& t) {
    Panel::Reflect(t);
    t.Field("ratePanel", &RatePanel::ratePanel)
        .Field("starImgs", &RatePanel::starImgs)
        .Field("starActiveSprite", &RatePanel::starActiveSprite)
        .Field("starDeactiveSprite", &RatePanel::starDeactiveSprite)
        .Field("starDeactivesSprite2", &RatePanel::starDeactivesSprite2)
        .Field("rateBtnImg", &RatePanel::rateBtnImg)
        .Field("rateBtn", &RatePanel::rateBtn)
        .Field("canRateImg", &RatePanel::canRateImg)
        .Field("notRateImg", &RatePanel::notRateImg)
        .Field("submitBtn", &RatePanel::submitBtn)
        .Field("hand", &RatePanel::hand)
        .Field("endHand", &RatePanel::endHand)
        .Method("SetUp", &RatePanel::SetUp)
        .Method("SetStar", &RatePanel::SetStar)
        .Method("RateNow", &RatePanel::RateNow)
        .Method("Later", &RatePanel::Later);
}

void RatePanel::PostInit() {
    Instance = this;
}

void RatePanel::SetUp() {
    SetStar(-1);
    if (ratePanel) ratePanel->SetActive(true);
    Show();
    if (GameController* game = GameController::Instance.get()) game->canTap = false;
}

void RatePanel::SetStar(int index) {
    // Out-of-range input is pulled in, so 7 acts as 4 and -3 as -1, which keeps currentStar within
    // 0 to 5.
    index = std::clamp(index, -1, kStars - 1);
    if (rateBtn) rateBtn->SetInteractable(index != -1);
    currentStar = index + 1;
    // With index 2, images 0 to 2 light up, 3 gets the plain empty sprite and 4 the special one.
    // The bound is the list's own size, so a short list is fine.
    for (int i = 0; i < static_cast<int>(starImgs.size()); ++i) {
        if (!starImgs[i]) continue;
        if (i <= index)
            starImgs[i]->SetSprite(starActiveSprite);
        else
            starImgs[i]->SetSprite(i == kStars - 1 ? starDeactivesSprite2 : starDeactiveSprite);
    }
    if (submitBtn) submitBtn->SetSprite(currentStar == kStars ? canRateImg : notRateImg);
    if (!hand) return;
    auto& handBox = eng::RectTransform::Ensure(*hand);
    // The resting place is read once, before any move has started; read later, it could be a point
    // halfway along or the end of the move.
    if (!handStartKnown_) {
        handStart_ = handBox.anchoredPosition;
        handStartKnown_ = true;
    }
    // A move still running would go on writing positions over the reset below.
    eng::Tweens(world()).Cancel(handBox);
    if (currentStar == kStars && endHand) {
        // Hand and target share the box, so the move is one between anchored positions.
        const eng::Vec2 from = handBox.anchoredPosition;
        const eng::Vec2 to = eng::RectTransform::Ensure(*endHand).anchoredPosition;
        // The callback holds a reference it can test, as the box may be gone before the move ends.
        eng::Ref<eng::RectTransform> moving = &handBox;
        eng::Tweens(world())
            .Value(
                0.0f, 1.0f, kHandMoveTime,
                [moving, from, to](float t) {
                    if (moving) moving->SetAnchoredPosition(from + (to - from) * t);
                },
                &handBox)
            .SetRealtime();
    } else {
        handBox.SetAnchoredPosition(handStart_);
    }
}

void RatePanel::RateNow() {
    if (currentStar == kStars)
        if (MasterControl* hub = MasterControl::Instance.get())
            hub->OpenURL(app_links::StorePage());
    Close();
    PrefInfo::Store().SetInt("Rate", 1);
}

// Leaves "Rate" unwritten, unlike RateNow, so putting the prompt off does not count as an answer.
void RatePanel::Later() {
    Close();
}

}  // namespace pondra
