// Counting and countdowns: the counter, the liquid counter's bar and win, the ticking
// countdown, and the timers levels start.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/audio/audio_source.h"
#include "engine/fluid/fluid_components.h"
#include "engine/fluid/fluid_spawner.h"
#include "engine/render/sprite_renderer.h"
#include "engine/text/text_components.h"
#include "engine/text/text_mesh.h"
#include "game/core/screen_state.h"
#include "game/mechanics/count/count_down_obj.h"
#include "game/mechanics/count/countdown_timer.h"
#include "game/mechanics/count/counter_action.h"
#include "game/mechanics/count/counting_controller.h"
#include "game/mechanics/count/counting_to_action.h"
#include "mechanics_scene.h"

namespace {

using pondra::CountingController;

// Base of the scene tests here, with helpers for the labels and rings that counters and timers
// draw on.
class CountLevel : public mech_test::MechanicsScene {
  protected:
    CountLevel() {
        // The registration is done in the constructor because the derived fixtures override SetUp
        // without calling a base version. It is therefore in place before any of them creates an
        // object.
        eng::RegisterTextComponents();
        eng::RegisterFluidComponents();
    }
    eng::TextMesh* Label(const std::string& name) {
        return Object(name, {0, 4})->AddComponent<eng::TextMesh>();
    }
    eng::SpriteRenderer* Ring(const std::string& name) {
        auto* ring = Object(name, {0, 0})->AddComponent<eng::SpriteRenderer>();
        // A ring starts empty, so a ring found full or half full later must have been filled by
        // the timer under test.
        ring->SetFillAmount(0.0f);
        return ring;
    }
};

TEST_F(CountLevel, TheCounterShowsItsProgressAndFiresFromTheTargetOn) {
    auto* counter = Object("Counter", {0, 0})->AddComponent<pondra::CounterAction>();
    counter->numberOfCount = 3;
    counter->tmp = Label("Shown");
    int fired = 0;
    counter->action.AddListener([&fired] { ++fired; });
    // Each step holds the text shown and the total of calls so far. With a target of 3, the third
    // call fires the action and the fourth fires it again, since the count is neither capped nor
    // reset.
    const std::vector<std::pair<std::string, int>> steps{
        {"1/3", 0}, {"2/3", 0}, {"3/3", 1}, {"4/3", 2}};
    for (const auto& [shown, firedSoFar] : steps) {
        counter->Increase();
        EXPECT_EQ(counter->tmp->text, shown);
        EXPECT_EQ(fired, firedSoFar);
    }
}

struct BarCase {
    int count;
    bool reverse;
    float fill;
};

// BarFill is called without an object, so these cases need no world.
class LiquidBar : public ::testing::TestWithParam<BarCase> {};

TEST_P(LiquidBar, FillsFromATenthOrEmptiesToNothingOfFifty) {
    EXPECT_FLOAT_EQ(CountingController::BarFill(GetParam().count, 50, GetParam().reverse),
                    GetParam().fill);
}

// Filling gives count / 50, held between 0.1 and 1: 3 would be 0.06 but shows 0.1, and 70 shows 1.
// Emptying gives 1 - count / 50 without that lower limit: 47 shows 0.06. The last sliver is
// dropped, so 49 shows 0 and not 0.02.
INSTANTIATE_TEST_SUITE_P(Counts, LiquidBar,
                         ::testing::Values(BarCase{0, false, 0.1f}, BarCase{3, false, 0.1f},
                                           BarCase{25, false, 0.5f}, BarCase{50, false, 1.0f},
                                           BarCase{70, false, 1.0f}, BarCase{0, true, 1.0f},
                                           BarCase{25, true, 0.5f}, BarCase{47, true, 0.06f},
                                           BarCase{49, true, 0.0f}, BarCase{50, true, 0.0f}));

class GlassLevel : public CountLevel {
  protected:
    void SetUp() override {
        // A glass of three walls, its inside a trigger that counts the water poured in.
        Box("Glass Bottom", {0.0f, -3.0f}, {2.2f, 0.2f});
        Box("Glass Left", {-1.0f, -1.9f}, {0.2f, 2.4f});
        Box("Glass Right", {1.0f, -1.9f}, {0.2f, 2.4f});
        // The trigger is 1.8 wide, which is the gap between the inner faces of the walls at x =
        // -0.9 and 0.9. Its top at y = -1.1 lies below the rim at -0.7, so water counts only once
        // it is well inside.
        eng::GameObject* inside = Box("Inside", {0.0f, -2.0f}, {1.8f, 1.8f});
        // Box makes a solid collider. Left like that, it would hold the water out instead of
        // counting it.
        inside->GetComponent<eng::BoxCollider2D>()->SetIsTrigger(true);
        glass = inside->AddComponent<CountingController>();
        glass->map = level;
        glass->countToWin = 50;
        // The two delays follow each other, so the level finishes 1.0 + 0.5 = 1.5 s after the
        // glass is full.
        glass->timeDelayWin = 1.0f;
        glass->timeDelayFinish = 0.5f;
        bar = Object("Bar", {0.0f, 4.0f});
        glass->trans = bar;
        lid = Object("Lid", {0.0f, 0.0f});
        glass->o = lid;

        eng::GameObject* tap = Object("Tap", {0.0f, 1.0f});
        water = tap->AddComponent<eng::FluidSpawner>();
        // One droplet every 0.04 s makes 25 a second, so 50 take about two seconds. The limit of
        // 200 leaves plenty for those that miss the glass.
        water->dropInterval = 0.04f;
        water->dropVelocity = {0.0f, -2.0f};
        water->maxCount = 200;
    }
    /// Pours until `count` droplets have been counted (or ten seconds went by).
    void PourUntil(int count) {
        water->StartDrop();
        // The count is looked at after every frame. If time runs out the loop just ends, so
        // callers have to check the count they needed. The water keeps running afterwards, and a
        // later call goes on from the count reached.
        for (int i = 0; i < 600 && glass->count < count; ++i) Frame();
    }

