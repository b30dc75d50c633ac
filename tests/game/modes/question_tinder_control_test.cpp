// The card pile of the question mode: browsing wraps round the pile from either side, the
// submit judges the card on top after the countdown, a wrong verdict lets the player go on,
// and touches while a card moves or a verdict is pending are ignored.
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "engine/physics/shape_colliders_2d.h"
#include "engine/render/animator.h"
#include "game/modes/tinder_control.h"
#include "game/services/analytics.h"
#include "question_fixture.h"

namespace {

using question_test::kLeftSide;
using question_test::kRightSide;
using question_test::kSubmitButton;
using question_test::PileLevel;

// Plays the question-mode pile through taps and simulated time, then reads back the index, drawing
// order, win count and analytics events. A test starts a level from PileLevel text, taps a side or
// the submit button, and lets enough seconds pass for slides, countdown and celebration to end.
// The waits carry the meaning: a verdict falls about 2.2 s after a submission and a win is counted
// about 2.8 s after it, so assertions sit on either side of those moments. Analytics is
// process-wide, so the fixture installs a recording sink before a test and removes it afterwards.
class TinderControlTest : public question_test::QuestionFixture {
  protected:
    void SetUp() override {
        pondra::Analytics::SetSink([this](const std::string& event) { events_.push_back(event); });
    }
    void TearDown() override {
        // The sink captures `this`, so it is removed before the fixture goes away; a later event
        // would otherwise write into a destroyed vector.
        pondra::Analytics::SetSink(nullptr);
        QuestionFixture::TearDown();
    }
    // Counts exact matches, each comparison adding 0 or 1, so other events and other levels leave
    // the total alone.
    int CheckWinEvents() const {
        int count = 0;
        for (const std::string& e : events_) count += e == "CHECKWIN_MODE_question_LEVEL_001";
        return count;
    }
    /// The card drawn over every other card of the pile.
    int VisibleCard(int cards) {
        // -1 means no card yet; testing it first keeps "Card-1" from being looked up. The strict
        // comparison leaves a tie with the lower index, and an empty pile returns -1. After one
        // browse of four cards the orders are 0, 3, 2, 1, so the result is 1.
        int best = -1;
        for (int i = 0; i < cards; ++i)
            if (best < 0 || OrderOf("Pile/Card" + std::to_string(i)) >
                                OrderOf("Pile/Card" + std::to_string(best)))
                best = i;
        return best;
    }

