// The coin counter.
#include "game/ui/shop/coin_panel.h"

#include <cmath>
#include <numbers>
#include <string>

#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "game/core/pref_info.h"

namespace pondra {

void CoinPanel::Reflect(eng::TypeBuilder<CoinPanel>& t) {
    t.Field("coinText", &CoinPanel::coinText)
        .Field("coinTransform", &CoinPanel::coinTransform)
        .Field("isGem", &CoinPanel::isGem)
        .Method("Show", &CoinPanel::Show);
}

int CoinPanel::Current() const {
    // The store is the truth the coin manager writes through to, so every counter agrees
    // with it on the frame it changes, whoever changed it.
    return isGem ? PrefInfo::GetGem() : PrefInfo::GetCoin();
}

eng::GameObject& CoinPanel::target() {
    return coinTransform ? *coinTransform : gameObject();
}

void CoinPanel::SetScale(float scale) {
    target().transform().SetLocalScale({scale, scale, 1.0f});
}

void CoinPanel::Show(int value) {
    if (value == shown_) return;
    // The first number a counter shows is no news; later changes are.
    if (shown_ >= 0 && gameObject().activeInHierarchy()) hopFor_ = 0.0f;
    shown_ = value;
    if (coinText) coinText->SetText(std::to_string(value));
}

void CoinPanel::OnEnable() {
    // A counter coming back on screen shows the count as it is, without a hop.
    shown_ = Current();
    if (coinText) coinText->SetText(std::to_string(shown_));
    hopFor_ = -1.0f;
    SetScale(1.0f);
}

void CoinPanel::OnDisable() {
    hopFor_ = -1.0f;
    SetScale(1.0f);
}

void CoinPanel::LateUpdate() {
    Show(Current());
    if (hopFor_ < 0.0f) return;
    // Real time: the counter also moves while a paused game holds game time.
    hopFor_ += world().time().unscaledDeltaTime;
    if (hopFor_ >= kHopSeconds) {
        hopFor_ = -1.0f;
        SetScale(1.0f);
        return;
    }
    SetScale(1.0f + kHopScale * std::sin(std::numbers::pi_v<float> * hopFor_ / kHopSeconds));
}

}  // namespace pondra
