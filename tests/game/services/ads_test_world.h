// A bare world holding the service hub as the main scene builds it (hub, ads controller
// with its consent handler and ad wrapper, purchaser, sound manager), over a memory store,
// a manual clock and fake outside services.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/audio/audio_source.h"
#include "engine/core/clock.h"
#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/store/memory_store.h"
#include "game/core/master_control.h"
#include "game/core/pref_info.h"
#include "game/presentation/sound_manager.h"
#include "game/services/ad_network_manager.h"
#include "game/services/analytics.h"
#include "game/services/consent.h"
#include "game/services/fake_services.h"
#include "game/services/game_services.h"
#include "game/services/master_ads_controller.h"
#include "game/services/purchaser.h"

namespace adstest {

// SetUp only binds the store, the clock and the event sink. A test first adjusts the fakes or
// swaps the consent service, then calls BuildHub, which hands over whatever the members hold at
// that moment.
class HubWorld : public ::testing::Test {
  protected:
    static constexpr float kFrame = 1.0f / 60.0f;

    void SetUp() override {
        pondra::PrefInfo::Bind(&store, clock.get());
        // PrefInfo and the world get the same clock, so moving it by hand moves stored times and
        // world time together.
        W().SetClock(clock);
        pondra::Analytics::SetSink([this](const std::string& e) { events.push_back(e); });
        network->reachable = true;
    }
    void TearDown() override {
        // The sink captures this fixture, so it must be gone before the fixture is.
        pondra::Analytics::SetSink({});
        pondra::PrefInfo::Bind(nullptr, nullptr);
    }

    /// Installs the services and wakes the hub up whole, as a scene load does.
    void BuildHub() {
        pondra::GameServices services;
        services.ads = ads;
        services.purchases = purchases;
        services.consent = consent;
        services.connectivity = network;
        pondra::GameServices::Install(W(), services);

        eng::GameObject* sound = W().CreateObject("SoundManager");
        // Held inactive while its children and manager are added, so the manager wakes with both
        // players already present. The effects player is created first, since the order of the
        // children tells the two apart.
        sound->SetActive(false);
        sfx = W().CreateObject("Sfx", &sound->transform())->AddComponent<eng::AudioSource>();
        music = W().CreateObject("Music", &sound->transform())->AddComponent<eng::AudioSource>();
        sound->AddComponent<pondra::SoundManager>();
        sound->SetActive(true);

        eng::GameObject* root = W().CreateObject("MasterControl");
        // The same approach for the hub: nothing under it wakes until the whole tree stands. The
        // sound manager is already awake by then, so the hub's components can use it from the
        // start.
        root->SetActive(false);
        hub = root->AddComponent<pondra::MasterControl>();
        eng::GameObject* adsObject = W().CreateObject("Ads", &root->transform());
        controller = adsObject->AddComponent<pondra::MasterAdsController>();
        consentHandler = adsObject->AddComponent<pondra::ConsentHandler>();
        wrapper = W().CreateObject("Ad Network", &adsObject->transform())
                      ->AddComponent<pondra::AdNetworkManager>();
        purchaser =
            W().CreateObject("Purchaser", &root->transform())->AddComponent<pondra::Purchaser>();
        root->SetActive(true);
    }

    /// The hub with advertising started and one of each advertisement loaded.
    void BuildHubWithAdsReady() {
        // Set before the hub is built, so that the first load requests, made while it starts up,
        // are already filled.
        ads->fill = true;
        BuildHub();
        Frames(3);
        // A failed ASSERT leaves only this helper, not the test that called it.
        ASSERT_TRUE(controller->isInit);
        ASSERT_TRUE(ads->IsLoaded(pondra::AdFormat::Rewarded));
    }

    void Frames(int count) {
        for (int i = 0; i < count; ++i) W().Frame(kFrame);
    }
    // The added half rounds to the nearest whole frame.
    void Seconds(float seconds) { Frames(static_cast<int>(seconds * 60.0f + 0.5f)); }
    // Looks for an exact match among all events since SetUp, however often the event occurred.
    bool Logged(const std::string& event) const {
        return std::find(events.begin(), events.end(), event) != events.end();
    }

    eng::MemoryStore store;
    std::shared_ptr<eng::ManualClock> clock =
        std::make_shared<eng::ManualClock>(eng::DateTime::FromCivil(2026, 5, 1, 12));
    std::shared_ptr<pondra::FakeAdProvider> ads = std::make_shared<pondra::FakeAdProvider>();
    std::shared_ptr<pondra::FakePurchaseStore> purchases =
        std::make_shared<pondra::FakePurchaseStore>();
    std::shared_ptr<pondra::IConsentService> consent =
        std::make_shared<pondra::SilentConsentService>();
    std::shared_ptr<pondra::FakeConnectivity> network =
        std::make_shared<pondra::FakeConnectivity>();
    std::vector<std::string> events;
    // Being held by pointer, the world can be replaced within a test while the store, the clock
    // and the fakes live on. A new world needs SetClock again, because SetUp gave the clock only
    // to the first one.
    std::unique_ptr<eng::World> worldPtr = std::make_unique<eng::World>();
    eng::World& W() { return *worldPtr; }

    // These stay null until BuildHub runs, and they point into the world it built, so they are
    // valid only as long as that world exists.
    pondra::MasterControl* hub = nullptr;
    pondra::MasterAdsController* controller = nullptr;
    pondra::ConsentHandler* consentHandler = nullptr;
    pondra::AdNetworkManager* wrapper = nullptr;
    pondra::Purchaser* purchaser = nullptr;
    eng::AudioSource* sfx = nullptr;
    eng::AudioSource* music = nullptr;
};

}  // namespace adstest
