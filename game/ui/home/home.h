// The home screen: the next main-mode level (or random play once all are done) behind a big
// play button, the challenge and IQ-pack doors, the countdown to midnight and the doors to
// level selection, special levels, the shop, the daily gift and the settings.
#pragma once

#include <cstdint>
#include <string>

#include "engine/core/clock.h"
#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/core/registry.h"
#include "engine/core/sequence.h"
#include "engine/render/animator.h"
#include "engine/ui/text.h"
#include "game/core/game_mode.h"

namespace pondra {

class NoiHomeIQPack;

class Home : public eng::Component {
  public:
    static inline eng::Ref<Home> Instance;

    /// The badge and look of the IQ-mode button.
    eng::Ref<NoiHomeIQPack> notiHome;
    /// Caption of the play button.
    eng::Ref<eng::Text> levelText;
    /// The new-levels notice.
    eng::Ref<eng::Text> updateText;
    eng::Ref<eng::GameObject> noAdsBtn;
    eng::Ref<eng::GameObject> specialBtn;
    /// Time left until the next local midnight.
    eng::Ref<eng::Text> homeCountdownText;
    /// A stand-in canvas some layouts carry; hidden at set-up.
    eng::Ref<eng::GameObject> fakeCanvas;
    eng::Ref<eng::Animator> ani;
    /// The main-mode level the play button starts.
    int level = 1;
    /// All main-mode levels are done: play random ones.
    bool isRandom = false;
    /// A level start is under way (guards the play button).
    bool isStarted = false;
    /// Return here when the message or end-of-content panel closes.
    bool isHome = false;
    /// The local midnight the countdown runs to, and the seconds left when last drawn.
    eng::DateTime nextDay;
    int64_t countdown = 0;

    void PostInit();
    void SetUp();
    void Show();
    void Active();
    void Deactive();
    /// After a level start: plays the hide animation and deactivates.
    void Hide();
    void PlayNow();
    /// Starts a challenge mode at its unlocked level (needs a stored heart).
    void PlayChallenge(int challenge);
    void OnClickIQMode();
    void OnClickSelectLevel();
    void OnClickSpecialLevel();
    void OnClickShopSkin();
    void OnClickDailyRewardBtn();
    void OnClickSetting();
    /// Buys the removal of advertising.
    void OnClickRemoveAds();
    void ShowComingSoonIQ();
    /// Erases the whole progress store.
    void ClearALl();
    void OnLanguageChanged();
    /// Starts the midnight countdown when its label is shown.
    void SetTimerHome();
    bool isActive() const { return gameObject().activeSelf(); }
    /// Hides the remove-ads offer once advertising is off (at once after the purchase).
    void RefreshNoAds();

    /// "hh:mm:ss" of a time span in seconds, each part two digits; empty once it is negative.
    static std::string CountdownText(int64_t secondsLeft);

    static void Reflect(eng::TypeBuilder<Home>& t);

  protected:
    void Update() override;
    void OnDestroy() override;

  private:
    void RefreshCaption();
    void ShowMessage(const std::string& text);
    eng::Sequence CountdownRoutine();
    uint64_t languageListener_ = 0;
    bool hiding_ = false;
    float hidingFor_ = 0.0f;
    bool countdownWanted_ = false;
    eng::SequenceId countdownSequence_ = 0;
};

}  // namespace pondra
