// Connect the pairs: sliding and tapping links, re-linking, and the verdicts with their
// colours and the wrong-set event.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/render/line_renderer.h"
#include "engine/render/sprite_renderer.h"
#include "game/core/game_controller.h"
#include "game/mechanics/connect/connect_controller.h"
#include "game/mechanics/connect/connect_point.h"
#include "game/services/analytics.h"
#include "tap_fixture.h"

namespace {

using eng::Vec2;
using tap_test::TapWorld;

// Three points on each side, facing each other in rows at y = 2, 0 and -2. Analytics events are
// collected in `events`, so a test can check what a verdict logs as well as what it shows.
class ConnectPairsTest : public TapWorld {
  protected:
    void SetUp() override {
        auto* game = world.CreateObject("Game")->AddComponent<pondra::GameController>();
        // Level 12 and the mode end up in the event name that the wrong-set test expects, where
        // the level is padded to three digits: 012.
        game->canTap = true;
        game->currentLevel = 12;
        game->currentMode = pondra::GameMode::VizirIrav;
        // The sink holds a pointer to this fixture, which is why TearDown replaces it with an
        // empty one. Otherwise a later event would call into a destroyed test.
        pondra::Analytics::SetSink([this](const std::string& e) { events.push_back(e); });

        controller = Object("Connect", {0, 0})->AddComponent<pondra::ConnectController>();
        controller->map = level;
        // This is the number of points, not of pairs: three on each side.
        controller->number = 6;
        // Left keys 1, 2, 3 top to bottom; right keys 2, 1, 5: the bottom pair cannot be right.
        const int leftKeys[] = {1, 2, 3};
        // By key, left 0 belongs with right 1 and left 1 with right 0, so the right answer crosses
        // over. Left 2 has key 3 and right 2 has key 5, which match nothing.
        const int rightKeys[] = {2, 1, 5};
        for (int row = 0; row < 3; ++row) {
            float y = 2.0f - 2.0f * row;
            left.push_back(&Point("L" + std::to_string(row), {-3, y}, 0, leftKeys[row]));
            right.push_back(&Point("R" + std::to_string(row), {3, y}, 1, rightKeys[row]));
        }
    }
    void TearDown() override { pondra::Analytics::SetSink({}); }

    // Makes one point with its collider, line and hidden frame, and adds it to the controller's
    // list. `side` goes into id, which tells whether two points may be linked, and `key` into
    // idPoint, which decides whether a link is right.
    pondra::ConnectPoint& Point(const std::string& name, Vec2 at, int side, int key) {
        eng::GameObject* go = Object(name, at);
        go->AddComponent<eng::CircleCollider2D>();
        go->AddComponent<eng::LineRenderer>();
        eng::GameObject* frame = world.CreateObject(name + "Frame", &go->transform());
        frame->AddComponent<eng::SpriteRenderer>();
        frame->SetActive(false);
        auto* point = go->AddComponent<pondra::ConnectPoint>();
        point->id = side;
        point->idPoint = key;
        point->trueFrame = frame;
        controller->listPoints.push_back(point);
        return *point;
    }
    /// Press on one point, slide onto another, let go.
    void Slide(const pondra::ConnectPoint* from, const pondra::ConnectPoint* to) {
        Press(At(from));
        // The stop halfway makes the finger travel as a drag, instead of jumping from one point to
        // the other.
        MoveTo((At(from) + At(to)) * 0.5f);
        MoveTo(At(to));
        Release(At(to));
    }
    static Vec2 At(const pondra::ConnectPoint* p) { return p->transform().position().xy(); }
    static bool FrameShown(const pondra::ConnectPoint* p) { return p->trueFrame->activeSelf(); }
    static eng::Color FrameColor(const pondra::ConnectPoint* p) {
        return p->trueFrame->GetComponent<eng::SpriteRenderer>()->color;
    }
    // Position 1 is the loose end of the line. When it lies on the point itself, the line is
    // folded away and nothing is drawn.
    static Vec2 LineEnd(const pondra::ConnectPoint* p) { return p->lr->GetPosition(1).xy(); }

