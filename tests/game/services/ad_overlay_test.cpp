// The house advertisement on screen follows the desktop network: the full-screen view
// while one is open, its close button only once the countdown allows it, the banner strip.
#include "game/services/ad_overlay.h"

#include <gtest/gtest.h>

#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/ui/text.h"
#include "game/services/game_services.h"
#include "game/services/local_ad_provider.h"

namespace {

// Drives a real LocalAdProvider with short times. The test and the installed services share it, so
// the test can load and show advertisements directly and then look at what the overlay makes of
// them.
class AdOverlayTest : public ::testing::Test {
  protected:
    void SetUp() override {
        pondra::GameServices services;
        services.ads = network;
        // Installed before the overlay is created, so the network is there whenever the overlay
        // looks for it.
        pondra::GameServices::Install(world, services);
        eng::GameObject* root = world.CreateObject("Ad Overlay");
        overlay = root->AddComponent<pondra::AdOverlay>();
        overlay->screen = world.CreateObject("Screen", &root->transform());
        overlay->banner = world.CreateObject("Banner", &root->transform());
        // The button and the status text are children of the screen and disappear with it, while
        // the banner is its sibling and can show without it.
        overlay->closeButton = world.CreateObject("Close", &overlay->screen->transform());
        overlay->statusText =
            world.CreateObject("Status", &overlay->screen->transform())->AddComponent<eng::Text>();
        network->Initialize(false, {});
        Frames(1);
    }
    // The poll follows the world's frame, so what it changes can reach the overlay in the next
    // frame at the earliest.
    void Frames(int count) {
        for (int i = 0; i < count; ++i) {
            world.Frame(1.0f / 60.0f);
            network->Poll(world.time().unscaledTime);  // the ad wrapper's poll
        }
    }
    // Adding a half rounds to the nearest frame, so 0.3 s gives 18 frames even if the product
    // falls just below 18.
    void Seconds(float s) { Frames(static_cast<int>(s * 60.0f + 0.5f)); }

    std::shared_ptr<pondra::LocalAdProvider> network = std::make_shared<pondra::LocalAdProvider>(
        pondra::LocalAdSettings{.loadDelay = 0.1, .interstitialSeconds = 5.0});
    eng::World world;
    pondra::AdOverlay* overlay = nullptr;
};

TEST_F(AdOverlayTest, TheViewFollowsTheOpenAdvertisementAndItsCountdown) {
    EXPECT_FALSE(overlay->screen->activeSelf());
    EXPECT_FALSE(overlay->banner->activeSelf());
    network->Load(pondra::AdFormat::Interstitial);
    network->Load(pondra::AdFormat::Banner);
    // 0.3 s covers the 0.1 s load delay of both formats.
    Seconds(0.3f);
    ASSERT_TRUE(network->Show(pondra::AdFormat::Interstitial));
    ASSERT_TRUE(network->Show(pondra::AdFormat::Banner));
    Frames(2);
    EXPECT_TRUE(overlay->screen->activeSelf());
    EXPECT_TRUE(overlay->banner->activeSelf());
    EXPECT_FALSE(overlay->closeButton->activeSelf());
    EXPECT_EQ(overlay->statusText->text, "/Ads/CloseIn") << "no table here: the key shows";

    overlay->Close();  // a press that cannot happen yet changes nothing
    // Together with the two frames above this passes the five-second countdown. The view stays
    // open afterwards: the end of the countdown only brings up the button, and closing takes the
    // press that follows.
    Seconds(5.0f);
    EXPECT_TRUE(overlay->screen->activeSelf());
    EXPECT_TRUE(overlay->closeButton->activeSelf());
    overlay->Close();
    Frames(2);
    EXPECT_FALSE(overlay->screen->activeSelf());
    // Closing the full-screen view does not touch the banner, which has its own call.
    network->HideBanner();
    Frames(1);
    EXPECT_FALSE(overlay->banner->activeSelf());
}

}  // namespace
