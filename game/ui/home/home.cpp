// The home screen.
#include "game/ui/home/home.h"

#include <algorithm>
#include <cstdio>

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/world.h"
#include "game/core/controller.h"
#include "game/core/game_controller.h"
#include "game/core/level_manager.h"
#include "game/core/pref_info.h"
#include "game/core/sounds.h"
#include "game/presentation/camera_shake.h"
#include "game/services/analytics.h"
#include "game/services/localization_source.h"
#include "game/services/products.h"
#include "game/services/purchaser.h"
#include "game/ui/daily_gift/ui_daily_gift_panel.h"
#include "game/ui/home/iq_pack_panel.h"
#include "game/ui/home/noi_home_iq_pack.h"
#include "game/ui/panel/message_panel.h"
#include "game/ui/panel/ui_text.h"
#include "game/ui/result/heart_panel.h"
#include "game/ui/select_level/select_level_panel.h"
#include "game/ui/settings/setting_panel.h"
#include "game/ui/shop/coin_shop_panel.h"

namespace pondra {

namespace {
/// Main-mode progress below this keeps the special-levels door shut.
constexpr int kSpecialDoorLevel = 5;
/// The IQ mode opens at this main-mode level whatever the pack table says.
constexpr int kIQModeLevel = 30;
// The longest wait for the next midnight on a normal day. CountdownRoutine takes a larger gap as a
// sign that the clock was moved back.
constexpr int64_t kSecondsPerDay = 86400;

// The default total stands in while no LevelManager exists, so captions and the random-play test
// work without one.
int MainTotal() {
    return LevelManager::Instance ? LevelManager::Instance->GetTotalLevel(GameMode::VizirIrav)
                                  : LevelManager::DefaultTotalLevel(GameMode::VizirIrav);
}
int TotalOf(GameMode mode) {
    return LevelManager::Instance ? LevelManager::Instance->GetTotalLevel(mode)
                                  : LevelManager::DefaultTotalLevel(mode);
}
int UnlockedMain() {
    return PrefInfo::GetTotalUnlockedLevel(GameMode::VizirIrav);
}
// Without a controller this counts as a normal build, so the progress gates apply.
bool IsTestBuild() {
    Controller* controller = Controller::Instance.get();
    return controller && controller->isTest;
}
void ResetCamera() {
    if (CameraShake* rig = CameraShake::Instance.get()) rig->Restore();
}
}  // namespace

// The registered names are plain strings: renaming a member in C++ does not change them, and a
// lookup by name still needs the old spelling.
void Home::Reflect(eng::TypeBuilder<Home>& t) {
    t.Field("notiHome", &Home::notiHome)
        .Field("levelText", &Home::levelText)
        .Field("updateText", &Home::updateText)
        .Field("noAdsBtn", &Home::noAdsBtn)
        .Field("specialBtn", &Home::specialBtn)
        .Field("homeCountdownText", &Home::homeCountdownText)
        .Field("fakeCanvas", &Home::fakeCanvas)
        .Field("ani", &Home::ani)
        .Method("PlayNow", &Home::PlayNow)
        .Method("PlayChallenge", &Home::PlayChallenge)
        .Method("OnClickIQMode", &Home::OnClickIQMode)
        .Method("OnClickSelectLevel", &Home::OnClickSelectLevel)
        .Method("OnClickSpecialLevel", &Home::OnClickSpecialLevel)
        .Method("OnClickShopSkin", &Home::OnClickShopSkin)
        .Method("OnClickDailyRewardBtn", &Home::OnClickDailyRewardBtn)
        .Method("OnClickSetting", &Home::OnClickSetting)
        .Method("OnClickRemoveAds", &Home::OnClickRemoveAds)
        .Method("ShowComingSoonIQ", &Home::ShowComingSoonIQ)
        .Method("ClearALl", &Home::ClearALl)
        .Method("SetTimerHome", &Home::SetTimerHome);
}

void Home::PostInit() {
    Instance = this;
    // An id of 0 means not subscribed, so running this again adds no second listener.
    if (LocalizationSource* texts = LocalizationSource::Of(world());
        texts && languageListener_ == 0) {
        // The callback holds a Ref and tests it, because the text table can outlive this screen.
        eng::Ref<Home> self = this;
        languageListener_ = texts->table().AddListener([self] {
            if (self) self->OnLanguageChanged();
        });
    }
}

void Home::OnDestroy() {
    if (languageListener_ != 0)
        if (LocalizationSource* texts = LocalizationSource::Of(world()))
            texts->table().RemoveListener(languageListener_);
    // Leaves the pointer alone when another instance has already taken it over.
    if (Instance.get() == this) Instance = nullptr;
}

void Home::RefreshCaption() {
    // Level equal to the total is still a real level; with 100 levels, random play begins at 101.
    isRandom = level > MainTotal();
    SetLabel(levelText, isRandom ? TextOf(world(), "/Common/RandomLevel")
                                 : LevelCaption(world(), std::min(level, MainTotal())));
}

void Home::RefreshNoAds() {
    // This only hides the button and never shows it; while ads are on, its state is left as it
    // was.
    if (noAdsBtn && !PrefInfo::IsUsingAd()) noAdsBtn->SetActive(false);
}

// Prepares the contents but does not activate the object; Show or Active does that.
void Home::SetUp() {
    if (fakeCanvas && fakeCanvas->activeSelf()) fakeCanvas->SetActive(false);
    if (NoiHomeIQPack* badge = notiHome.get()) badge->SetUp();
    // By key, so the notice follows a change of language by itself.
    if (updateText)
        updateText->SetKey(PrefInfo::Store().GetInt("level_update_coming_soon", 0) != 0
                               ? "/Home/NewLevelEveryWeek"
                               : "/Home/NewLevelAreComingSoon");
    // Set ahead of the delayed call, which does nothing if the label is hidden when it fires.
    // Active sees the flag and can start the countdown later.
    countdownWanted_ = true;
    // Active passes the same name to IsInvoking, so that it does not start the countdown while
    // this call is pending; the two strings must match.
    Invoke("SetTimerHome", 0.02f, [this] { SetTimerHome(); });
    sounds::PlayMusic(SFX::menutheme, 1.0f);
    ResetCamera();
    level = UnlockedMain();
    RefreshCaption();
    if (isRandom)
        if (GameController* game = GameController::Instance.get()) game->RandomLevelIndex();
    isStarted = false;
    RefreshNoAds();
}

void Home::Show() {
    ResetCamera();
    isStarted = false;
    RefreshNoAds();
    RefreshCaption();
    // The order of the tests matters: a mode without levels hides the door even in a test build. A
    // normal build needs level_special at 1, its value when unset, and then progress 4 hides the
    // door and 5 shows it. With another level_special the button keeps its present state.
    if (specialBtn) {
        if (TotalOf(GameMode::Special) == 0)
            specialBtn->SetActive(false);  // no door to a mode without a level
        else if (IsTestBuild())
            specialBtn->SetActive(true);
        else if (PrefInfo::Store().GetInt("level_special", 1) == 1)
            specialBtn->SetActive(UnlockedMain() >= kSpecialDoorLevel);
    }
    // Only the existence of levels decides whether this button is visible; progress is tested on
    // the tap, in OnClickIQMode.
    if (notiHome) notiHome->gameObject().SetActive(TotalOf(GameMode::iqPack) > 0);
    Active();
}

void Home::Active() {
    // Cancels a hide in progress, or Update would switch the reopened screen off again.
    hiding_ = false;
    // Comes before the countdown check, since a label under this object counts as inactive in the
    // hierarchy until now and SetTimerHome would refuse it.
    gameObject().SetActive(true);
    isStarted = false;
    // Deactivating the screen stopped the countdown; a door that brings the screen back
    // without a set-up must not leave a frozen clock behind.
    if (countdownWanted_ && !IsSequenceRunning(countdownSequence_) && !IsInvoking("SetTimerHome"))
        SetTimerHome();
}

void Home::Deactive() {
    hiding_ = false;
    gameObject().SetActive(false);
    isStarted = false;
}

void Home::Hide() {
    if (!isActive()) return;
    // With a usable animator the object must stay active until the animation ends, so Update
    // deactivates it later; without one it goes at once.
    if (ani && ani->isActiveAndEnabled()) {
        ani->SetTrigger("hide");
        hiding_ = true;
        hidingFor_ = 0.0f;
        return;
    }
    gameObject().SetActive(false);
}

void Home::Update() {
    if (!hiding_) return;
    // The screen goes once its hide animation has played.
    hidingFor_ += world().time().unscaledDeltaTime;
    // The two-second limit covers an animator that never finishes the hide state. It counts
    // unscaled time, so a time scale of zero cannot keep the screen up.
    if ((ani && ani->IsInState("hide") && ani->isStateFinished()) || hidingFor_ > 2.0f) {
        hiding_ = false;
        gameObject().SetActive(false);
    }
}

std::string Home::CountdownText(int64_t secondsLeft) {
    if (secondsLeft < 0) return "";
    char buffer[32];
    // For 3725 seconds the parts are 3725 / 3600 = 1, 62 % 60 = 2 and 3725 % 60 = 5, giving
    // "01:02:05". Hours do not wrap at 24: 90000 seconds gives "25:00:00".
    std::snprintf(
        buffer, sizeof buffer, "%02lld:%02lld:%02lld", static_cast<long long>(secondsLeft / 3600),
        static_cast<long long>(secondsLeft / 60 % 60), static_cast<long long>(secondsLeft % 60));
    return buffer;
}

void Home::SetTimerHome() {
    if (!homeCountdownText || !homeCountdownText->gameObject().activeInHierarchy()) return;
    // Ending the earlier run first leaves a single routine writing to the label. The new id is
    // kept so that Active can tell whether the countdown is still running.
    StopSequence(countdownSequence_);
    countdownSequence_ = StartSequence(CountdownRoutine());
}

eng::Sequence Home::CountdownRoutine() {
    nextDay = PrefInfo::Now().Date().AddDays(1);
    homeCountdownText->gameObject().SetActive(true);
    // When the label is hidden or destroyed the loop just ends and countdownWanted_ stays set,
    // which lets Active start a new run when the screen returns.
    while (homeCountdownText && homeCountdownText->gameObject().activeInHierarchy()) {
        countdown = nextDay.seconds - PrefInfo::Now().seconds;
        // A clock set back by a day or more would count down more than a day: the midnight
        // to wait for is the next one from the clock's new time.
        if (countdown > kSecondsPerDay) {
            // For example, at 20:00 there are 4 hours left; setting the clock back two days makes
            // that 52, and recomputing from the new date gives 4 again.
            nextDay = PrefInfo::Now().Date().AddDays(1);
            countdown = nextDay.seconds - PrefInfo::Now().seconds;
        }
        // Zero is still drawn as "00:00:00". The first tick past midnight hides the label and
        // clears the flag, so Active does not start the countdown again by itself.
        if (countdown < 0) {
            homeCountdownText->gameObject().SetActive(false);
            countdownWanted_ = false;
            co_return;
        }
        homeCountdownText->SetText(CountdownText(countdown));
        co_await eng::Wait(1.0f);
    }
}

void Home::PlayNow() {
    if (isStarted) return;
    isStarted = true;
    GameController* game = GameController::Instance.get();
    // Progress is read again here instead of relying on the value from SetUp. Random play without
    // a game controller also falls back to it.
    level = isRandom && game ? game->RandomLevelIndex() : UnlockedMain();
    if (Controller* controller = Controller::Instance.get())
        controller->PlayChallenge(level, GameMode::VizirIrav, true);
    sounds::StopMusic();
    sounds::Play(SFX::homeClick, 1.0f);
}

void Home::PlayChallenge(int challenge) {
    const auto mode = static_cast<GameMode>(challenge);
    // Runs before the count is read, so that a change it makes to the stored hearts counts in the
    // test below.
    if (GameController* game = GameController::Instance.get()) game->CheckHeart();
    if (PrefInfo::GetHeart() <= 0) {
        // The plain message is the fallback for a scene without a heart panel; either way no level
        // starts and the music keeps playing.
        if (HeartPanel* hearts = HeartPanel::Instance.get())
            hearts->SetUp();
        else
            ShowMessage(TextOf(world(), "/Heart/NoHeartText"));
        return;
    }
    if (Controller* controller = Controller::Instance.get())
        controller->PlayChallenge(PrefInfo::GetTotalUnlockedLevel(mode), mode, true);
    sounds::StopMusic();
}

void Home::ShowMessage(const std::string& text) {
    if (MessagePanel* message = MessagePanel::Instance.get())
        message->SetUp(text, TextOf(world(), "/Common/MessageText"), false);
}

void Home::OnClickIQMode() {
    Analytics::Log("ONCLICK_IQMODE");
    IQPackPanel* packs = IQPackPanel::Instance.get();
    if (IsTestBuild() || UnlockedMain() >= kIQModeLevel) {
        if (packs) packs->Show();
        Deactive();
        return;
    }
    isHome = true;
    // The number shown is the first entry of the pack table, or 30 when the panel is missing or
    // its table is empty. It affects the message only; the gate above does not read the table.
    const int firstPack =
        packs && !packs->unlockPack.empty() ? packs->unlockPack.front() : kIQModeLevel;
    ShowMessage(TextOf(world(), "/Common/UnlockIQMode") + " " + std::to_string(firstPack));
}

void Home::OnClickSelectLevel() {
    if (SelectLevelPanel* select = SelectLevelPanel::Instance.get())
        select->SetUp(GameMode::VizirIrav);
    Deactive();
}

void Home::OnClickSpecialLevel() {
    if (SelectLevelPanel* select = SelectLevelPanel::Instance.get())
        select->SetUp(GameMode::Special);
    Deactive();
}

// A door whose screen is missing from the scene stays shut rather than leave the player on
// an empty screen.
void Home::OnClickShopSkin() {
    CoinShopPanel* shop = CoinShopPanel::Instance.get();
    if (!shop) return;
    shop->SetUp();
    Deactive();
}

void Home::OnClickDailyRewardBtn() {
    UIDailyGiftPanel* gift = UIDailyGiftPanel::Instance.get();
    if (!gift) return;
    gift->SetUp();
    Deactive();
}

void Home::OnClickSetting() {
    SettingPanel* settings = SettingPanel::Instance.get();
    if (!settings) return;
    settings->SetUp();
    Deactive();
}

void Home::OnClickRemoveAds() {
    sounds::Play(SFX::clickSFX, 1.0f);
    // The offer stays visible here because a request is not yet a purchase; RefreshNoAds hides it
    // once IsUsingAd reports false.
    if (Purchaser* purchaser = Purchaser::Instance.get())
        purchaser->BuyProductID(std::string(kRemoveAdsId));
}

void Home::ShowComingSoonIQ() {
    ShowMessage(TextOf(world(), "/Common/AvailableNextUpdateText"));
}

void Home::ClearALl() {
    // Only the store is erased: level and the caption keep their old values until SetUp or PlayNow
    // reads the progress again.
    PrefInfo::Store().DeleteAll();
    PrefInfo::Store().Flush();
}

void Home::OnLanguageChanged() {
    // The caption follows the same rule as at set-up, so random play keeps its caption in
    // the new language instead of naming the last level.
    RefreshCaption();
}

}  // namespace pondra
