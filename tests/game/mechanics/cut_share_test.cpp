// Cutting a shape into fair shares: the shares of the masses, the judgement's tolerance,
// and whole levels judged after a cut.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/render/animator.h"
#include "engine/text/text_components.h"
#include "engine/text/text_mesh.h"
#include "game/core/cut_events.h"
#include "game/mechanics/cut/cut_to_share.h"
#include "game/mechanics/cut/slice_stroke_controller.h"
#include "mechanics_scene.h"

namespace {

using pondra::CutToShare;

// Checks the share arithmetic first on plain numbers, through the static Shares and AreFair, and
// then in a scene where a stroke cuts a cake and the rule judges the pieces. There the cut
// replaces the one cake in currentPieceList with its pieces, the rule counts their shares up as
// texts, and the verdict arrives as onLose, or as a finished level together with the OnWin event.
// Since the count takes time, the level tests wait before they read a verdict.
struct SharesCase {
    std::vector<float> masses;
    std::vector<int> shares;
};

class Shares : public ::testing::TestWithParam<SharesCase> {};

// Masses 2 and 1 give 66.7 %, cut to 66, and the last takes 100 - 66 = 34, so the sum stays 100.
// No mass at all gives zeros, and an empty list gives an empty list.
TEST_P(Shares, TruncateAllButTheLastWhichTakesTheRest) {
    EXPECT_EQ(CutToShare::Shares(GetParam().masses), GetParam().shares);
}

INSTANTIATE_TEST_SUITE_P(Masses, Shares,
                         ::testing::Values(SharesCase{{0.47f, 0.53f}, {47, 53}},
                                           SharesCase{{2.0f, 1.0f}, {66, 34}},
                                           SharesCase{{1.0f, 1.0f, 1.0f}, {33, 33, 34}},
                                           SharesCase{{0.999f, 0.001f}, {99, 1}},
                                           SharesCase{{0.0f, 0.0f}, {0, 0}}, SharesCase{{}, {}}));

struct FairCase {
    std::vector<int> shares;
    int average;
    int delta;
    bool fair;
};

class Fairness : public ::testing::TestWithParam<FairCase> {};

TEST_P(Fairness, EveryShareWithinDeltaOfTheFairOne) {
    const FairCase& c = GetParam();
    // A share is fair at a distance of delta or less: around 50 with a delta of 5, 45 passes and
    // 44 does not. One share outside is enough to fail, as 30 is around 33 with a delta of 2.
    EXPECT_EQ(CutToShare::AreFair(c.shares, c.average, c.delta), c.fair);
}

INSTANTIATE_TEST_SUITE_P(Judgements, Fairness,
                         ::testing::Values(FairCase{{47, 53}, 50, 5, true},
                                           FairCase{{44, 56}, 50, 5, false},
                                           FairCase{{45, 55}, 50, 5, true},  // the edge is fair
                                           FairCase{{50, 50}, 50, 0, true},
                                           FairCase{{33, 33, 34}, 33, 1, true},
                                           FairCase{{30, 35, 35}, 33, 2, false}));

class ShareLevel : public mech_test::MechanicsScene {
  protected:
    void SetUp() override {
        eng::RegisterTextComponents();
        controller = Object("Knife", {0, 0})->AddComponent<pondra::SliceStrokeController>();
        eng::GameObject* label = Object("Share", {0, 0});
        label->AddComponent<eng::TextMesh>();
        label->SetActive(false);
        rule = Object("Rule", {0, 0})->AddComponent<CutToShare>();
        rule->strokeController = controller;
        rule->levelMap = level;
        rule->textObj = label->GetComponent<eng::TextMesh>();
        rule->totalTargetPiece = 2;
        rule->delta = 5;
        rule->onLose.AddListener([this] { ++losses; });
        winSubscription = pondra::CutEvents::OnWin.Subscribe(
            [this](const std::vector<eng::GameObject*>& pieces) { wonWith = pieces.size(); });
    }
    // OnWin is shared beyond this fixture and the callback captures this, so without the removal a
    // later win would write into a destroyed object.
    void TearDown() override { pondra::CutEvents::OnWin.Unsubscribe(winSubscription); }