    CountingController* glass = nullptr;
    eng::GameObject* bar = nullptr;
    eng::GameObject* lid = nullptr;
    eng::FluidSpawner* water = nullptr;
};

TEST_F(GlassLevel, PouredWaterFillsTheBarAndTheFullGlassWinsAfterBothDelays) {
    PourUntil(3);
    ASSERT_EQ(glass->count, 3);
    EXPECT_FLOAT_EQ(bar->transform().localScale().x, 0.1f);
    PourUntil(25);
    ASSERT_EQ(glass->count, 25);
    EXPECT_FLOAT_EQ(bar->transform().localScale().x, 0.5f);
    int wins = 0;
    glass->onWin.AddListener([&wins] { ++wins; });
    PourUntil(50);
    ASSERT_EQ(glass->count, 50);
    // The time is taken right after the frame that reached 50, as the start from which both delays
    // are measured.
    double full = world.time().time;
    water->StopDrop();
    EXPECT_TRUE(glass->isEnd);
    // onWin fires as soon as the glass is full, while the level itself finishes only after the
    // delays.
    EXPECT_EQ(wins, 1);
    EXPECT_FLOAT_EQ(bar->transform().localScale().x, 1.0f);
    Seconds(2.0f);
    EXPECT_EQ(level->finishes, 1);
    EXPECT_NEAR(level->finishedAt - full, 1.5, 0.05);
    // The lid given as `o` has been shrunk to nothing by the time the level has finished.
    EXPECT_EQ(lid->transform().localScale().x, 0.0f);
    EXPECT_EQ(wins, 1);  // later droplets count but do not win again
}

TEST_F(GlassLevel, CountedDropletsCanGoBackToTheirPoolOrStayWithTheGlass) {
    glass->isRemove = true;
    PourUntil(10);
    water->StopDrop();
    Frame();
    // With isRemove set, counted droplets return to the spawner's idle ones, where they can be
    // used again.
    EXPECT_GE(water->idleCount(), 10);

    // The mode is changed on the same glass, so the count runs on from 10. Only the five entries
    // up to 15 can move droplets to the holder.
    glass->isRemove = false;
    glass->setPar = true;
    eng::GameObject* holder = Object("Glass", {0.0f, -2.0f});
    glass->countPar = holder;
    PourUntil(15);
    // Five entries: a droplet that splashes out and back in counts twice but moves once.
    int held = holder->transform().childCount();
    EXPECT_GE(held, 3);
    EXPECT_LE(held, 5);
    for (eng::Transform* child : holder->transform().children())
        EXPECT_EQ(child->gameObject().tag(), "Metaball_liquid");
}

class CountdownScreen : public CountLevel {
  protected:
    /// A five-second countdown on an inactive object, ticking the "appear" clip.
    void SetUp() override {
        InstallSounds({});
        screen = Object("Countdown", {0, 0});
        // The countdown begins when its screen is shown. Keeping it inactive lets a test set the
        // label, the ring and the hearts first.
        screen->SetActive(false);
        auto* tick = screen->AddComponent<eng::AudioSource>();
        // Without this the source could play once by itself on waking, and the tests count plays
        // to count ticks.
        tick->SetPlayOnAwake(false);
        countdown = screen->AddComponent<pondra::CountdownTimer>();
        countdown->audioSource = tick;
        countdown->ticktok = "appear";
        countdown->timeCountdown = 5.0f;
        decline = Object("No Thanks", {0, -3});
        countdown->noTksBtn = decline;
    }

