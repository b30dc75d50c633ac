// The daily gift screen: the seven day tiles, the player's hints, the claim and double-claim
// buttons, and after a claim the time left until the next gift.
#pragma once

#include <cstdint>
#include <string>

#include "engine/core/clock.h"
#include "engine/core/object.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "game/ui/panel/panel.h"

namespace pondra {

class DailyRewardManager;

class UIDailyGiftPanel : public Panel {
  public:
    static inline eng::Ref<UIDailyGiftPanel> Instance;

    eng::Ref<eng::Text> totalHintText;
    eng::Ref<eng::Text> countdownText;
    eng::Ref<eng::Text> claimText;
    eng::Ref<eng::GameObject> notiText;
    eng::Ref<eng::Button> claimBtn;
    /// The moment the countdown runs to.
    eng::DateTime nextDay;
    /// Seconds left, as last shown.
    int64_t countdown = 0;
    /// The rules behind the screen (the one on this object when empty).
    eng::Ref<DailyRewardManager> manager;

    void SetUp();
    /// Leaves for the home screen (an interstitial may follow).
    void ToHome();
    /// Shows the time left until the next gift, refreshed every second.
    void StartCountdown();
    void StopCountdown();
    bool isCountingDown() const { return counting_; }
    void UpdateHintCount(int totalHints);
    void PostInit() override;

    /// "hh:mm:ss" of a number of seconds (never negative).
    static std::string FormatCountdown(int64_t seconds);

    static void Reflect(eng::TypeBuilder<UIDailyGiftPanel>& t);

  protected:
    void Update() override;

  private:
    void WriteCountdown();
    bool counting_ = false;
    float sinceTick_ = 0.0f;
};

}  // namespace pondra