    /// A 2 × 2 cake at the origin, the only piece of the level.
    eng::GameObject* Cake(std::vector<eng::Vec2> points = Rectangle(2.0f, 2.0f)) {
        eng::GameObject* cake = Shape("Cake", {0, 0}, std::move(points));
        controller->currentPieceList = {cake};
        return cake;
    }
    /// The share texts shown, sorted.
    std::vector<std::string> ShownShares() const {
        std::vector<std::string> shown;
        for (const auto& text : rule->textList)
            if (text) shown.push_back(text->text);
        // Sorted so that the comparison does not depend on which piece comes first in textList.
        std::sort(shown.begin(), shown.end());
        return shown;
    }

    pondra::SliceStrokeController* controller = nullptr;
    CutToShare* rule = nullptr;
    int losses = 0;
    size_t wonWith = 0;
    pondra::Multicast<const std::vector<eng::GameObject*>&>::Id winSubscription = 0;
};

TEST_F(ShareLevel, ACutAt47To53IsFairAndWinsOnceTheSharesHaveCountedUp) {
    Cake();
    // The left part is 0.942 wide out of 2: its 47.1 % is cut to 47 and the other part takes 53,
    // both 3 away from 50 and inside the delta of 5.
    Stroke({-0.058f, 2.0f}, {-0.058f, -2.0f});  // the left part is 47.1 % of the cake
    ASSERT_EQ(controller->currentPieceList.size(), 2u);
    EXPECT_FALSE(controller->canSlice);
    Seconds(1.0f);
    EXPECT_EQ(level->finishes, 0);  // still counting
    Seconds(0.6f);
    EXPECT_EQ(ShownShares(), (std::vector<std::string>{"47%", "53%"}));
    EXPECT_EQ(level->finishes, 1);
    EXPECT_EQ(wonWith, 2u);
    EXPECT_EQ(losses, 0);
}

TEST_F(ShareLevel, ACutAt44To56IsUnfairAndLoses) {
    Cake();
    Stroke({-0.125f, 2.0f}, {-0.125f, -2.0f});  // 43.75 % against 56.25 %
    Seconds(1.6f);
    EXPECT_EQ(losses, 1);
    EXPECT_EQ(level->finishes, 0);
    EXPECT_EQ(wonWith, 0u);
    std::vector<int> shares = rule->percentPieceList;
    std::sort(shares.begin(), shares.end());
    // The order of the pieces decides the rounding: 43.75 first gives 43 and 57, while 56.25 first
    // gives 56 and 44. Either way the shares are more than 5 from 50.
    EXPECT_TRUE(shares == (std::vector<int>{43, 57}) || shares == (std::vector<int>{44, 56}));
}

TEST_F(ShareLevel, MorePiecesThanAskedForLoseHoweverCloseTheSharesAre) {
    rule->delta = 100;  // any share would do
    // A U: one stroke through both arms leaves three pieces.
    Cake({{-1.5f, -1},
          {1.5f, -1},
          {1.5f, 1},
          {0.5f, 1},
          {0.5f, 0},
          {-0.5f, 0},
          {-0.5f, 1},
          {-1.5f, 1}});
    // The arms stand above y = 0, so a stroke at 0.5 takes off two tips and leaves the base: three
    // pieces where totalTargetPiece is 2.
    Stroke({-2.0f, 0.5f}, {2.0f, 0.5f});
    ASSERT_EQ(controller->currentPieceList.size(), 3u);
    Seconds(1.6f);
    EXPECT_EQ(losses, 1);
    EXPECT_EQ(level->finishes, 0);
}

TEST_F(ShareLevel, AStrokeThatMissesTheCakeJudgesNothing) {
    Cake();
    Stroke({3.0f, 2.0f}, {3.0f, -2.0f});
    Seconds(2.0f);
    EXPECT_TRUE(controller->canSlice);
    EXPECT_FALSE(controller->isChecking);
    EXPECT_EQ(losses + level->finishes, 0);
}

}  // namespace
