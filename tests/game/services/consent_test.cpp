// The consent step: a stored consent starts personalised advertising at once; otherwise
// the dialog asks (when the consent service wants it) and the answer is stored under the
// standard key before advertising starts; nothing starts while the player has not answered.
#include <gtest/gtest.h>

#include "tests/game/services/ads_test_world.h"

namespace {

using adstest::HubWorld;
using pondra::ConsentHandler;

class ConsentTest : public HubWorld {
  protected:
    void MakeDialog() {
        eng::GameObject* object = W().CreateObject("Consent Dialog");
        dialog = object->AddComponent<pondra::ConsentDialog>();
        dialog->view = W().CreateObject("View", &object->transform());
        dialog->view->SetActive(false);
    }
    pondra::ConsentDialog* dialog = nullptr;
};

TEST_F(ConsentTest, TheStoredAnswerOrThePlayersChoiceStartsAdvertising) {
    struct Case {
        const char* name;
        const char* stored;  // "" for never asked
        bool localService;
        int answer;  // -1 no dialog expected, 0 decline, 1 accept
        bool personalised;
        const char* storedAfter;
    };
    const Case cases[] = {
        {"consent stored", "1~2878.3", true, -1, true, "1~2878.3"},
        {"declined before: not asked again", "1~", true, -1, false, "1~"},
        {"never asked: accepts", "", true, 1, true, "1~2878"},
        {"never asked: declines", "", true, 0, false, "1~"},
        {"a run without a player never asks", "", false, -1, false, "NO"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        worldPtr = std::make_unique<eng::World>();
        W().SetClock(clock);
        store.DeleteAll();
        if (*c.stored) store.SetString(ConsentHandler::kConsentKey, c.stored);
        consent = c.localService ? std::shared_ptr<pondra::IConsentService>(
                                       std::make_shared<pondra::LocalConsentService>())
                                 : std::make_shared<pondra::SilentConsentService>();
        ads = std::make_shared<pondra::FakeAdProvider>();
        MakeDialog();
        BuildHub();
        Frames(3);
        if (c.answer >= 0) {
            ASSERT_TRUE(dialog->isOpen());
            EXPECT_FALSE(controller->isInit) << "no advertising before the answer";
            Frames(30);
            EXPECT_FALSE(ads->initialized);
            c.answer ? dialog->Accept() : dialog->Decline();
            Frames(3);
        }
        EXPECT_FALSE(dialog->isOpen());
        EXPECT_TRUE(controller->isInit);
        EXPECT_TRUE(ads->initialized);
        EXPECT_EQ(ads->personalised, c.personalised);
        EXPECT_EQ(store.GetString(ConsentHandler::kConsentKey, "NO"), c.storedAfter);
        consentHandler->Check();  // the win screen asks again: nothing changes
        EXPECT_FALSE(dialog->isOpen());
    }
}

}  // namespace
