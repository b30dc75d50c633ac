// The service hub.
#include "game/core/master_control.h"

#include <climits>

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/world.h"
#include "game/core/controller.h"
#include "game/core/pref_info.h"
#include "game/services/analytics.h"
#include "game/services/analytics_manager.h"
#include "game/services/game_services.h"
#include "game/services/localization_source.h"
#include "game/services/master_ads_controller.h"
#include "game/services/products.h"
#include "game/services/purchaser.h"
#include "game/ui/home/home.h"
#include "game/ui/panel/message_panel.h"

namespace pondra {

// Joins advertising, purchases, analytics and connectivity in one object that survives scene
// loads. Awake keeps a single instance, links the services below it and runs Init; Start then
// makes the object a root, looks for the quickest ping host and launches the first internet probe,
// which later focus gains repeat. Probes run as sequences and publish their result in isConnected
// and an optional callback. Rewarded ads answer through the stored rewardCallBack, while purchases
// are written to PrefInfo before the interface and the onPurchaseGranted listeners are told.
void MasterControl::Reflect(eng::TypeBuilder<MasterControl>& t) {
    t.Field("adsController", &MasterControl::adsController)
        .Field("purchaser", &MasterControl::purchaser)
        .Field("analyticsManager", &MasterControl::analyticsManager)
        .Field("isAnalyticsOff", &MasterControl::isAnalyticsOff)
        .Field("hosts", &MasterControl::hosts)
        .Field("webChecks", &MasterControl::webChecks)
        .Field("pleaseWaitPanel", &MasterControl::pleaseWaitPanel)
        .Method("Init", &MasterControl::Init)
        .Method("CheckInternet",
                static_cast<void (MasterControl::*)()>(&MasterControl::CheckInternet))
        .Method("OpenURL", &MasterControl::OpenURL)
        .Method("ToStore", &MasterControl::ToStore)
        .Method("ShowBanner", &MasterControl::ShowBanner)
        .Method("HideBanner", &MasterControl::HideBanner)
        .Method("HideWaitingOverlay", &MasterControl::HideWaitingOverlay)
        .Method("OnLowMemory", &MasterControl::OnLowMemory);
}

void MasterControl::Awake() {
    if (Instance && Instance.get() != this) {
        // A duplicate hub removes its own object and leaves the first one's links alone. The same
        // Instance test in Start and OnApplicationFocus keeps the duplicate from probing.
        world().Destroy(&gameObject());
        return;
    }
    Instance = this;
    // Links already set are kept; only empty ones are searched for among the children.
    if (!adsController)
        adsController = gameObject().GetComponentInChildren<MasterAdsController>(true);
    if (!purchaser) purchaser = gameObject().GetComponentInChildren<Purchaser>(true);
    if (!analyticsManager)
        analyticsManager = gameObject().GetComponentInChildren<AnalyticsManager>(true);
    if (adsController) adsController->masterControl = this;
    if (purchaser) purchaser->master = this;
    productKeys.clear();
    for (const ProductInfo& product : kProducts) productKeys.emplace_back(product.id);
    if (analyticsManager) {
        // Fetched pacing settings take effect at once.
        eng::Ref<MasterControl> self = this;
        // Set before Init starts the analytics manager, so an early result is not missed. The
        // lambda holds a Ref and tests it when called, so settings that arrive after the hub is
        // gone are dropped.
        analyticsManager->onRemoteApplied = [self] {
            if (self && self->adsController) self->adsController->LoadRule(true);
        };
    }
    // An empty replacement list also counts. If bestHost is empty as well, it stays so and
    // InternetProbe reports offline.
    if (const auto& replaced = GameServices::Of(world()).pingHosts) hosts = *replaced;
    // Gives the first probe a host to ping before BestHostProbe has measured one.
    if (bestHost.empty() && !hosts.empty()) bestHost = hosts.front();
    Init();
}

void MasterControl::Start() {
    if (Instance.get() != this) return;
    // Only a root survives a scene load, so the hub leaves the scene's tree (here rather than
    // while the scene is still waking up).
    if (transform().parent()) transform().SetParent(nullptr, true);
    world().DontDestroyOnLoad(&gameObject());
    // Focus changes before this point are ignored, so the first probe comes from Start.
    started_ = true;
    StartSequence(BestHostProbe());
    CheckInternet();
}

void MasterControl::OnApplicationFocus(bool hasFocus) {
    if (!hasFocus || !started_ || Instance.get() != this) return;
    eng::LogInfo("---------------------- FOCUS: CHECK INTERNET ");
    CheckInternet();
}

void MasterControl::Init() {
    // Init can be called by its reflected name as well as from Awake; the flag keeps the purchaser
    // and analytics from being initialised twice.
    if (isInit) return;
    isInit = true;
    if (purchaser) purchaser->Init();
    if (!isAnalyticsOff && analyticsManager) analyticsManager->Init();
}

void MasterControl::CheckInternet() {
    CheckInternet({}, false);
}

void MasterControl::CheckInternet(std::function<void(bool)> action, bool useWaitingUI) {
    StartSequence(InternetProbe(std::move(action), useWaitingUI));
}

void MasterControl::ShowWaitingOverlay() {
    eng::GameObject* overlay = pleaseWaitPanel.get();
    if (!overlay)
        if (Controller* controller = Controller::Instance.get())
            overlay = controller->pleaseWaitPanel.get();
    if (overlay) overlay->SetActive(true);
}

eng::Sequence MasterControl::BestHostProbe() {
    IConnectivity& net = *GameServices::Of(world()).connectivity;
    int pingTime = INT_MAX;
    // Hosts are pinged one after another, each for at most kRequestBudget. Unscaled time keeps the
    // limit working while the game's time scale is 0.
    for (const std::string& host : hosts) {
        std::shared_ptr<INetworkRequest> ping = net.Ping(host);
        float waited = 0.0f;
        while (!ping->isDone() && waited < kRequestBudget) {
            co_await eng::NextFrame();
            waited += world().time().unscaledDeltaTime;
        }
        // Only a strictly lower time wins: answers of 40, 25 and 25 ms leave the second host
        // chosen. A negative time counts as no answer, and when no host answers bestHost keeps its
        // earlier value.
        if (ping->isDone() && ping->pingMilliseconds() >= 0 &&
            ping->pingMilliseconds() < pingTime) {
            pingTime = ping->pingMilliseconds();
            bestHost = host;
        }
    }
    eng::LogInfo("Ping Host: ", bestHost);
}

eng::Sequence MasterControl::InternetProbe(std::function<void(bool)> action, bool useWaitingUI) {
    ++probes_;
    // Each way out below calls this once, which balances probes_ and gives the caller one answer.
    // Capturing action by reference holds across the waits because the parameter was taken by
    // value and lives in the coroutine frame.
    auto finish = [this, &action](bool connected) {
        // A success records itself too, so a network that comes back is seen again.
        isConnected = connected;
        --probes_;
        if (action) action(connected);
    };
    co_await eng::WaitRealtime(kProbeStartDelay);
    IConnectivity& net = *GameServices::Of(world()).connectivity;
    if (!net.IsNetworkReachable()) {
        finish(false);
        co_return;
    }

    bool overlayShown = false;
    // Raises the overlay at most once per probe, and only if the caller asked for it. This
    // sequence does not hide it again; that is left to HideWaitingOverlay.
    auto showOverlayOnce = [&] {
        if (useWaitingUI && !overlayShown) {
            overlayShown = true;
            ShowWaitingOverlay();
        }
    };

    if (bestHost.empty()) {
        // No resolver to ask (PONDRA_PING_HOSTS set empty): the game is offline by choice.
        finish(false);
        co_return;
    }
    std::shared_ptr<INetworkRequest> ping = net.Ping(bestHost);
    float waited = 0.0f;
    while (!ping->isDone() && waited < kRequestBudget) {
        co_await eng::NextFrame();
        waited += world().time().unscaledDeltaTime;
        // A ping answered within 0.3 s passes without the overlay flashing up.
        if (waited > 0.3f) showOverlayOnce();
    }
    // A timeout and a negative time both count as no answer, and then no web request is made.
    const bool answered = ping->isDone() && ping->pingMilliseconds() >= 0;
    eng::LogInfo("IS DONE: ", answered, " ", waited, " ", bestHost);
    if (!answered) {
        finish(false);
        co_return;
    }

    // The web requests, in order; the third waits for its request to finish whatever it takes.
    static constexpr const char* kLabels[] = {"1: ", "2 : ", "3 : ", "4 : "};
    for (int step = 0; step < 4; ++step) {
        // Steps 0, 1, 2 and 3 map to pages 0, 1, 1 and 2, so the middle page gets a second
        // request. Pages absent from webChecks are skipped, and an empty list therefore ends as
        // not connected.
        const size_t page = step == 0 ? 0 : step < 3 ? 1 : 2;
        if (page >= webChecks.size()) continue;
        std::shared_ptr<INetworkRequest> fetch = net.Fetch(webChecks[page]);
        float budget = kRequestBudget;
        const bool untilDone = step == 2;
        // More than one received byte ends the wait early; a single byte does not, yet it still
        // counts as connected once the wait is over.
        while (!fetch->isDone() && fetch->bytesReceived() <= 1 && (untilDone || budget > 0.0f)) {
            co_await eng::NextFrame();
            budget -= world().time().deltaTime;
            // Compares what is left of the budget, not the time elapsed. Step 2 counts down too,
            // so the overlay can appear there although the budget does not end that wait.
            if (budget < 4.7f) showOverlayOnce();
        }
        eng::LogInfo(kLabels[step], fetch->bytesReceived());
        if (fetch->bytesReceived() > 0) {
            finish(true);
            co_return;
        }
    }
    finish(false);
}

void MasterControl::OpenURL(const std::string& link) {
    if (!IsOpenableUrl(link)) {
        eng::LogWarning("refused to open \"", link,
                        "\": only http, https and mailto links are opened");
        return;
    }
    GameServices& services = GameServices::Of(world());
    if (!services.urlOpener || !services.urlOpener->Open(link))
        eng::LogWarning("could not open ", link);
}

bool MasterControl::CheckAppInstallation(const std::string& bundleId) {
    GameServices& services = GameServices::Of(world());
    // Without a platform query, each app is reported as not installed.
    if (!services.isAppInstalled) return false;
    try {
        return services.isAppInstalled(bundleId);
    } catch (...) {
        // Whatever the platform throws means "not installed".
        return false;
    }
}

void MasterControl::ShowRewardedAd(std::function<void(bool)> callback) {
    // Stored before the ad is requested, since the outcome comes back through OnRewardedAdEarned
    // or OnRewardedAdFailed. A new request replaces the callback of an earlier one.
    rewardCallBack = std::move(callback);
    if (adsController) {
        adsController->ShowRewardedVideo();
        return;
    }
    eng::LogWarning("no advertising controller: the reward is not granted");
    // Takes the same path as a failed ad, so the caller hears false instead of waiting.
    OnRewardedAdFailed();
}

void MasterControl::OnRewardedAdEarned() {
    if (!rewardCallBack) return;
    // Moved out and cleared before the call: a repeated reward event pays nothing, and a callback
    // that requests another ad can store a new one without losing it.
    std::function<void(bool)> callback = std::move(rewardCallBack);
    rewardCallBack = {};
    Analytics::Log("ADS_REWARDED");
    callback(true);
}

void MasterControl::OnRewardedAdFailed() {
    // The callback stays registered: a late reward for the same request still pays.
    if (rewardCallBack) {
        // Calls a copy, because the callback may itself request an ad and replace rewardCallBack
        // while it runs. Callers must accept false followed later by true.
        std::function<void(bool)> callback = rewardCallBack;
        callback(false);
    }
}

bool MasterControl::ShowInterstitialAd(Panel* panel) {
    return adsController && adsController->ShowInterstitial(panel);
}

void MasterControl::ShowBanner() {
    if (adsController) adsController->ShowBanner();
}

void MasterControl::HideBanner() {
    if (adsController) adsController->HideBanner();
}

void MasterControl::OnPurchased(const std::string& productId) {
    const int index = ProductIndex(productId);
    if (index < 0) {
        eng::LogWarning("purchase of unknown product \"", productId, "\" ignored");
        return;
    }
    // The index overload does the granting, so both entry points share one path.
    OnPurchased(index);
}

void MasterControl::OnPurchased(int item) {
    if (item < 0 || item >= static_cast<int>(kProducts.size())) {
        eng::LogWarning("purchase of unknown product ", item, " ignored");
        return;
    }
    const ProductInfo& product = kProducts[static_cast<size_t>(item)];
    // The paying-player mark and what was bought are one change.
    PrefInfo::Batch batch;
    // The batch lasts until the function returns, so the calls below, listeners included, run
    // while it is still open.
    PrefInfo::Store().SetInt("UserIAP", 1);
    if (adsController) adsController->isIAP = true;
    if (product.id == kRemoveAdsId) {
        PrefInfo::SetAd(false);
        HideBanner();
        // The home screen may be open under the purchase: its offer goes at once.
        if (Home* home = Home::Instance.get()) home->RefreshNoAds();
        ShowMessage("/Message/RemoveAdsSuccess", "/Common/MessageText");
        Analytics::Log("PURCHASE_SUCCESS_REMOVEADS");
    } else {
        PrefInfo::SetHint(product.hints);
        ShowMessage("/Message/ThankPurchase", "/Common/MessageText");
    }
    HideWaitingOverlay();
    // Listeners come last, when the preferences and the overlay already reflect the purchase. They
    // receive the product id whichever overload was called.
    onPurchaseGranted.Invoke(std::string(product.id));
}

void MasterControl::ShowMessage(const std::string& messageKey, const std::string& titleKey) {
    MessagePanel* panel = MessagePanel::Instance.get();
    // Without a message panel the text goes to the log, and the purchase still runs to its end.
    if (!panel) {
        eng::LogInfo(TextOf(world(), messageKey));
        return;
    }
    panel->SetUp(TextOf(world(), messageKey), TextOf(world(), titleKey), false);
}

void MasterControl::HideWaitingOverlay() {
    eng::GameObject* overlay = nullptr;
    if (Controller* controller = Controller::Instance.get())
        overlay = controller->pleaseWaitPanel.get();
    if (!overlay) overlay = pleaseWaitPanel.get();
    if (overlay) overlay->SetActive(false);
}

}  // namespace pondra