    std::vector<std::string> events_;
};

struct BrowseCase {
    const char* name;
    std::vector<eng::Vec2> touches;
    // Index expected once all touches have settled; either side advances it by one.
    int cardOnTop;
};

// Makes a failing case print its name; GoogleTest finds this overload through the argument's
// namespace.
void PrintTo(const BrowseCase& c, std::ostream* os) {
    *os << c.name;
}

class TinderBrowse : public TinderControlTest, public ::testing::WithParamInterface<BrowseCase> {};

TEST_P(TinderBrowse, EachTouchSendsTheTopCardUnderThePileAndTheIndexWraps) {
    const BrowseCase& c = GetParam();
    Start(PileLevel(4, 2));
    // Browse waits for the card to settle, so no touch is dropped. With four cards, five touches
    // give 5 mod 4 = 1: four touches lower the orders to 0, -1, -2, -3, the fifth takes card 0 to
    // -4, and card 1 at -1 is on top.
    for (eng::Vec2 side : c.touches) Browse(side);
    EXPECT_EQ(pile()->currentIdCard, c.cardOnTop);
    EXPECT_EQ(VisibleCard(4), c.cardOnTop) << "the drawing order follows the index";
    EXPECT_TRUE(pile()->canSwipe);
    EXPECT_FALSE(pile()->isSwipe);
}

INSTANTIATE_TEST_SUITE_P(
    Pile, TinderBrowse,
    ::testing::Values(BrowseCase{"Untouched", {}, 0},
                      BrowseCase{"TwoRight", {kRightSide, kRightSide}, 2},
                      BrowseCase{"TwoLeft", {kLeftSide, kLeftSide}, 2},
                      BrowseCase{"MixedSides", {kLeftSide, kRightSide, kLeftSide}, 3},
                      BrowseCase{"FiveRightWrapsToCardOne",
                                 {kRightSide, kRightSide, kRightSide, kRightSide, kRightSide},
                                 1}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(TinderControlTest, TheCardSlidesToTheSideOfTheTouchAndComesBackUnderThePile) {
    Start(PileLevel(4, 2));
    eng::GameObject* card = Live("Pile/Card0");
    Tap(kLeftSide);
    Seconds(0.15f);
    EXPECT_LT(card->transform().localPosition().x, -2.0f);
    // The order drops from 4 to 4 - 4 = 0 only after this point, so the card doesn't vanish behind
    // the others while sliding out.
    EXPECT_EQ(OrderOf("Pile/Card0"), 4) << "still on top while it is away";
    Seconds(0.2f);
    EXPECT_FLOAT_EQ(card->transform().localPosition().x, 0.0f);
    EXPECT_EQ(OrderOf("Pile/Card0"), 0) << "lowered by the number of cards";
    EXPECT_EQ(OrderOf("Pile/Card0/Label"), 0) << "what is printed on the card goes with it";

    Tap(kRightSide);
    Seconds(0.15f);
    EXPECT_GT(Live("Pile/Card1")->transform().localPosition().x, 2.0f);
}

TEST_F(TinderControlTest, TouchesWhileACardMovesAreIgnored) {
    Start(PileLevel(4, 2));
    Tap(kRightSide);
    Tap(kRightSide);  // two frames later: the first card is still away
    // Long enough for a second slide to finish, so an accepted second tap would show up as index
    // 2.
    Seconds(0.5f);
    EXPECT_EQ(pile()->currentIdCard, 1);
}

TEST_F(TinderControlTest, BrowsingToTheRightCardAndSubmittingWinsAfterTheCountdown) {
    Start(PileLevel(4, 2));
    Browse(kLeftSide);
    Browse(kRightSide);
    Tap(kSubmitButton);
    // Checked straight after the tap, because this state lasts 0.2 s and then returns to Idle.
    EXPECT_EQ(LiveComponent<eng::Animator>("Submit")->currentStateName(), "SubmitButton");
    EXPECT_FALSE(LiveComponent<eng::BoxCollider2D>("Submit")->enabled());
    Seconds(1.0f);
    // About 0.8 s of the 2 s countdown has passed, so a steady fill would be near 0.4.
    EXPECT_GT(LiveComponent<eng::SpriteRenderer>("Countdown/Ring")->fillAmount, 0.3f);
    EXPECT_FLOAT_EQ(Live("Countdown")->transform().localScale().x, 1.0f);
    // 0.2 s, the 2 s countdown and 0.6 s of celebration.
    Seconds(1.6f);
    // At 2.6 s the celebration is still running; the win comes at about 2.8 s, inside the next
    // wait.
    EXPECT_EQ(game().winCount, 0);
    Seconds(0.4f);
    EXPECT_EQ(game().winCount, 1);
    EXPECT_FLOAT_EQ(LiveComponent<eng::SpriteRenderer>("Countdown/Ring")->fillAmount, 0.0f);
    EXPECT_FLOAT_EQ(Live("Submit")->transform().localScale().x, 0.0f);
    EXPECT_FALSE(LiveComponent<eng::Animator>("Submit")->enabled());
    EXPECT_EQ(CheckWinEvents(), 1);
}

TEST_F(TinderControlTest, SubmittingTheStartingCardWinsWithoutBrowsing) {
    Start(PileLevel(3, 0));
    Tap(kSubmitButton);
    Seconds(3.0f);
    EXPECT_EQ(game().winCount, 1);
}

TEST_F(TinderControlTest, AWrongCardShowsTheMarkCostsNothingAndLetsThePlayerGoOn) {
    Start(PileLevel(4, 1));
    pondra::PrefInfo::SetHeart(3);
    const int clones = map()->t;
    Tap(kSubmitButton);
    // Lands between the verdict at about 2.2 s and the unlocking half a second later, at about 2.7
    // s; the next wait passes that second moment.
    Seconds(2.4f);
    EXPECT_TRUE(Live("Wrong")->activeSelf());
    EXPECT_FALSE(pile()->canSwipe) << "browsing waits half a second after the mark";
    EXPECT_FALSE(LiveComponent<eng::BoxCollider2D>("Submit")->enabled());
    Seconds(0.5f);
    EXPECT_TRUE(pile()->canSwipe);
    EXPECT_TRUE(LiveComponent<eng::BoxCollider2D>("Submit")->enabled());
    EXPECT_EQ(game().winCount, 0);
    EXPECT_EQ(map()->t, clones) << "no replay";
    EXPECT_FALSE(map()->isFinished);
    EXPECT_EQ(pondra::PrefInfo::GetHeart(), 3);

    // Card 1 is the right one, so this single browse sets up a winning second submission.
    Browse(kRightSide);
    EXPECT_FALSE(Live("Wrong")->activeSelf()) << "the mark goes with the judged card";
    Tap(kSubmitButton);
    Seconds(3.0f);
    EXPECT_EQ(game().winCount, 1);
    EXPECT_EQ(CheckWinEvents(), 2) << "one event per submission, right or wrong";
}

TEST_F(TinderControlTest, TouchesDuringTheCountdownAreIgnored) {
    // Card 1 is right and card 0 is on top, so a browse accepted during the countdown could turn
    // the verdict into a win.
    Start(PileLevel(4, 1));
    Tap(kSubmitButton);
    Seconds(0.5f);
    Browse(kRightSide);
    Tap(kSubmitButton);
    Seconds(2.5f);
    EXPECT_EQ(pile()->currentIdCard, 0);
    EXPECT_EQ(CheckWinEvents(), 1);
    EXPECT_EQ(game().winCount, 0);
}

TEST_F(TinderControlTest, ASubmitWhileACardIsMovingIsIgnored) {
    Start(PileLevel(4, 0));
    Tap(kRightSide);
    // Called directly, so the refusal has to come from the pile itself and not from the button.
    pile()->OnSubmit();
    Seconds(3.5f);
    EXPECT_EQ(CheckWinEvents(), 0);
    EXPECT_EQ(game().winCount, 0);
    EXPECT_EQ(pile()->currentIdCard, 1);
}

TEST_F(TinderControlTest, NothingMovesWhileTheInputGateIsClosed) {
    // Card 0 is already right, so a submission that slipped past the closed gate would count a
    // win.
    Start(PileLevel(4, 0));
    game().canTap = false;
    Browse(kRightSide);
    Tap(kSubmitButton);
    Seconds(3.0f);
    EXPECT_EQ(pile()->currentIdCard, 0);
    EXPECT_EQ(game().winCount, 0);
    EXPECT_EQ(CheckWinEvents(), 0);
}

TEST_F(TinderControlTest, ALevelScriptDisabledMidCountdownNeverFinishes) {
    Start(PileLevel(3, 0));
    Tap(kSubmitButton);
    Seconds(1.0f);
    pile()->SetEnabled(false);
    // Runs well past 2.8 s, when this correct card would otherwise have won.
    Seconds(3.0f);
    EXPECT_EQ(game().winCount, 0);
    EXPECT_FALSE(map()->isFinished);
}

TEST_F(TinderControlTest, EachCardTakesItsAnswerPictureWhenTheLevelStarts) {
    // The extra text starts with a comma because PileLevel appends it straight after its last
    // field. The cards are built as rectangles, so finding an emoji and a circle proves that both
    // pictures were replaced.
    Start(PileLevel(2, 0, R"(, "spriteList": ["emoji:🐈", {"shape": "circle", "size": [1, 1]}])"));
    const eng::Sprite& first = *LiveComponent<eng::SpriteRenderer>("Pile/Card0")->sprite;
    const eng::Sprite& second = *LiveComponent<eng::SpriteRenderer>("Pile/Card1")->sprite;
    EXPECT_EQ(first.source(), eng::SpriteSource::Emoji);
    EXPECT_EQ(first.name(), "🐈");
    EXPECT_EQ(second.source(), eng::SpriteSource::Shape);
    EXPECT_NE(second.name().find("circle"), std::string::npos);
}

}  // namespace
