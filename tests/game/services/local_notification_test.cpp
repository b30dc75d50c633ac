// Reminder notifications: fire times, texts and titles, the advertisement guard, and the
// desktop centre that keeps the series across starts.
#include <gtest/gtest.h>

#include "engine/core/clock.h"
#include "engine/core/world.h"
#include "engine/store/memory_store.h"
#include "game/core/pref_info.h"
#include "game/services/local_notification_manager.h"
#include "game/services/reporting_services.h"

namespace pondra {
namespace {
using eng::DateTime;

// Checks reminders in three layers: the rule that shifts a delay out of the night, the manager
// that lays out a series when the game is left, and the desktop centre that stores it. The manager
// tests run in a world with a recording centre and a clock fixed at 23:30, which makes fire times
// exact and puts the first reminder at night. The desktop centre needs no world: it takes its
// store and the time as arguments.
TEST(ReminderDelayTest, NightRemindersMoveToTenInTheMorning) {
    struct Case {
        int hour, minute;
        int64_t delay, expected;
    };
    // A reminder landing before 10:00 moves on by whole hours to the ten o'clock hour and keeps
    // its minutes. From 23:30, 120 minutes lead to 01:30, so 9 hours are added and the delay
    // becomes 660. From 22:00 they lead to midnight, which adds 10 hours and gives 720.
    const Case cases[] = {
        {23, 30, 120, 120 + 9 * 60},  // 01:30 → 10:30
        {23, 30, 1440, 1440},         // 23:30 next day stays
        {7, 59, 120, 120 + 1 * 60},   // 09:59 → 10:59
        {8, 0, 120, 120},             // 10:00 is already day
        {22, 0, 120, 120 + 10 * 60},  // 00:00 → 10:00
        {12, 0, 10080, 10080},
    };
    for (const auto& c : cases) {
        const DateTime now = DateTime::FromCivil(2026, 3, 1, c.hour, c.minute);
        EXPECT_EQ(ReminderDelayMinutes(now, c.delay), c.expected)
            << c.hour << ":" << c.minute << " +" << c.delay;
    }
}

class LocalNotificationTest : public ::testing::Test {
  protected:
    void SetUp() override {
        eng::Registry::Global().Register<LocalNotificationManager>();
        PrefInfo::Bind(&store, &clock);
        ReportingServices services;
        services.notifications = center;
        // The centre is installed before the manager is created and gets its first frame, so it is
        // in place for the manager's start-up work.
        ReportingServices::Install(world, services);
        auto* object = world.CreateObject("Notifications");
        manager = object->AddComponent<LocalNotificationManager>();
        world.Frame(1.0f / 60);
    }
    // The store and the clock are members of the fixture, so PrefInfo must let go of them before
    // they are destroyed.
    void TearDown() override { PrefInfo::Bind(nullptr, nullptr); }

