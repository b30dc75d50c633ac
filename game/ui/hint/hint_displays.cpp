// Hint counters and hint pictures.
#include "game/ui/hint/hint_displays.h"

#include <cmath>
#include <numbers>

#include "game/ui/daily_gift/ui_daily_gift_panel.h"
#include "game/ui/hud/game_ui.h"
#include "game/ui/shop/coin_shop_panel.h"

namespace pondra {

// Spreads a new hint count to the screens that show it, and supplies the moving pictures for
// hints. HintDisplayFor turns a kind of hint into an emoji and a motion, and HintPoseAt turns that
// motion and a time into an offset, rotation and scale. The hint panel looks up the display once
// per text hint and asks for a pose on every update. Neither function keeps any state.
void RefreshHintDisplays(int totalHints) {
    if (GameUI* hud = GameUI::Instance.get()) hud->UpdateHintCount(totalHints);
    if (CoinShopPanel* shop = CoinShopPanel::Instance.get()) shop->UpdateHintCount(totalHints);
    if (UIDailyGiftPanel* daily = UIDailyGiftPanel::Instance.get())
        daily->UpdateHintCount(totalHints);
}

HintDisplay HintDisplayFor(HintType type) {
    switch (type) {
        case HintType::Text:
            return {"💡", HintMotion::Pulse};
        case HintType::SwipeToMove:
            return {"👆", HintMotion::Swipe};
        case HintType::SwipeToRotate:
            return {"🔄", HintMotion::Spin};
        case HintType::Sushi:
            return {"🍣", HintMotion::Wiggle};
        case HintType::BouncyDog:
            return {"🐶", HintMotion::Bounce};
        case HintType::BouncyPad:
            return {"🏀", HintMotion::Bounce};
        case HintType::Flag:
            return {"🚩", HintMotion::Wiggle};
        case HintType::SwipeToErase:
            return {"🧽", HintMotion::Swipe};
        case HintType::DragTo:
            return {"✋", HintMotion::Drag};
        case HintType::DragToFit:
            return {"🧩", HintMotion::Drag};
        case HintType::Draw:
            return {"✏", HintMotion::Circle};
        case HintType::TapToFillColor:
            return {"🎨", HintMotion::Pulse};
        case HintType::DragToMove2:
            return {"👉", HintMotion::Drag};
        case HintType::FindPicture:
            return {"🖼", HintMotion::Wiggle};
        case HintType::ParkCar:
            return {"🚗", HintMotion::Swipe};
        case HintType::Find:
            return {"🔍", HintMotion::Circle};
        // These kinds leave the switch for the empty display below, whose empty glyph makes the
        // hint panel hide its kind picture.
        case HintType::Image:
        case HintType::Other:
        case HintType::NoHint:
            break;
    }
    return {};
}

// The pose depends only on the time given, so uneven frames cannot make a picture drift. Parts
// that a motion does not set keep their rest values.
HintPose HintPoseAt(HintMotion motion, float seconds) {
    constexpr float kTau = 2.0f * std::numbers::pi_v<float>;
    HintPose pose;
    switch (motion) {
        case HintMotion::None:
            break;
        case HintMotion::Pulse:  // a tap: a quick press every 0.8 s
            // The absolute value halves the 1.6 s sine period: scale is 1.15 at 0.4 s and back to
            // 1 at 0.8 s.
            pose.scale = 1.0f + 0.15f * std::fabs(std::sin(kTau * seconds / 1.6f));
            break;
        case HintMotion::Swipe:  // side to side
            // One full swing takes 1.4 s: 90 to the right at 0.35 s, 90 to the left at 1.05 s.
            pose.offset.x = 90.0f * std::sin(kTau * seconds / 1.4f);
            break;
        case HintMotion::Spin:
            pose.rotation = -180.0f * seconds;
            break;
        case HintMotion::Bounce:
            // The absolute value keeps the picture at or above its rest height: 70 up at 0.35 s,
            // down again at 0.7 s.
            pose.offset.y = 70.0f * std::fabs(std::sin(kTau * seconds / 1.4f));
            break;
        case HintMotion::Drag: {  // from the lower left to the upper right, a pause, again
            // Each round lasts 1.8 s, of which 1.2 s is movement; phase passes 1 for the last 0.6
            // s, and that is the pause.
            const float phase = std::fmod(seconds, 1.8f) / 1.2f;
            // The cosine eases both ends: at 0.6 s phase is 0.5 and t is 0.5, which puts the
            // picture at its rest point, halfway along.
            const float t = phase >= 1.0f ? 1.0f : 0.5f - 0.5f * std::cos(phase * kTau / 2.0f);
            pose.offset = {-90.0f + 180.0f * t, -40.0f + 80.0f * t};
            break;
        }
        case HintMotion::Wiggle:
            pose.rotation = 14.0f * std::sin(kTau * seconds / 0.9f);
            break;
        case HintMotion::Circle:
            // Starts 60 to the right of rest, not at rest, and goes round once in 2 s.
            pose.offset = {60.0f * std::cos(kTau * seconds / 2.0f),
                           60.0f * std::sin(kTau * seconds / 2.0f)};
            break;
    }
    return pose;
}

}  // namespace pondra
