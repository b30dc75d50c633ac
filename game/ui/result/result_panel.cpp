// The win screen.
#include "game/ui/result/result_panel.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/world.h"
#include "game/core/back_button_controller.h"
#include "game/core/controller.h"
#include "game/core/game_controller.h"
#include "game/core/level_manager.h"
#include "game/core/master_control.h"
#include "game/core/pref_info.h"
#include "game/core/sounds.h"
#include "game/presentation/effect_manager.h"
#include "game/services/analytics.h"
#include "game/services/localization_source.h"
#include "game/services/products.h"
#include "game/services/purchaser.h"
#include "game/ui/home/home.h"
#include "game/ui/home/iq_pack_panel.h"
#include "game/ui/panel/message_panel.h"
#include "game/ui/panel/ui_text.h"
#include "game/ui/result/result_screen_helpers.h"

namespace pondra {

namespace {
// Runs the screen that follows a won level. SetUp stores the level, opens the panel, hides the
// optional buttons and turns on those that fit the controller's current mode; the special-level
// check comes after that and can replace the earlier choices. The button handlers then close the
// panel and pass a level and mode to GameController, some of them only after a rewarded video.
// SetUp arms canClick, and several handlers clear it so that a second tap does nothing. The IQ
// count-up runs beside all this as a sequence, restarted once an ad has covered it.
constexpr float kPulseStep = std::numbers::pi_v<float> / 20.0f;
/// Common congratulations "/Result/WinText1" … for levels without their own.
constexpr int kWinTextVariants = 6;

// With no home screen in the scene this is false, so the special-level offer is not held back.
bool HomeIsRandom() {
    Home* home = Home::Instance.get();
    return home && home->isRandom;
}

void ShowButton(const eng::Ref<eng::Button>& button, bool shown) {
    if (button) button->gameObject().SetActive(shown);
}

/// The main-mode level at which each IQ pack opens: the IQ pack screen's table, else the
/// stored remote setting.
std::vector<int> PackUnlockLevels() {
    // An empty table on the IQ pack screen counts as having none, and the stored setting is used
    // instead.
    if (IQPackPanel* packs = IQPackPanel::Instance.get(); packs && !packs->unlockPack.empty())
        return packs->unlockPack;
    return PrefInfo::GetIntList("unlock_iq_pack", IQPackPanel::kDefaultUnlockTable);
}
}  // namespace

// The strings are separate from the C++ names, so renaming a member leaves its registered name as
// it was unless the string changes too. OnReward and PlaySpecialLevel are not registered: here
// they are reached from the reward callbacks.
void ResultPanel::Reflect(eng::TypeBuilder<ResultPanel>& t) {
    Panel::Reflect(t);
    t.Field("levelText", &ResultPanel::levelText)
        .Field("newChallengeLevelText", &ResultPanel::newChallengeLevelText)
        .Field("normalLevelTextSmall", &ResultPanel::normalLevelTextSmall)
        .Field("normalLevelTextBig", &ResultPanel::normalLevelTextBig)
        .Field("iqText", &ResultPanel::iqText)
        .Field("iqText2", &ResultPanel::iqText2)
        .Field("winText", &ResultPanel::winText)
        .Field("notiIQText", &ResultPanel::notiIQText)
        .Field("getMoreHintBtn", &ResultPanel::getMoreHintBtn)
        .Field("removeAdsBtn", &ResultPanel::removeAdsBtn)
        .Field("activeNormalMode", &ResultPanel::activeNormalMode)
        .Field("activeIQMode", &ResultPanel::activeIQMode)
        .Field("noti", &ResultPanel::noti)
        .Field("playNormalBig", &ResultPanel::playNormalBig)
        .Field("playNormalSmall", &ResultPanel::playNormalSmall)
        .Field("playNextPackIQ", &ResultPanel::playNextPackIQ)
        .Field("replayBtn", &ResultPanel::replayBtn)
        .Field("homeBtn", &ResultPanel::homeBtn)
        .Field("nextLevelBtn", &ResultPanel::nextLevelBtn)
        .Field("homeTopBtn", &ResultPanel::homeTopBtn)
        .Field("playChallengeSmall", &ResultPanel::playChallengeSmall)
        .Field("modeIcon", &ResultPanel::modeIcon)
        .Field("iconList", &ResultPanel::iconList)
        .Field("special", &ResultPanel::special)
        .Field("normal", &ResultPanel::normal)
        .Field("previewSpecialImg", &ResultPanel::previewSpecialImg)
        .Field("previewSpecialSprites", &ResultPanel::previewSpecialSprites)
        .Field("specialLevelBtn", &ResultPanel::specialLevelBtn)
        .Field("shareLink", &ResultPanel::shareLink)
        .Field("totalPackAvalble", &ResultPanel::totalPackAvalble)
        .Method("SetUp", &ResultPanel::SetUp)
        .Method("Next", &ResultPanel::Next)
        .Method("Retry", &ResultPanel::Retry)
        .Method("ToHome", &ResultPanel::ToHome)
        .Method("SkipEndGame", &ResultPanel::SkipEndGame)
        .Method("WatchAds", &ResultPanel::WatchAds)
        .Method("PlayNextPack", &ResultPanel::PlayNextPack)
        .Method("PlayNormalMode", &ResultPanel::PlayNormalMode)
        .Method("PlayChallengeMode", &ResultPanel::PlayChallengeMode)
        .Method("OnClickPlaySpecialLevel", &ResultPanel::OnClickPlaySpecialLevel)
        .Method("Share", &ResultPanel::Share)
        .Method("RemoveAds", &ResultPanel::RemoveAds);
}

void ResultPanel::PostInit() {
    Instance = this;
}

// The mode is not passed in but read from the controller, so the controller must still hold the
// mode of the level just won. Without a controller the main mode is assumed.
void ResultPanel::SetUp(int level, int earnedCoin) {
    level_ = level;
    earnedCoin_ = earnedCoin;
    GameController* game = GameController::Instance.get();
    const GameMode mode = game ? game->currentMode : GameMode::VizirIrav;

    // A first pick between the two offer buttons; the mode branch and the special-level check
    // below may override it.
    CheckBtn();
    world().SetTimeScale(1.0f);
    if (game) game->canTap = false;
    // OnReward disables this button after a free hint, so each opening has to enable it again.
    if (getMoreHintBtn) getMoreHintBtn->interactable = true;
    // The caption prefers the level the level manager has loaded and falls back to the argument
    // when there is no manager or its level is 0 or less.
    const int loaded = LevelManager::Instance && LevelManager::Instance->currentLevel > 0
                           ? LevelManager::Instance->currentLevel
                           : level;
    SetLabel(levelText, LevelCaption(world(), loaded));
    canClick = true;
    Active();
    // Both play-normal buttons carry the same caption, built from the level that PlayNormalMode
    // passes on.
    const std::string resume = LevelCaption(world(), MainLevelToResume());
    SetLabel(normalLevelTextSmall, resume);
    SetLabel(normalLevelTextBig, resume);

    sounds::Play(SFX::firework, 0.5f);
    EffectManager::PlayFireworksEffect();
    ShowModeLayout();

    // These objects keep their state from the previous opening, so they are all hidden before the
    // switch shows the ones this win needs.
    ShowObject(homeBtn, false);
    ShowObject(replayBtn, false);
    ShowObject(playNextPackIQ, false);
    ShowObject(playNormalSmall, false);
    ShowObject(playNormalBig, false);
    ShowObject(noti, false);
    ShowObject(playChallengeSmall, false);

    switch (mode) {
        case GameMode::emoji:
        case GameMode::question:
        case GameMode::iqPack:
            if (PrefInfo::IsUsingAd())
                CheckBtn();
            else
                ShowButton(getMoreHintBtn, true);
            ShowObject(nextLevelBtn, true);
            ShowObject(homeBtn, true);
            // Packs are ten levels long: level 20 ends the pack with index 1, which began at level
            // 11.
            if (mode == GameMode::iqPack && level % 10 == 0) ShowIQPackEnd();
            break;
        case GameMode::VizirIrav:
            ShowChallengeOrOffer();
            break;
        case GameMode::Special:
            break;
    }

    // Has to follow the switch, because an offered special level hides the hint and remove-ads
    // buttons that the switch may have shown.
    CheckSpecialLevel();
    // A count left from an earlier opening would write to the same labels as the new one.
    if (countUp_) StopSequence(countUp_);
    countUp_ = StartSequence(CountUpIQ());
    if (MasterControl* hub = MasterControl::Instance.get()) hub->ShowInterstitialAd(this);
}

// The two lists get opposite states. An object placed in both ends up as activeIQMode says, since
// that list is applied second.
void ResultPanel::ShowModeLayout() {
    GameController* game = GameController::Instance.get();
    const GameMode mode = game ? game->currentMode : GameMode::VizirIrav;
    const bool normalMode = mode == GameMode::VizirIrav || mode == GameMode::Special;
    ShowObject(homeTopBtn, normalMode);
    ShowObjects(activeNormalMode, normalMode);
    ShowObjects(activeIQMode, !normalMode);
}

// Picks one of three endings: all packs done, next pack still locked, or next pack ready. The
// first two show a notice, replay and the big main-mode button; the last shows the next-pack
// button and the small main-mode button.
void ResultPanel::ShowIQPackEnd() {
    GameController* game = GameController::Instance.get();
    const int pack = game ? game->currentIQPack : 0;
    ShowButton(removeAdsBtn, false);
    ShowButton(getMoreHintBtn, false);
    // The key uses the index counted from 0, so finishing levels 11 to 20 stores "CompletePack1".
    PrefInfo::Store().SetInt("CompletePack" + std::to_string(pack), 1);
    const std::vector<int> unlock = PackUnlockLevels();
    const int packs =
        IQPackPanel::Instance ? IQPackPanel::Instance->totalPackAvalble : totalPackAvalble;
    // With 5 packs the last index is 4. This is tested before the unlock level, so a finished last
    // pack never announces another.
    const bool lastPack = pack >= packs - 1;
    // A pack beyond the end of the table gets 0, and since an unlocked count of 0 or more is not
    // below 0, it counts as open.
    const int nextUnlock =
        static_cast<size_t>(pack + 1) < unlock.size() ? unlock[static_cast<size_t>(pack + 1)] : 0;
    const int mainUnlocked = PrefInfo::GetTotalUnlockedLevel(GameMode::VizirIrav);
    if (lastPack) {
        ShowObject(noti, true);
        SetLabel(notiIQText, TextOf(world(), "/Result/CompleteAllPack"));
        ShowObject(playNormalBig, true);
        ShowObject(replayBtn, true);
    } else if (mainUnlocked < nextUnlock) {
        ShowObject(noti, true);
        SetLabel(notiIQText,
                 TextOf(world(), "/Result/NewPack") + " " + std::to_string(nextUnlock) + "!");
        ShowObject(playNormalBig, true);
        ShowObject(replayBtn, true);
    } else {
        ShowObject(playNextPackIQ, true);
        ShowObject(playNormalSmall, true);
    }
    // SetUp has just shown this button for the mode; at the end of a pack the way on is one of the
    // buttons chosen above.
    ShowObject(nextLevelBtn, false);
}

// A newly opened challenge mode takes precedence over the hint and remove-ads offers: when its
// notice is shown, both buttons are hidden and the method returns before the random pick.
void ResultPanel::ShowChallengeOrOffer() {
    bool isFirst = false;
    // A row of -1 means that this level opens no challenge mode.
    const int row = Controller::UnlockRow(level_, isFirst);
    if (row != -1) {
        // Rows count from 0 and modes from one higher, so row 0 is mode 1. MODE_NAMES is indexed
        // by the mode number, iconList by the row.
        const GameMode opened = static_cast<GameMode>(row + 1);
        // The smaller limit wins: a maximum of 10 with only 8 levels present gives 8.
        const int available = std::min(Controller::MaxLevel(opened), TotalLevels(opened));
        // The notice needs a level still to be played. With 10 available, an unlocked count of 10
        // gives 9 < 10 and shows it; a count of 11 gives 10 < 10 and does not.
        if (PrefInfo::GetTotalUnlockedLevel(opened) - 1 < available) {
            ShowObject(playChallengeSmall, true);
            SetLabel(newChallengeLevelText,
                     Controller::MODE_NAMES[static_cast<size_t>(row + 1)] + "-" +
                         TextOf(world(), "/Result/NewLevelsAreUnlockedText"));
            ShowButton(getMoreHintBtn, false);
            ShowButton(removeAdsBtn, false);
            if (modeIcon && static_cast<size_t>(row) < iconList.size()) {
                modeIcon->SetSprite(iconList[static_cast<size_t>(row)]);
                modeIcon->SetNativeSize();
            }
            return;
        }
    }
    // When this condition fails, the buttons keep the pick made at the start of SetUp.
    if (world().random().Value() >= 0.7f && (PrefInfo::IsUsingAd() || !PrefInfo::IsUnlimited()))
        CheckBtn();
}

// The two conditions are exact opposites, so one button is shown and the other hidden. A roll of
// 0.8 shows remove-ads while ads are on, but the hint once they are off.
void ResultPanel::CheckBtn() {
    const float r = world().random().Value();
    eng::LogInfo("Check Btn ", r);
    const bool ads = PrefInfo::IsUsingAd();
    ShowButton(removeAdsBtn, r > 0.5f && ads);
    ShowButton(getMoreHintBtn, r <= 0.5f || !ads);
}

void ResultPanel::CheckSpecialLevel() {
    // The setting counts as on when nothing is stored; only a stored 0 turns the offer off.
    if (PrefInfo::Store().GetInt("level_special", 1) == 0) {
        eng::LogInfo("REMOTE OFF");
        ShowObject(normal, true);
        ShowObject(special, false);
        return;
    }
    // Everything is hidden first, so each path below only has to show what it needs.
    ShowObject(
        previewSpecialImg ? eng::Ref<eng::GameObject>(&previewSpecialImg->gameObject()) : nullptr,
        false);
    ShowObject(specialLevelBtn, false);
    ShowObject(normal, false);
    ShowObject(special, false);
    GameController* game = GameController::Instance.get();
    const GameMode mode = game ? game->currentMode : GameMode::VizirIrav;
    // Level 30 gives special level 3. Level 34 also divides to 3 but fails the remainder test
    // below, and n > 0 rules out level 0, which would pass it.
    const int n = level_ / 10;
    const bool offered = mode == GameMode::VizirIrav && level_ % 10 == 0 && n > 0 &&
                         !PrefInfo::IsLevelSpecialPassed(n) &&
                         n <= TotalLevels(GameMode::Special) && !HomeIsRandom();
    if (!offered) {
        ShowObject(normal, true);
        return;
    }
    // The special level takes the place of both offers, whatever was picked for them earlier.
    ShowButton(removeAdsBtn, false);
    ShowButton(getMoreHintBtn, false);
    ShowObject(specialLevelBtn, true);
    if (previewSpecialImg) previewSpecialImg->gameObject().SetActive(true);
    ShowObject(special, true);
    // Special level 3 uses entry 2. When the list is too short the offer stays up and only the
    // sprite is left unset.
    if (static_cast<size_t>(n - 1) >= previewSpecialSprites.size()) {
        eng::LogInfo("NULL");
        return;
    }
    const eng::SpritePtr& preview = previewSpecialSprites[static_cast<size_t>(n - 1)];
    if (!preview || !previewSpecialImg) {
        eng::LogError("NULL SPRITE PREVIEW");
        return;
    }
    previewSpecialImg->SetSprite(preview);
    previewSpecialImg->SetNativeSize();
}

std::string ResultPanel::WinTextKey(GameMode mode, int level) {
    // The main line and the special levels have their own families; every other mode numbers
    // its levels from 1 too, so its lines carry the mode's name: emoji level 3 must not show
    // the line written about main level 3's trick.
    if (mode == GameMode::Special) return "/Special/Level" + std::to_string(level);
    if (mode == GameMode::VizirIrav) return "/EndGame/Level" + std::to_string(level);
    return "/EndGame/" + std::string(ModeName(mode)) + "/Level" + std::to_string(level);
}

// Uses the controller's mode and level rather than level_, which still holds the previous win
// until SetUp runs.
void ResultPanel::ChangeWinText(const std::string&) {
    GameController* game = GameController::Instance.get();
    if (!game) return;
    const std::string key = WinTextKey(game->currentMode, game->currentLevel);
    // A level without its own congratulation gets one of the common ones, the same for the
    // same level each time, rather than its key on screen.
    const LocalizationSource* texts = LocalizationSource::Of(world());
    if (texts && !texts->Has(key)) {
        // The remainder keeps the number between 1 and 6: level 12 gives WinText1, level 13 gives
        // WinText2. If that variant has no text either, the general win line is used.
        const std::string variant =
            "/Result/WinText" + std::to_string(1 + game->currentLevel % kWinTextVariants);
        SetLabel(winText, TextOf(world(), texts->Has(variant) ? variant : "/Result/YouWinText"));
        return;
    }
    SetLabel(winText, TextOf(world(), key));
}

void ResultPanel::SetIQLabels(float value) {
    const std::string shown = "IQ: " + TruncatedTwoDecimals(value);
    SetLabel(iqText, shown);
    SetLabel(iqText2, shown);
}

// Each frame closes a tenth of the remaining gap, so the number rises fast and then slows: for an
// IQ of 100 it shows 10, 19, 27.1 and so on. The IQ is read once, so a change during the count is
// not picked up.
eng::Sequence ResultPanel::CountUpIQ() {
    const float iq = PrefInfo::GetIQ();
    float a = 0.0f;
    // The steps keep shrinking and would not land on the target, so the loop stops within 1 of it
    // and the exact value is written after. An IQ of 1 or less skips the loop.
    while (a < iq - 1.0f) {
        a += 0.1f * (iq - a);
        SetIQLabels(a);
        co_await eng::NextFrame();
    }
    SetIQLabels(iq);
    if (!iqText) co_return;
    eng::Transform& pulse = iqText->transform();
    // One full sine wave over about 40 frames, swinging the scale between 6/7 and 8/7 of normal
    // size.
    for (int step = 0; static_cast<float>(step) * kPulseStep < 2.0f * std::numbers::pi_v<float>;
         ++step) {
        const float s = 1.0f + std::sin(static_cast<float>(step) * kPulseStep) / 7.0f;
        pulse.SetLocalScale({s, s, 1.0f});
        co_await eng::NextFrame();
    }
    // The last step of the wave falls just short of a full turn, which would leave the label
    // slightly small.
    pulse.SetLocalScale(eng::Vec3::One());
}

// No amount is passed: the controller works out what is owed. The handlers below do not call this
// themselves.
void ResultPanel::SkipEndGame() {
    if (GameController* game = GameController::Instance.get()) game->CreditEarnedCoins();
}

// canClick is cleared before anything else, so a double tap cannot advance two levels. Closing
// first lets the OnClose listeners finish with the old level before the next one starts.
void ResultPanel::Next() {
    if (!canClick) return;
    canClick = false;
    Close();
    if (GameController* game = GameController::Instance.get()) game->NextLevel();
    sounds::Play(SFX::clickSFX, 1.0f);
}

void ResultPanel::Retry() {
    if (!canClick) return;
    canClick = false;
    Close();
    Analytics::Log("LEVEL_REPLAY_WINGAME_" + Analytics::LevelTag(level_));
    if (GameController* game = GameController::Instance.get()) game->Retry();
    sounds::Play(SFX::clickSFX, 1.0f);
}

// Does not test canClick itself; OnBack does so before calling it. No panel is given to the ad
// call, as this one is already closed.
void ResultPanel::ToHome() {
    sounds::Play(SFX::clickSFX, 1.0f);
    Close();
    if (GameController* game = GameController::Instance.get()) game->Close();
    if (MasterControl* hub = MasterControl::Instance.get()) hub->ShowInterstitialAd(nullptr);
}

void ResultPanel::OnBack() {
    if (!canClick) return;
    canClick = false;
    ToHome();
}

// The reward comes later, when the panel may be gone, so the callback checks its reference before
// using it.
void ResultPanel::WatchAds() {
    eng::Ref<ResultPanel> self = this;
    const bool test = IsTestBuild();
    RequestReward([self, test] {
        if (!self) return;
        self->OnReward();
        if (!test) Analytics::Log("REWARDAD_ENDGAME");
    });
}

// Disabling the button limits the free hint to one per opening, until SetUp enables it again.
void ResultPanel::OnReward() {
    if (getMoreHintBtn) getMoreHintBtn->interactable = false;
    if (MessagePanel* message = MessagePanel::Instance.get())
        message->SetUp(TextOf(world(), "/Common/YouReceived"),
                       TextOf(world(), "/Common/CongratulationText"), false);
    PrefInfo::SetHint(1);
}

// From pack 0 this moves to pack 1 and starts level 11. It does not check the unlock level:
// ShowIQPackEnd shows the button only when the pack is open. Pack and lives are set before the
// controller's SetUp so that it starts with the new values.
void ResultPanel::PlayNextPack() {
    Close();
    GameController* game = GameController::Instance.get();
    if (!game) return;
    game->currentIQPack += 1;
    game->currentHeart = GameController::kIQPackLives;
    game->SetUp(game->currentIQPack * 10 + 1, GameMode::iqPack);
}

void ResultPanel::PlayNormalMode() {
    Close();
    if (GameController* game = GameController::Instance.get())
        game->SetUp(MainLevelToResume(), GameMode::VizirIrav);
}

// Works out the row again from level_, so it opens the mode that the notice named for this win.
void ResultPanel::PlayChallengeMode() {
    Close();
    GameController* game = GameController::Instance.get();
    bool isFirst = false;
    const int row = Controller::UnlockRow(level_, isFirst);
    if (!game || row == -1) return;
    const GameMode opened = static_cast<GameMode>(row + 1);
    // The unlocked count can run past the last level: 21 unlocked with 20 levels present starts
    // level 20.
    game->SetUp(std::min(PrefInfo::GetTotalUnlockedLevel(opened), TotalLevels(opened)), opened);
}

void ResultPanel::OnClickPlaySpecialLevel() {
    eng::Ref<ResultPanel> self = this;
    RequestReward([self] {
        if (self) self->PlaySpecialLevel();
    });
}

// Divides level_ as CheckSpecialLevel does, so the level started is the one previewed: a win on
// level 30 starts special level 3.
void ResultPanel::PlaySpecialLevel() {
    Analytics::Log("PLAY_SPECIAL_LEVEL_" + Analytics::LevelTag(level_));
    if (!canClick) return;
    canClick = false;
    Close();
    if (GameController* game = GameController::Instance.get())
        game->SetUp(level_ / 10, GameMode::Special);
    sounds::Play(SFX::clickSFX, 1.0f);
}

void ResultPanel::Share() {
    Analytics::Log("SHARE");
    if (MasterControl* hub = MasterControl::Instance.get()) hub->OpenURL(shareLink);
}

// Only starts the purchase; the panel stays open and its buttons do not change here.
void ResultPanel::RemoveAds() {
    sounds::Play(SFX::clickSFX, 1.0f);
    if (Purchaser* purchaser = Purchaser::Instance.get())
        purchaser->BuyProductID(std::string(kRemoveAdsId));
}

// The handlers that leave the screen all pass through here, so the back key is restored whichever
// way the player goes on.
void ResultPanel::Close() {
    if (BackButtonController* back = BackButtonController::Instance.get()) back->canBack = true;
    OnClose.Invoke();
    Panel::Close();
}

// The player may have left the screen by the time the ad ends, and then there is nothing to count.
// Otherwise the running count is stopped and begins again from zero.
void ResultPanel::ShowAfterAd() {
    if (!isOpen()) return;
    if (countUp_) StopSequence(countUp_);
    countUp_ = StartSequence(CountUpIQ());
}

}  // namespace pondra
