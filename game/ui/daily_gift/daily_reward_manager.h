// The daily gift's rules: a cycle of seven days of hints, one claim per calendar day, doubled
// by a rewarded video; missed days do not reset the cycle, the next claim takes the next day.
#pragma once

#include <vector>

#include "engine/core/clock.h"
#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/core/registry.h"
#include "engine/render/sprite.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"

namespace pondra {

class UIDailyBtnGroup;
class UIDailyGiftPanel;

class DailyRewardManager : public eng::Component {
  public:
    static inline eng::Ref<DailyRewardManager> Instance;
    static constexpr int kDays = 7;

    /// Hints given on day i (day 1 first).
    std::vector<int> dailyGiftsList{1, 2, 2, 3, 3, 4, 5};
    eng::Ref<eng::Button> clampBtn;
    eng::Ref<eng::GameObject> x2RewardBtn;
    eng::Ref<eng::Text> claimText;
    std::vector<eng::Ref<UIDailyBtnGroup>> groupRewardList;
    eng::SpritePtr normalSprite;
    eng::SpritePtr claimedSprite;
    eng::Ref<eng::GameObject> notiClaimReward;
    eng::Ref<eng::GameObject> offSprite;
    eng::Ref<eng::GameObject> haveGift;
    /// Calendar days from the last claim to today, as found at start (negative when the
    /// clock now reads earlier than that claim).
    int timeSpan = 0;
    /// The screen whose countdown runs after a claim (the one on this object when empty).
    eng::Ref<UIDailyGiftPanel> panel;

    /// Works out today's state, once per run.
    void Setup();
    /// Works it out again (the countdown calls it when the next gift's day begins).
    void Refresh();
    /// Day captions and hints on every tile.
    void InitUI();
    void OnClickClaimBtn();
    void OnClickX2RewardBtn();
    void OnX2Reward();
    void ShowNoti(bool isShow);

    /// Today's gift waits to be claimed.
    bool canClaim() const { return canClaim_; }
    /// The tile a claim takes now (0 = day 1).
    int dayIndex() const { return index_; }
    /// When the next gift may be claimed: the start of the day after the last claim, and
    /// never before the next midnight.
    eng::DateTime NextClaimTime() const;

    static void Reflect(eng::TypeBuilder<DailyRewardManager>& t);

  protected:
    void Start() override;
    void OnDestroy() override;

  private:
    void Claim(int multiplier);
    void SetClaimButton(bool claimable);
    void DrawTiles(int claimedBefore, int claimable);
    UIDailyGiftPanel* Screen() const;
    int GiftOf(int day) const;
    bool setupDone_ = false;
    bool canClaim_ = false;
    int index_ = 0;
};

}  // namespace pondra