    pondra::ConnectController* controller = nullptr;
    std::vector<pondra::ConnectPoint*> left, right;
    std::vector<std::string> events;
};

TEST_F(ConnectPairsTest, SlidingOntoAPointOfTheOtherSideLinksBeforeTheFingerLifts) {
    Press(At(left[0]));
    // {0, 1} lies halfway between left 0 at {-3, 2} and right 1 at {3, 0}.
    MoveTo({0, 1});
    EXPECT_NEAR(LineEnd(left[0]).y, 1.0f, 1e-4f);  // the line follows the finger
    MoveTo(At(right[1]));
    // These checks stand before Release on purpose, since the link has to be made while the finger
    // is still down.
    EXPECT_TRUE(left[0]->isConnect);
    EXPECT_EQ(right[1]->otherPoint.get(), left[0]);
    EXPECT_EQ(LineEnd(left[0]), At(right[1]));
    EXPECT_TRUE(FrameShown(right[1]));
    Release(At(right[1]));
    EXPECT_EQ(LineEnd(left[0]), At(right[1]));  // a made line stays
}

TEST_F(ConnectPairsTest, SlidingOntoTheSameSideDoesNothingTappingItMovesTheSelection) {
    // Both points have id 0, so the slide makes no link. The first point stays selected even after
    // the finger lifts.
    Slide(left[0], left[1]);
    EXPECT_FALSE(left[1]->isConnect);
    EXPECT_FALSE(left[0]->isConnect);
    EXPECT_EQ(controller->tempPoint.get(), left[0]);
    EXPECT_EQ(LineEnd(left[0]), At(left[0]));  // folded back on release

    // Left 0 is still selected here, so this tap is the second one of a pair. On the same side it
    // moves the selection and the frame instead of linking.
    Tap(At(left[1]));
    EXPECT_EQ(controller->tempPoint.get(), left[1]);
    EXPECT_FALSE(FrameShown(left[0]));
    EXPECT_TRUE(FrameShown(left[1]));
}

TEST_F(ConnectPairsTest, TapOneThenTheOtherLinksAndTappingEmptySpaceCancels) {
    Tap(At(left[0]));
    // {0, -6} is well below the lowest row at y = -2, so this tap hits no point.
    Tap({0, -6});
    EXPECT_FALSE(controller->isClick);
    EXPECT_FALSE(FrameShown(left[0]));

    Tap(At(left[0]));
    Tap(At(right[1]));
    EXPECT_TRUE(left[0]->isConnect);
    EXPECT_EQ(left[0]->otherPoint.get(), right[1]);
    // Making the link ends the selection, so the next tap starts a new pair.
    EXPECT_FALSE(controller->isClick);
}

TEST_F(ConnectPairsTest, RelinkingAnEndFreesItsOldPartner) {
    Slide(left[0], right[0]);
    // Right 0 is already linked to left 0. Linking it to left 1 has to undo everything on the old
    // partner: the flag, the reference, the frame and the line.
    Slide(left[1], right[0]);
    EXPECT_FALSE(left[0]->isConnect);
    EXPECT_FALSE(left[0]->otherPoint);
    EXPECT_FALSE(FrameShown(left[0]));
    EXPECT_EQ(LineEnd(left[0]), At(left[0]));
    EXPECT_EQ(right[0]->otherPoint.get(), left[1]);
}

TEST_F(ConnectPairsTest, AllRightWins) {
    Slide(left[0], right[1]);
    Slide(left[1], right[0]);
    // Both pairs are right, but only four of the six points are linked.
    EXPECT_EQ(level->finishes, 0);  // judged only once every point is linked
    left[2]->idPoint = 5;           // make the bottom pair a right one
    Slide(left[2], right[2]);
    // A frame is run before the verdict is read, so the test does not depend on the link being
    // judged within the touch itself.
    Frame();
    EXPECT_EQ(level->finishes, 1);
    // The event belongs to the wrong set, so a win must log nothing.
    EXPECT_TRUE(events.empty());
    for (auto* p : {left[0], left[1], left[2], right[0], right[1], right[2]})
        EXPECT_EQ(FrameColor(p), pondra::kConnectRight);
}

TEST_F(ConnectPairsTest, OneWrongPairTurnsBothEndsRedAndLogsTheLevelsEvent) {
    Slide(left[0], right[1]);
    Slide(left[1], right[0]);
    Slide(left[2], right[2]);
    Frame();
    EXPECT_EQ(level->finishes, 0);
    // The whole list is compared, so a second event or one logged too early, with only two pairs
    // linked, would fail too.
    EXPECT_EQ(events, std::vector<std::string>{"CHECKWIN_MODE_VizirIrav_LEVEL_012"});
    EXPECT_EQ(FrameColor(left[2]), pondra::kConnectWrong);
    EXPECT_EQ(FrameColor(right[2]), pondra::kConnectWrong);
    EXPECT_EQ(left[2]->lr->startColor, pondra::kConnectWrong);
    // Each pair is coloured by its own keys. A right pair keeps its right colour even though the
    // set as a whole fails.
    EXPECT_EQ(FrameColor(left[0]), pondra::kConnectRight);
    EXPECT_TRUE(left[2]->isConnect);  // the red link stays until the player changes it
}

}  // namespace