    eng::MemoryStore store;
    eng::ManualClock clock{DateTime::FromCivil(2026, 3, 1, 23, 30)};
    std::shared_ptr<RecordingNotificationCenter> center =
        std::make_shared<RecordingNotificationCenter>();
    eng::World world;
    LocalNotificationManager* manager = nullptr;
};

TEST_F(LocalNotificationTest, LeavingTheGameLaysOutTheWholeSeries) {
    EXPECT_EQ(center->channels.size(), 1u);
    // Nine texts, one more than there are delays, so that the number of delays sets the length of
    // the series.
    manager->notiTexts = {"Come back", "A puzzle waits", "New levels", "Hint: think",
                          "Play",      "One more",       "Ready?",     "Your brain misses you",
                          "Ninth text"};
    manager->OnApplicationPause(true);
    ASSERT_EQ(center->scheduled.size(), 8u);  // one per delay, however many texts
    const DateTime now = clock.Now();
    // The first reminder would land at night and moves to 10:30, keeping the minutes of 23:30. The
    // second is a full day away, lands at 23:30 and stays.
    EXPECT_EQ(center->scheduled[0].fireTime, DateTime::FromCivil(2026, 3, 2, 10, 30));
    EXPECT_EQ(center->scheduled[1].fireTime, DateTime::FromCivil(2026, 3, 2, 23, 30));
    for (size_t i = 0; i < center->scheduled.size(); ++i) {
        const auto& n = center->scheduled[i];
        // Ids follow the position in the series. They matter to a centre that replaces a pending
        // reminder when the same id is scheduled again.
        EXPECT_EQ(n.id, static_cast<int>(i));
        // Only a lower bound, as the night rule can lengthen a delay but does not shorten it.
        EXPECT_GE(n.fireTime, now.AddMinutes(kReminderDelayMinutes[i]));
        EXPECT_TRUE(n.title == "Let's play!" || n.title == "Let's go!!") << n.title;
        // The test does not fix which text or decorations a reminder gets, so it accepts a message
        // if some pairing of decorations around some text produces it.
        bool fromTexts = false;
        for (const auto& text : manager->notiTexts) {
            for (const auto& before : LocalNotificationManager::kDecorations) {
                for (const auto& after : LocalNotificationManager::kDecorations) {
                    fromTexts = fromTexts || n.message == before + text + after;
                }
            }
        }
        EXPECT_TRUE(fromTexts) << n.message;
    }
}

TEST_F(LocalNotificationTest, OldSystemsGetTheTextsWithoutEmoji) {
    // Changed after the manager has started, so the system's version must be looked up when the
    // series is laid out.
    center->osText = "Android OS 5.1.1 / API-22";
    manager->notiTexts = {"Come back"};
    manager->SetNotification();
    // One text gives one reminder, although there are eight delays: the shorter of the two lists
    // decides.
    ASSERT_EQ(center->scheduled.size(), 1u);
    EXPECT_EQ(center->scheduled[0].message, "Come back");
}

TEST_F(LocalNotificationTest, NothingIsScheduledWithoutTextsOrDuringAnAdvertisement) {
    manager->OnApplicationPause(true);
    EXPECT_TRUE(center->scheduled.empty());
    // The first pause had no texts. With a text present, only the isAd flag can hold the second
    // one back.
    manager->notiTexts = {"Come back"};
    manager->isAd = true;
    manager->OnApplicationPause(true);
    EXPECT_TRUE(center->scheduled.empty());
    manager->OnApplicationPause(false);
    EXPECT_EQ(center->cancelAllCalls, 0);  // coming back cancels nothing unless asked to
}

TEST(DesktopNotificationCenterTest, KeepsTheSeriesAndShowsWhatFellDue) {
    eng::MemoryStore store;
    const DateTime left = DateTime::FromCivil(2026, 3, 1, 12, 0);
    {
        // The inner scope destroys this centre, so the later ones can know the series only through
        // the store.
        DesktopNotificationCenter center(store, left, false);
        center.Schedule({0, "Let's play!", "first", left.AddMinutes(120)});
        center.Schedule({1, "Let's go!!", "second", left.AddDays(1)});
        center.Schedule({2, "Let's go!!", "third", left.AddDays(3)});
        center.Schedule(
            {0, "Let's play!", "first again", left.AddMinutes(130)});  // same id replaces
        EXPECT_EQ(center.Pending().size(), 3u);
        // At 129 minutes the replaced reminder, due at 120, would already have fired. Silence here
        // and a message at 130 show that the new time counts.
        center.Poll(left.AddMinutes(129));
        EXPECT_TRUE(center.Shown().empty());
        center.Poll(left.AddMinutes(130));
        ASSERT_EQ(center.Shown().size(), 1u);
        EXPECT_EQ(center.Shown()[0].message, "first again");
    }
    // Four days later the game starts again: two reminders fell due, the latest is shown.
    DesktopNotificationCenter later(store, left.AddDays(4), false);
    // By day four the reminders of day one and day three are both due. Only the later one is
    // shown, and neither stays pending.
    ASSERT_EQ(later.Shown().size(), 1u);
    EXPECT_EQ(later.Shown()[0].message, "third");
    EXPECT_TRUE(later.Pending().empty());
    // A further start must not repeat what the previous one showed, so the removal has to reach
    // the store too.
    DesktopNotificationCenter again(store, left.AddDays(5), false);
    EXPECT_TRUE(again.Shown().empty());
}

}  // namespace
}  // namespace pondra
