// The heart refill clock.
#include "game/ui/hud/heart_controller.h"

#include <algorithm>
#include <cstdio>

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/world.h"
#include "game/core/game_controller.h"
#include "game/core/pref_info.h"
#include "game/ui/panel/ui_text.h"

namespace pondra {

static_assert(HeartController::kRefillSeconds == GameController::REFILLTIME * 60);

void HeartController::Reflect(eng::TypeBuilder<HeartController>& t) {
    t.Field("heartPanel", &HeartController::heartPanel)
        .Field("resultPanelFail", &HeartController::resultPanelFail);
}

std::string HeartController::CountdownText(int64_t seconds) {
    seconds = std::max<int64_t>(seconds, 0);
    const long long hours = seconds / 3600;
    const long long minutes = (seconds / 60) % 60;
    const long long rest = seconds % 60;
    char text[32] = {};
    if (hours > 0)
        std::snprintf(text, sizeof text, "%lld:%02lld:%02lld", hours, minutes, rest);
    else
        std::snprintf(text, sizeof text, "%02lld:%02lld", minutes, rest);
    return text;
}

void HeartController::Awake() {
    if (Instance && Instance.get() != this) {
        world().Destroy(&gameObject());
        return;
    }
    Instance = this;
    Resync();
}

void HeartController::OnDestroy() {
    if (Instance.get() == this) Instance = nullptr;
}

void HeartController::OnApplicationFocus(bool hasFocus) {
    if (hasFocus) Resync();
}

void HeartController::Resync() {
    const eng::DateTime now = PrefInfo::Now();
    // A start ahead of the clock (the clock was set back) stays where it is: moving it to now
    // would give every heart once the clock is put right again. Nothing comes until the clock
    // passes the interval's end, exactly when it would have come.
    const eng::DateTime start = PrefInfo::GetLastDieTime();
    span = start.seconds + kRefillSeconds - now.seconds;
    timer = 0.0f;
}

HeartPanel* HeartController::heartScreen() const {
    return heartPanel ? heartPanel.get() : HeartPanel::Instance.get();
}

ResultPanelFail* HeartController::failScreen() const {
    return resultPanelFail ? resultPanelFail.get() : ResultPanelFail::Instance.get();
}

void HeartController::ShowCountdown(const std::string& text) {
    if (HeartPanel* panel = heartScreen()) SetLabel(panel->liveText, text);
    if (ResultPanelFail* fail = failScreen()) SetLabel(fail->liveText, text);
}

void HeartController::Update() {
    const int capacity = PrefInfo::TotalExtraLife();
    // Real time: a paused game still refills, as the stored interval start does.
    const float frame = world().time().unscaledDeltaTime;
    if (isStopped() && PrefInfo::GetHeart() < capacity) {
        // A heart was spent while the clock waited with full hearts: it runs again from the
        // interval start the spender stored.
        Resync();
    }
    if (timer > 0.0f)
        timer -= frame;
    else
        Tick();
    if (PrefInfo::GetHeart() >= capacity) ShowCountdown("");
}

void HeartController::Tick() {
    timer = 1.0f;
    span -= 1;
    const int capacity = PrefInfo::TotalExtraLife();
    if (PrefInfo::GetHeart() >= capacity) {
        // Nothing to refill (hearts above the capacity from a video are kept as they are):
        // the clock waits, and starts from the stored interval start once a heart is spent
        // (Update), so an old countdown never brings a heart early.
        Stop();
        return;
    }
    if (span > 0) {
        ShowCountdown(CountdownText(span));
        return;
    }
    const int hearts = PrefInfo::GetHeart() + 1;
    eng::LogInfo("ADD HEART");
    // The heart and the start of the next interval are one refill.
    PrefInfo::Batch batch;
    PrefInfo::SetHeart(hearts);
    HeartPanel* panel = heartScreen();
    if (panel && panel->gameObject().activeInHierarchy()) panel->UpdateHeart();
    ResultPanelFail* fail = failScreen();
    if (fail && fail->gameObject().activeInHierarchy()) {
        fail->UpdateHeart(hearts);
        fail->OnAddHeart();
    }
    if (hearts < capacity) {
        // The next interval starts where this one ended, so time spent catching up after a
        // long absence is not lost.
        span += kRefillSeconds;
        PrefInfo::SetLastDieTime(PrefInfo::Now().AddSeconds(span - kRefillSeconds));
        ShowCountdown(CountdownText(span));
        return;
    }
    Stop();
}

void HeartController::Stop() {
    ShowCountdown("");
    timer = kStoppedTimer;
}

}  // namespace pondra
