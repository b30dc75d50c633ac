// The settings screen.
#include "game/ui/settings/setting_panel.h"

#include <algorithm>
#include <cctype>

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/services.h"
#include "engine/core/world.h"
#include "engine/tween/tween_system.h"
#include "game/core/game_controller.h"
#include "game/core/master_control.h"
#include "game/core/pref_info.h"
#include "game/core/sounds.h"
#include "game/services/localization_source.h"
#include "game/services/purchaser.h"
#include "game/services/url_opener.h"
#include "game/ui/home/home.h"
#include "game/ui/hud/game_ui.h"
#include "game/ui/panel/message_panel.h"
#include "game/ui/panel/ui_text.h"
#include "game/ui/settings/app_links.h"
#include "game/ui/settings/feed_back_panel.h"
#include "game/ui/settings/language_panel.h"
#include "game/ui/settings/pause_panel.h"

namespace pondra {

namespace {

void SetCanTap(bool value) {
    if (GameController* game = GameController::Instance.get()) game->canTap = value;
}

void SetHudBack(bool value) {
    if (GameUI* hud = GameUI::Instance.get()) hud->canBack = value;
}

std::string Capitals(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
    return text;
}

}  // namespace

void SettingPanel::Reflect(eng::TypeBuilder<SettingPanel>& t) {
    SettingsTogglePanel::Reflect(t);
    t.Field("lowObj", &SettingPanel::lowObj)
        .Field("highObj", &SettingPanel::highObj)
        .Field("version", &SettingPanel::version)
        .Field("langText", &SettingPanel::langText)
        .Field("flagPauseImg", &SettingPanel::flagPauseImg)
        .Field("supportMail", &SettingPanel::supportMail)
        .Method("SetUp", &SettingPanel::SetUp)
        .Method("ToHome", &SettingPanel::ToHome)
        .Method("LowSettings", &SettingPanel::LowSettings)
        .Method("RateNow", &SettingPanel::RateNow)
        .Method("Feedback", &SettingPanel::Feedback)
        .Method("OpenFeedbackForm", &SettingPanel::OpenFeedbackForm)
        .Method("Fanpage", &SettingPanel::Fanpage)
        .Method("Language", &SettingPanel::Language)
        .Method("RestorePurchases", &SettingPanel::RestorePurchases)
        .Method("ShowRestoreSuccess", &SettingPanel::ShowRestoreSuccess);
}

void SettingPanel::PostInit() {
    Instance = this;
    if (supportMail.empty()) supportMail = std::string(app_links::kSupportMail);
    InitToggles();
    // The quality choice lasts for one run: every start begins at the native resolution.
    PrefInfo::Store().SetInt("LowSettings", 0);
    isLowSettings = false;
    if (const auto* camera = world().GetService<eng::IMainCamera>()) {
        const eng::Vec2 size = camera->ScreenSize();
        w = static_cast<int>(size.x);
        h = static_cast<int>(size.y);
    }
    DrawQuality();
}

std::string SettingPanel::VersionCaption() const {
    return TextOf(world(), "/Settings/VersionText") + " " +
           std::string(app_links::kApplicationVersion);
}

void SettingPanel::OnLanguageChanged() {
    SettingsTogglePanel::OnLanguageChanged();
    SetLabel(version, VersionCaption());
    SetLabel(langText, Capitals(StoredLanguage()));
    if (flagPauseImg) flagPauseImg->SetSprite(FlagOf(StoredLanguage()));
}

void SettingPanel::DrawQuality() {
    if (lowObj) lowObj->SetActive(isLowSettings);
    if (highObj) highObj->SetActive(!isLowSettings);
}

void SettingPanel::SetUp() {
    Check();  // toggles, flags, version and language code
    DrawQuality();
    eng::LogInfo("Version ", app_links::kApplicationVersion);
    Home* home = Home::Instance.get();
    // A second SetUp while open keeps what the first saw under it.
    if (!isOpen()) openedOverHome_ = home && home->isActive();
    Show();
    SetCanTap(false);
    SetHudBack(false);
    if (home) home->Deactive();
    world().SetTimeScale(0.0f);
}

void SettingPanel::GiveTheGameBack() {
    world().SetTimeScale(1.0f);
    SetCanTap(true);
    // The screen put the home screen aside; closing it brings it back.
    if (openedOverHome_) {
        openedOverHome_ = false;
        if (Home* home = Home::Instance.get(); home && !home->isActive()) home->Active();
    }
}

void SettingPanel::Deactive() {
    Panel::Deactive();
    GiveTheGameBack();
    SetHudBack(true);
}

void SettingPanel::Close() {
    // Also the back key's way out, and the win screen's when a level ends under the screen
    // (which has cleared the HUD's back flag on purpose): time and taps come back, the
    // HUD's flag stays as the caller left it.
    Hide();
    GiveTheGameBack();
}

void SettingPanel::ToHome() {
    openedOverHome_ = false;  // the home screen is rebuilt below
    Close();
    sounds::Play(SFX::clickSFX, 1.0f);
    if (GameController* game = GameController::Instance.get()) game->Close();
    if (MasterControl* hub = MasterControl::Instance.get()) hub->ShowInterstitialAd(nullptr);
    if (Home* home = Home::Instance.get()) {
        home->SetUp();
        home->Show();
    }
}

void SettingPanel::LowSettings() {
    sounds::Play(SFX::clickSFX, 1.0f);
    isLowSettings = PrefInfo::Store().GetInt("LowSettings", 0) != 1;
    PrefInfo::Store().SetInt("LowSettings", isLowSettings ? 1 : 0);
    onChangedListener.Invoke();
    // The desktop window keeps its size: the engine has no display-mode switch, so the
    // resolution wanted is logged for the renderer to pick up.
    eng::LogInfo("graphics quality ", isLowSettings ? "low " : "high ", targetWidth(), "x",
                 targetHeight(), " at ", refresh, " Hz");
    DrawQuality();
}

void SettingPanel::RateNow() {
    if (MasterControl* hub = MasterControl::Instance.get()) hub->OpenURL(app_links::StorePage());
}

void SettingPanel::Feedback() {
    const std::string link = "mailto:" + supportMail + "?subject=Feedback_Pondra_Version" +
                             std::string(app_links::kApplicationVersion) + "&body=";
    if (MasterControl* hub = MasterControl::Instance.get()) hub->OpenURL(link);
    if (MessagePanel* message = MessagePanel::Instance.get())
        message->SetUp(TextOf(world(), "/FeedbackPanel/FeedbackSuccess"),
                       TextOf(world(), "/Common/MessageText"), false);
}

void SettingPanel::OpenFeedbackForm() {
    sounds::Play(SFX::clickSFX, 1.0f);
    if (FeedBackPanel* form = FeedBackPanel::Instance.get()) form->SetUp();
}

void SettingPanel::Fanpage() {
    eng::LogInfo("Open fanpage");
    MasterControl* hub = MasterControl::Instance.get();
    if (!hub) return;
    // The app's own link when the app is there and the platform lets such a link through;
    // the web page otherwise.
    const std::string appLink(app_links::kFanPageAppLink);
    if (hub->CheckAppInstallation(std::string(app_links::kFanPageAppId)) && IsOpenableUrl(appLink))
        hub->OpenURL(appLink);
    else
        hub->OpenURL(std::string(app_links::kFanPageWebLink));
}

void SettingPanel::Language() {
    sounds::Play(SFX::clickSFX, 1.0f);
    if (LanguagePanel* languages = LanguagePanel::Instance.get()) languages->SetUp(false);
}

void SettingPanel::RestorePurchases() {
    sounds::Play(SFX::clickSFX, 1.0f);
    Purchaser* purchaser = Purchaser::Instance.get();
    if (!purchaser && MasterControl::Instance) purchaser = MasterControl::Instance->purchaser.get();
    if (!purchaser) {
        eng::LogWarning("restoring purchases is not available here");
        return;
    }
    // The purchase layer grants what the store says is owned, or says there is nothing.
    purchaser->CheckRestore();
}

void SettingPanel::ShowRestoreSuccess() {
    // Real time: the settings screen holds the game's time at 0 while it is open.
    eng::Ref<SettingPanel> self = this;
    eng::Tweens(world())
        .DelayedCall(kRestoreMessageDelay,
                     [self] {
                         if (!self) return;
                         if (MessagePanel* message = MessagePanel::Instance.get())
                             message->SetUp(TextOf(self->world(), "/Message/RestoreSuccess"),
                                            TextOf(self->world(), "/Common/MessageText"), false);
                     })
        .SetRealtime();
}

}  // namespace pondra
