// The in-game HUD.
#include "game/ui/hud/game_ui.h"

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/transform.h"
#include "engine/core/world.h"
#include "engine/physics/collider_2d.h"
#include "game/core/back_button_controller.h"
#include "game/core/controller.h"
#include "game/core/game_controller.h"
#include "game/core/master_control.h"
#include "game/core/pref_info.h"
#include "game/core/sounds.h"
#include "game/core/vizir_irav_level_map.h"
#include "game/presentation/effect_manager.h"
#include "game/services/analytics.h"
#include "game/services/consent.h"
#include "game/services/localization_source.h"
#include "game/services/products.h"
#include "game/services/purchaser.h"
#include "game/ui/hint/over_hint_panel.h"
#include "game/ui/hud/heart_pop_in.h"
#include "game/ui/panel/ui_text.h"
#include "game/ui/result/result_panel.h"
#include "game/ui/result/result_panel_fail.h"
#include "game/ui/settings/pause_panel.h"
#include "game/ui/settings/setting_panel.h"

namespace pondra {

namespace {
// Runs the in-game HUD from the start of a level to its result. SetUp stores the level and mode,
// resets the hint timer and shows the groups that belong to the mode; hearts and pack steps are
// drawn only for IQ packs. The buttons act on the level held by GameController, so they fetch it
// at each press. ShowResult and ShowResultFail wait a moment in a sequence and then hand over to a
// result panel. Purchases and language changes arrive through listeners that OnDestroy removes.
void SetActive(const eng::Ref<eng::GameObject>& object, bool active) {
    if (object) object->SetActive(active);
}

// No Controller means a normal build, where hints cost and skips need an ad.
bool IsTestBuild() {
    Controller* controller = Controller::Instance.get();
    return controller && controller->isTest;
}

/// "_MODE_<mode>_LV_<tag>": the tail the per-mode events share.
std::string ModeLevelTail(GameMode mode, int level) {
    return "_MODE_" + std::string(ModeName(mode)) + "_LV_" + Analytics::LevelTag(level);
}

/// Step k (1..10) of an IQ pack level: the tenth step of a pack is level 10, 20, ...
int PackStep(int level) {
    const int k = level % 10;
    return k == 0 ? 10 : k;
}
}  // namespace

void GameUI::Reflect(eng::TypeBuilder<GameUI>& t) {
    Panel::Reflect(t);
    t.Field("challengeLevelText", &GameUI::challengeLevelText)
        .Field("totalHintText", &GameUI::totalHintText)
        .Field("timeActiveResultPanel", &GameUI::timeActiveResultPanel)
        .Field("hintButton", &GameUI::hintButton)
        .Field("hintBg", &GameUI::hintBg)
        .Field("heartGroup", &GameUI::heartGroup)
        .Field("iqPackGroup", &GameUI::iqPackGroup)
        .Field("vizirIravGroup", &GameUI::vizirIravGroup)
        .Field("emojiGroup", &GameUI::emojiGroup)
        .Field("heartImgs", &GameUI::heartImgs)
        .Field("levelSprites", &GameUI::levelSprites)
        .Field("levelLock", &GameUI::levelLock)
        .Field("levelPlaying", &GameUI::levelPlaying)
        .Field("levelComplete", &GameUI::levelComplete)
        .Field("levelIQText", &GameUI::levelIQText)
        .Field("levelEmojiText", &GameUI::levelEmojiText)
        .Field("adsBtnObj", &GameUI::adsBtnObj)
        .Field("numberForLevel10PackIQ1", &GameUI::numberForLevel10PackIQ1)
        .Field("modeNameText", &GameUI::modeNameText)
        .Field("timeToPlayHintAnim", &GameUI::timeToPlayHintAnim)
        .Field("hintAnim", &GameUI::hintAnim)
        .Method("Hint", &GameUI::Hint)
        .Method("Skip", &GameUI::Skip)
        .Method("Retry", &GameUI::Retry)
        .Method("OpenPause", &GameUI::OpenPause)
        .Method("ToHome", &GameUI::ToHome)
        .Method("RemoveAds", &GameUI::RemoveAds)
        .Method("CheckAd", &GameUI::CheckAd)
        .Method("UpdateHeart", &GameUI::UpdateHeart)
        .Method("ShowHintAnim", &GameUI::ShowHintAnim);
}

void GameUI::PostInit() {
    Instance = this;
    // MasterControl may not exist yet at this point; SetUp tries again for each level.
    ListenToPurchases();
}

void GameUI::OnDestroy() {
    // Both listeners are removed because the hub and the text table may outlive the HUD.
    if (purchaseHub_) purchaseHub_->onPurchaseGranted.Unsubscribe(purchaseListener_);
    if (languageListener_ != 0)
        if (LocalizationSource* texts = LocalizationSource::Of(world()))
            texts->table().RemoveListener(languageListener_);
    languageListener_ = 0;
    // Cleared only if it still points here, so a newer HUD that has taken the place keeps it.
    if (Instance.get() == this) Instance = nullptr;
}

void GameUI::ListenToLanguage() {
    // Once for the HUD's life: a listener per set-up would pile up, one per level played.
    if (languageListener_ != 0) return;
    LocalizationSource* texts = LocalizationSource::Of(world());
    // With no text source the id stays 0, so the next SetUp makes another attempt.
    if (!texts) return;
    // The callback tests this reference before using it, as the HUD may be gone when the language
    // changes.
    eng::Ref<GameUI> self = this;
    languageListener_ = texts->table().AddListener([self] {
        if (self) self->OnLanguageChanged();
    });
}

void GameUI::ListenToPurchases() {
    MasterControl* hub = MasterControl::Instance.get();
    // A hub already listened to is left alone, so repeated set-ups do not add a subscription per
    // level. A different hub gets its own.
    if (!hub || purchaseHub_.get() == hub) return;
    purchaseHub_ = hub;
    eng::Ref<GameUI> self = this;
    purchaseListener_ = hub->onPurchaseGranted.Subscribe([self](const std::string&) {
        if (self) self->CheckAd();
    });
}

void GameUI::SetUp(int level, GameMode mode) {
    level_ = level;
    mode_ = mode;
    ListenToPurchases();
    // Must follow the assignment of mode_, because CheckAd hides the button in IQ packs.
    CheckAd();
    canBack = true;
    // Together with the timer and the press count, this lets the hint animation run again in the
    // new level after a full idle wait.
    canShowHintAnim = false;
    currentTime = 0.0f;
    totalClickHint = 0;
    StopHintAnim();
    SetLabel(totalHintText, std::to_string(PrefInfo::TotalHint()));
    const LocalizationSource* texts = LocalizationSource::Of(world());
    // Without the translated caption the label falls back to the bare number.
    if (texts && texts->Has("/Common/LevelText"))
        SetLabel(challengeLevelText, LevelCaption(world(), level));
    else {
        eng::LogWarning("NULL");
        SetLabel(challengeLevelText, std::to_string(level));
    }
    GameController* game = GameController::Instance.get();
    // The cast gives null for other kinds of level map, and the hint button then stays visible. It
    // is hidden only when a main-mode map says it has no hint.
    auto* root = game ? dynamic_cast<VizirIravLevelMap*>(game->currentLevelMap()) : nullptr;
    SetActive(hintButton, !root || root->hintType != HintType::NoHint);
    ListenToLanguage();
    Show();
    const bool mainCaption = mode == GameMode::VizirIrav || mode == GameMode::Special;
    const bool challengeCaption = mode == GameMode::emoji || mode == GameMode::question;
    SetActive(vizirIravGroup, mainCaption);
    SetActive(iqPackGroup, mode == GameMode::iqPack);
    SetActive(heartGroup, mode == GameMode::iqPack);
    SetActive(emojiGroup, challengeCaption);
    // Turned on again because the previous level may have hidden it, through UpdateHintCount at
    // zero hints or the special case below.
    SetActive(hintBg, true);
    SetActive(numberForLevel10PackIQ1, false);
    if (challengeCaption) {
        SetLabel(modeNameText, mode == GameMode::emoji ? "Emoji Mode" : "Question Mode");
        SetLabel(levelEmojiText, LevelCaption(world(), level));
    }
    if (mode != GameMode::iqPack) return;
    StopHeartPopIns();  // a retry starts the row again from hidden hearts
    // Zero alpha is how UpdateHeart recognises a hidden heart, so each heart still owned pops in
    // afresh.
    for (const auto& heart : heartImgs)
        if (heart) heart->color = eng::Color::White().WithAlpha(0.0f);
    UpdateHeart(game ? game->currentHeart : GameController::kIQPackLives);
    UpdateLevelIQPack();
    if (game && game->currentIQPack == 0 && level == 10 && numberForLevel10PackIQ1) {
        // That level's puzzle hides one of its numbers where the hint badge sits.
        SetActive(hintBg, false);
        numberForLevel10PackIQ1->SetActive(true);
        for (eng::Collider2D* collider :
             numberForLevel10PackIQ1->GetComponentsInChildren<eng::Collider2D>(true))
            collider->SetEnabled(true);
    }
}

void GameUI::UpdateLevelIQPack() {
    // Level 23 is step 3: the first two sprites show as complete, the third as being played and
    // the rest as locked. The caption shows 3 too, not 23.
    const int k = PackStep(level_);
    SetLabel(levelIQText, LevelCaption(world(), k));
    for (size_t j = 0; j < levelSprites.size(); ++j) {
        if (!levelSprites[j]) continue;
        const int step = static_cast<int>(j) + 1;
        const eng::SpritePtr& look =
            step < k ? levelComplete : (step == k ? levelPlaying : levelLock);
        levelSprites[j]->SetSprite(look);
    }
}

// Brings the row in line with the number of hearts left. With 2 left, hearts 0 and 1 are shown and
// the others hidden. A shown heart that was invisible pops in, one that is already visible is
// simply set to full, and one that is lost disappears at once.
void GameUI::UpdateHeart(int current) {
    // Ids already stored survive the resize, so running pop-ins are still recognised; added slots
    // start at 0, meaning none.
    heartPopIns_.resize(heartImgs.size(), 0);
    for (size_t i = 0; i < heartImgs.size(); ++i) {
        eng::Image* heart = heartImgs[i].get();
        if (!heart) continue;
        const bool shown = static_cast<int>(i) < current;
        const bool poppingIn = heartPopIns_[i] != 0 && IsSequenceRunning(heartPopIns_[i]);
        if (shown && (poppingIn || heart->color.a == 0.0f)) {
            // One pop-in per heart: a second call while it runs must not restart it.
            if (!poppingIn)
                heartPopIns_[i] = StartSequence(
                    HeartPopIn(heartImgs[i], 1.0f, HeartPopInDelay(static_cast<int>(i))));
            continue;
        }
        // A heart lost while it pops in stays lost: its pop-in would fade it back.
        if (poppingIn) StopSequence(heartPopIns_[i]);
        heartPopIns_[i] = 0;
        heart->color = eng::Color::White().WithAlpha(shown ? 1.0f : 0.0f);
        // A pop-in stopped halfway may leave an odd scale, so the hidden heart is put back to
        // normal size for its next appearance.
        if (!shown) heart->transform().SetLocalScale({1.0f, 1.0f, 1.0f});
    }
}

// Clearing the ids as well as stopping the sequences lets UpdateHeart start new pop-ins.
void GameUI::StopHeartPopIns() {
    for (eng::SequenceId& id : heartPopIns_) {
        if (id != 0 && IsSequenceRunning(id)) StopSequence(id);
        id = 0;
    }
}

// Also called after each granted purchase, so the button goes away once ads are no longer in use.
// In IQ packs it stays hidden either way.
void GameUI::CheckAd() {
    SetActive(adsBtnObj, PrefInfo::IsUsingAd() && mode_ != GameMode::iqPack);
}

// At zero both the number and its background disappear, so no empty badge is left behind.
void GameUI::UpdateHintCount(int totalHints) {
    SetLabel(totalHintText, totalHints > 0 ? std::to_string(totalHints) : std::string());
    SetActive(hintBg, totalHints > 0);
}

// Works through the cases from free to paid: a test build, a hint already bought for this level,
// no hints left, and last the spending of one. The first two return before the stock is touched.
void GameUI::Hint() {
    // Counted even when the press leads nowhere, since one press is enough to keep Update from
    // starting the animation in this level.
    ++totalClickHint;
    GameController* game = GameController::Instance.get();
    LevelMap* root = game ? game->currentLevelMap() : nullptr;
    // A press during the win sequence would spend a hint on a level already solved.
    if (!game || !root || root->isFinished) return;
    if (IsTestBuild()) {
        root->ShowHint();
        StopHintAnim();
        return;
    }
    // The mark is kept per mode and level, so a hint bought once is shown again for free when the
    // level is replayed.
    const std::string paidKey = PrefInfo::HintKey(game->currentMode, game->currentLevel);
    if (PrefInfo::Store().GetInt(paidKey, 0) == 1) {
        eng::LogInfo("Show Hint");
        root->ShowHint();
        StopHintAnim();
        return;
    }
    if (PrefInfo::TotalHint() <= 0) {
        if (OverHintPanel* offer = OverHintPanel::Instance.get()) offer->SetUp(false);
        return;
    }
    // True means the animation has had its turn: Update starts it only while this is false.
    canShowHintAnim = true;
    StopHintAnim();
    {
        // The spent hint and the level's paid mark are one purchase.
        PrefInfo::Batch batch;
        PrefInfo::SetHint(-1);
        PrefInfo::Store().SetInt(paidKey, 1);
    }
    // The hint is shown after the batch has closed, when the payment is already recorded.
    root->ShowHint();
    Analytics::Log("REWARDAD_HINT_" + Analytics::LevelTag(game->currentLevel));
    Analytics::Log("REWARD_HINT" + ModeLevelTail(game->currentMode, game->currentLevel));
}

void GameUI::Skip() {
    sounds::Play(SFX::clickSFX, 1.0f);
    GameController* game = GameController::Instance.get();
    if (!game) return;
    if (IsTestBuild()) {
        // A test build wins the level straight away, without an ad.
        if (LevelMap* root = game->currentLevelMap()) root->Finish();
        return;
    }
    MasterControl* hub = MasterControl::Instance.get();
    if (!hub) return;
    const int level = game->currentLevel;
    const GameMode mode = game->currentMode;
    // Level and mode are captured by value, as the controller may hold another level when the ad
    // ends. The controller and the map are fetched again inside the callback for the same reason.
    hub->ShowRewardedAd([level, mode](bool earned) {
        if (!earned) return;
        GameController* now = GameController::Instance.get();
        // The video may end after the player left the level: only that level is won.
        if (!now || now->currentLevel != level || now->currentMode != mode) return;
        LevelMap* root = now->currentLevelMap();
        if (!root || root->isFinished) return;
        root->Finish();
        Analytics::Log("REWARDAD_SKIP_" + Analytics::LevelTag(level));
        Analytics::Log("REWARDAD_SKIP" + ModeLevelTail(mode, level));
    });
}

void GameUI::Retry() {
    GameController* game = GameController::Instance.get();
    if (!game) return;
    LevelMap* root = game->currentLevelMap();
    if (root && root->isFinished) return;  // a late press must not restart a won level
    sounds::Play(SFX::clickSFX, 1.0f);
    // Taken before the restart, so the events name the level that was being played whatever Retry
    // changes.
    const int level = game->currentLevel;
    const GameMode mode = game->currentMode;
    game->Retry();
    Analytics::Log("LEVEL_REPLAY_INGAME_" + Analytics::LevelTag(level));
    Analytics::Log("LEVEL_REPLAY_INGAME" + ModeLevelTail(mode, level));
}

void GameUI::OpenPause() {
    sounds::Play(SFX::clickSFX, 1.0f);
    // A test build gets the settings panel in place of the pause panel.
    if (IsTestBuild()) {
        if (SettingPanel* settings = SettingPanel::Instance.get()) settings->SetUp();
    } else if (PausePanel* pause = PausePanel::Instance.get()) {
        pause->SetUp();
    }
    if (MasterControl* hub = MasterControl::Instance.get()) hub->ShowInterstitialAd(nullptr);
}

void GameUI::RemoveAds() {
    sounds::Play(SFX::clickSFX, 1.0f);
    // Nothing changes on screen here: the button is hidden later, when the granted purchase
    // reaches CheckAd.
    if (Purchaser* purchaser = Purchaser::Instance.get())
        purchaser->BuyProductID(std::string(kRemoveAdsId));
}

void GameUI::ToHome() {
    sounds::Play(SFX::clickSFX, 1.0f);
    if (GameController* game = GameController::Instance.get()) game->Close();
}

void GameUI::ShowResult(int level, int earnedCoin) {
    // Stays false through the wait for the result; the next SetUp sets it back to true.
    canBack = false;
    // An open settings panel is closed so that it does not stay up along with the result.
    if (SettingPanel* settings = SettingPanel::Instance.get(); settings && settings->isOpen())
        settings->Close();
    if (ConsentHandler* consent = ConsentHandler::Instance.get()) consent->Check();
    if (!isActiveAndEnabled()) {
        // No HUD on screen to wait on (a level won from a script after it closed).
        if (ResultPanel* result = ResultPanel::Instance.get()) result->SetUp(level, earnedCoin);
        return;
    }
    // The sequence runs on this HUD, which is why an inactive HUD was dealt with above.
    StartSequence(ShowResultRoutine(level, earnedCoin));
}

eng::Sequence GameUI::ShowResultRoutine(int level, int earnedCoin) {
    co_await eng::Wait(timeActiveResultPanel);
    sounds::Play(SFX::clap, 1.0f, 0.5f);
    EffectManager::PlaySecondFireworksEffect();
    // The HUD is turned off before the result goes up. Nothing is awaited after this, so the
    // result opens in the same step.
    Deactive();
    if (ResultPanel* result = ResultPanel::Instance.get()) result->SetUp(level, earnedCoin);
}

void GameUI::ShowResultFail(int level, int /*earnedCoin*/) {
    canBack = false;
    // An inactive HUD cannot wait, so the coins are cleared and the fail panel opened at once,
    // with the same outcome as the routine.
    if (!isActiveAndEnabled()) {
        if (GameController* game = GameController::Instance.get()) game->currentEarnedCoin = 0;
        if (ResultPanelFail* fail = ResultPanelFail::Instance.get()) fail->SetUp(level);
        return;
    }
    StartSequence(ShowResultFailRoutine(level));
}

eng::Sequence GameUI::ShowResultFailRoutine(int level) {
    // The coins are dropped before the wait, so they already read zero during the delay.
    if (GameController* game = GameController::Instance.get()) game->currentEarnedCoin = 0;
    co_await eng::Wait(timeActiveResultPanel);
    eng::LogInfo(level);
    if (ResultPanelFail* fail = ResultPanelFail::Instance.get()) fail->SetUp(level);
    Close();
}

void GameUI::Update() {
    Panel::Update();
    // Counts idle time up to timeToPlayHintAnim and returns on each counting frame, so the
    // animation starts on the frame after the limit is reached. It then needs a visible hint
    // button, no hint press so far and no earlier run in this level.
    if (currentTime < timeToPlayHintAnim) {
        currentTime += world().time().deltaTime;
        return;
    }
    if (hintButton && hintButton->activeInHierarchy() && !canShowHintAnim && totalClickHint == 0) {
        canShowHintAnim = true;
        ShowHintAnim();
    }
}

void GameUI::ShowHintAnim() {
    if (hintAnim) hintAnim->SetEnabled(true);
}

void GameUI::StopHintAnim() {
    // An animation that is not running is left alone, so the button's scale and rotation are reset
    // only after a real stop.
    if (!hintAnim || !hintAnim->enabled()) return;
    hintAnim->SetEnabled(false);
    // The animation may stop mid-wiggle: the button goes back to rest.
    hintAnim->transform().SetLocalScale({1.0f, 1.0f, 1.0f});
    hintAnim->transform().SetLocalRotation(0.0f);
}

// Rewrites the level captions that depend on the language. The IQ caption goes through PackStep
// again, so level 20 still reads as step 10.
void GameUI::OnLanguageChanged() {
    GameController* game = GameController::Instance.get();
    SetLabel(challengeLevelText, LevelCaption(world(), game ? game->currentLevel : level_));
    if (mode_ == GameMode::emoji || mode_ == GameMode::question)
        SetLabel(levelEmojiText, LevelCaption(world(), level_));
    if (mode_ == GameMode::iqPack) SetLabel(levelIQText, LevelCaption(world(), PackStep(level_)));
}

// Opening the HUD only activates its object; Panel::Show is not called.
void GameUI::Show() {
    Active();
}

void GameUI::Active() {
    gameObject().SetActive(true);
}

void GameUI::Deactive() {
    if (!gameObject().activeSelf()) return;  // nothing to close: no close sound either
    // The closing effect and the removal from the back-button list come before the object is
    // turned off. Without the removal, the back key could still reach a hidden HUD.
    PlayPopUp(false);
    if (BackButtonController* back = BackButtonController::Instance.get()) back->UnRegister(this);
    gameObject().SetActive(false);
}

void GameUI::Close() {
    Deactive();
}

// Only fires the closing animation; unlike Close, it neither turns the object off nor unregisters
// the back button.
void GameUI::Hide() {
    if (ani) ani->SetTrigger("Close");
}

}  // namespace pondra