    eng::GameObject* screen = nullptr;
    pondra::CountdownTimer* countdown = nullptr;
    eng::GameObject* decline = nullptr;
};

TEST_F(CountdownScreen, ShowsEachSecondTicksOnceASecondAndThenOffersToDecline) {
    eng::TextMesh* label = Label("Seconds");
    countdown->timerText = &label->gameObject();
    eng::SpriteRenderer* ring = Ring("Ring");
    countdown->countdownImg = &ring->gameObject();
    // The decline button is offered only to a player with hearts left, so this test needs some.
    // The next test sets 0 and expects it to stay hidden.
    pondra::PrefInfo::SetHeart(2);

    screen->SetActive(true);
    EXPECT_FALSE(decline->activeSelf());
    std::vector<std::string> shown;
    for (int second = 0; second < 5; ++second) {
        // The label is read in the middle of each second, away from the moment it changes. After
        // 0.5 s there are 4.5 s left, which shows as 4, and after 4.5 s the label shows 0.
        Seconds(0.5f);
        shown.push_back(label->text);
        Seconds(0.5f);
    }
    EXPECT_EQ(shown, (std::vector<std::string>{"4", "3", "2", "1", "0"}));
    Seconds(0.2f);
    EXPECT_EQ(Plays("appear"), 5);
    EXPECT_FLOAT_EQ(ring->GetFillAmount(), 0.0f);
    EXPECT_TRUE(decline->activeSelf());
    // Two more seconds show that the ticking ended with the countdown.
    Seconds(2.0f);
    EXPECT_EQ(Plays("appear"), 5);
}

TEST_F(CountdownScreen, StopsTickingWhenTheWinScreenClosesAndHidesDeclineWithoutHearts) {
    pondra::PrefInfo::SetHeart(0);
    screen->SetActive(true);
    Seconds(1.5f);
    EXPECT_EQ(Plays("appear"), 2);
    pondra::WinScreenClosed().Invoke();
    // Together with the 1.5 s before, this goes past the full five seconds, so any tick or button
    // still on its way would have shown up.
    Seconds(4.0f);
    EXPECT_EQ(Plays("appear"), 2);
    EXPECT_FALSE(decline->activeSelf());
}

TEST_F(CountLevel, ATimerRunsItsActionAfterItsTimeAndAStartAgainRestartsIt) {
    auto* timer = Object("Timer", {0, 0})->AddComponent<pondra::CountingToAction>();
    timer->timeCount = 5.0f;
    int fired = 0;
    timer->action.AddListener([&fired] { ++fired; });
    timer->Count();
    Seconds(3.0f);
    // The first start would have fired at 5 s. Starting again at 3 s moves that to 8 s, so nothing
    // may happen by 7.9 s and the action must have run by 8.1 s.
    timer->Count();
    Seconds(4.9f);
    EXPECT_EQ(fired, 0);
    Seconds(0.2f);
    EXPECT_EQ(fired, 1);
    // Six seconds is longer than a full run, so a timer that repeated itself would be caught.
    Seconds(6.0f);
    EXPECT_EQ(fired, 1);
}

TEST_F(CountLevel, TheRingTimerEmptiesWithTheTimerSoundThenActsAndHides) {
    InstallSounds({{pondra::SFX::timer, "timer"}});
    auto* timer = Object("Timer", {0, 0})->AddComponent<pondra::CountingToAction>();
    timer->timeCount = 2.0f;
    eng::SpriteRenderer* ring = Ring("Ring");
    timer->countingImg = &ring->gameObject();
    int fired = 0;
    timer->action.AddListener([&fired] { ++fired; });
    timer->CountImg();
    EXPECT_EQ(Plays("timer"), 1);
    // Half of the two seconds is gone, so the ring is half full. It was made empty, so CountImg
    // must have filled it first.
    Seconds(1.0f);
    EXPECT_NEAR(ring->GetFillAmount(), 0.5f, 0.02f);
    Seconds(1.1f);
    EXPECT_EQ(ring->GetFillAmount(), 0.0f);
    EXPECT_EQ(fired, 1);
    EXPECT_FALSE(timer->gameObject().activeSelf());
}

TEST_F(CountLevel, TheTimersWinOnlyAnUnfinishedLevelAndAStoppedWaitNeverActs) {
    auto* timer = Object("Timer", {0, 0})->AddComponent<pondra::CountingToAction>();
    int wins = 0;
    timer->onWin.AddListener([&wins] { ++wins; });
    timer->OnFinish();
    // The first call has already finished the level, so this one must neither finish it again nor
    // call onWin.
    timer->OnFinish();
    EXPECT_EQ(level->finishes, 1);
    EXPECT_EQ(wins, 1);

    auto* wait = Object("Wait", {0, 0})->AddComponent<pondra::CountingToActionNew>();
    int acted = 0;
    wait->action.AddListener([&acted] { ++acted; });
    wait->CountDown();
    Seconds(1.0f);
    wait->StopCount();
    // Stopped at 1 s, the wait would have ended within these two seconds if it were still running.
    // The new start below acts within 2.1 s.
    Seconds(2.0f);
    EXPECT_EQ(acted, 0);
    wait->CountDown();
    Seconds(2.1f);
    EXPECT_EQ(acted, 1);
}

TEST_F(CountLevel, TheEmptyingRingIsFullUntilStartedThenActsAndHides) {
    eng::SpriteRenderer* ring = Ring("Ring");
    auto* clock = Object("Clock", {0, 0})->AddComponent<pondra::CountDownObj>();
    clock->countingImg = &ring->gameObject();
    clock->time = 2.0f;
    int fired = 0;
    clock->action.AddListener([&fired] { ++fired; });
    // Nothing may run before DoCount. The ring was made empty, so the clock itself has filled it,
    // and it must still be full after half a second.
    Seconds(0.5f);
    EXPECT_FLOAT_EQ(ring->GetFillAmount(), 1.0f);
    clock->DoCount();
    Seconds(1.0f);
    EXPECT_NEAR(ring->GetFillAmount(), 0.5f, 0.02f);
    Seconds(1.1f);
    EXPECT_EQ(fired, 1);
    EXPECT_FALSE(clock->gameObject().activeSelf());
}

}  // namespace
