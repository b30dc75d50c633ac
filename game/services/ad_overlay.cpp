// The house advertisements on screen.
#include "game/services/ad_overlay.h"

#include <cmath>
#include <string>

#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "game/services/game_services.h"
#include "game/services/local_ad_provider.h"
#include "game/services/localization_source.h"

namespace pondra {
namespace {

/// The text of `key` with "{0}" replaced by `value`.
std::string Filled(const eng::World& world, const char* key, const std::string& value) {
    std::string text = TextOf(world, key);
    // Only the first placeholder is filled: "Close in {0}" with "3" becomes "Close in 3". Text
    // without one is returned unchanged.
    const size_t at = text.find("{0}");
    if (at != std::string::npos) text.replace(at, 3, value);
    return text;
}

void SetActive(const eng::Ref<eng::GameObject>& object, bool active) {
    // LateUpdate asks for the same state frame after frame, so the object is touched only when the
    // state differs.
    if (object && object->activeSelf() != active) object->SetActive(active);
}

}  // namespace

void AdOverlay::Reflect(eng::TypeBuilder<AdOverlay>& t) {
    t.Field("screen", &AdOverlay::screen)
        .Field("banner", &AdOverlay::banner)
        .Field("countdownText", &AdOverlay::countdownText)
        .Field("statusText", &AdOverlay::statusText)
        .Field("closeButton", &AdOverlay::closeButton)
        .Method("Close", &AdOverlay::Close);
}

LocalAdProvider* AdOverlay::Network() {
    // The cast gives null for any other provider, such as UnfilledAdProvider; Close then does
    // nothing, and the banner and screen stay hidden.
    return dynamic_cast<LocalAdProvider*>(GameServices::Of(world()).ads.get());
}

void AdOverlay::Close() {
    if (LocalAdProvider* network = Network()) network->Close();
}

// After the updates, so the picture matches what the network decided this frame.
void AdOverlay::LateUpdate() {
    LocalAdProvider* network = Network();
    std::optional<LocalAdScreen> open;
    if (network) open = network->screen();
    SetActive(banner, network && network->bannerVisible());
    // Set before the early return, so the screen is also hidden once the ad has closed.
    SetActive(screen, open.has_value());
    if (!open) return;
    // Rounds up, so 2.1 seconds shows "3" and "1" stays until the time has run out; at 0 the
    // countdown shows the tick instead.
    const std::string seconds = std::to_string(static_cast<int>(std::ceil(open->secondsLeft)));
    if (countdownText) countdownText->SetText(open->secondsLeft > 0.0 ? seconds : "✓");
    if (statusText) {
        // A rewarded video words its status by whether the reward is earned, other formats by
        // whether they can be closed.
        if (open->format == AdFormat::Rewarded)
            statusText->SetText(open->rewardEarned ? TextOf(world(), "/Ads/RewardEarned")
                                                   : Filled(world(), "/Ads/RewardIn", seconds));
        else
            statusText->SetText(open->closable ? TextOf(world(), "/Ads/ThanksForWatching")
                                               : Filled(world(), "/Ads/CloseIn", seconds));
    }
    // Follows `closable` alone, not the countdown or the reward.
    SetActive(closeButton, open->closable);
}

}  // namespace pondra
