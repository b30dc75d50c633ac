// Connect the rows: a middle point with one left and one right partner, one-stroke links,
// re-linking a side, and the row verdicts.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/render/line_renderer.h"
#include "engine/render/sprite_renderer.h"
#include "game/mechanics/connect/connect_multi_controller.h"
#include "game/mechanics/connect/connect_point.h"
#include "game/mechanics/connect/connect_point_inf.h"
#include "game/services/analytics.h"
#include "tap_fixture.h"

namespace {

using eng::Vec2;
using tap_test::TapWorld;

// Two rows of three points, at y = 2 and y = -2. The points of a row share one key, the row
// number, so a row is right when its middle point holds the left and right points of that same
// row.
class ConnectRowsTest : public TapWorld {
  protected:
    void SetUp() override {
        pondra::Analytics::SetSink([this](const std::string& e) { events.push_back(e); });
        controller = Object("Connect", {0, 0})->AddComponent<pondra::ConnectMultiController>();
        controller->map = level;
        // Counts how often onDrag fires, which lets a test see each point that becomes the
        // selected one during a stroke.
        controller->onDrag.AddListener([this] { ++selections; });
        for (int row = 0; row < 2; ++row) {
            float y = 2.0f - 4.0f * row;
            left.push_back(&Side("L" + std::to_string(row), {-3, y}, true, row));
            mids.push_back(&Mid("M" + std::to_string(row), {0, y}, row));
            right.push_back(&Side("R" + std::to_string(row), {3, y}, false, row));
        }
    }
    void TearDown() override { pondra::Analytics::SetSink({}); }

    eng::GameObject* Dot(const std::string& name, Vec2 at) {
        eng::GameObject* go = Object(name, at);
        go->AddComponent<eng::CircleCollider2D>();
        go->AddComponent<eng::LineRenderer>();
        return go;
    }
    eng::GameObject* FrameOf(eng::GameObject* go) {
        eng::GameObject* frame = world.CreateObject(go->name() + "Frame", &go->transform());
        frame->AddComponent<eng::SpriteRenderer>();
        frame->SetActive(false);
        return frame;
    }
    pondra::ConnectPoint230& Side(const std::string& name, Vec2 at, bool isLeft, int key) {
        eng::GameObject* go = Dot(name, at);
        auto* p = go->AddComponent<pondra::ConnectPoint230>();
        // The ids number the columns from left to right: 0 for left, 1 for middle and 2 for right.
        p->id = isLeft ? 0 : 2;
        p->isLeft = isLeft;
        p->idPoint = key;
        p->trueFrame = FrameOf(go);
        return *p;
    }
    pondra::ConnectMidPoint& Mid(const std::string& name, Vec2 at, int key) {
        eng::GameObject* go = Dot(name, at);
        auto* m = go->AddComponent<pondra::ConnectMidPoint>();
        m->id = 1;
        m->idPoint = key;
        m->trueFrame = FrameOf(go);
        // The two side lines sit on child objects, apart from the line that Dot puts on the point
        // itself, so each side can be drawn, coloured and folded alone.
        m->leftLine =
            world.CreateObject(name + "Left", &go->transform())->AddComponent<eng::LineRenderer>();
        m->rightLine =
            world.CreateObject(name + "Right", &go->transform())->AddComponent<eng::LineRenderer>();
        // Only the middle points go into the list. Each holds both of its partners, so the rows
        // can be judged from them.
        controller->listPoints.push_back(m);
        return *m;
    }
    /// One finger stroke through `path`.
    void Stroke(const std::vector<const pondra::ConnectPointInf*>& path) {
        // The path needs at least one point. Points in between are crossed without lifting the
        // finger, with a stop halfway to each, and the finger lifts on the last.
        Press(At(path.front()));
        for (size_t i = 1; i < path.size(); ++i) {
            MoveTo((At(path[i - 1]) + At(path[i])) * 0.5f);
            MoveTo(At(path[i]));
        }
        Release(At(path.back()));
    }
    static Vec2 At(const pondra::ConnectPointInf* p) { return p->transform().position().xy(); }

    pondra::ConnectMultiController* controller = nullptr;
    std::vector<pondra::ConnectPoint230*> left, right;
    std::vector<pondra::ConnectMidPoint*> mids;
    std::vector<std::string> events;
    int selections = 0;
};

TEST_F(ConnectRowsTest, OneStrokeFromLeftThroughTheMiddleToRightLinksBothSides) {
    Stroke({left[0], mids[0], right[0]});
    EXPECT_EQ(mids[0]->leftConnectPoint.get(), left[0]);
    EXPECT_EQ(mids[0]->rightConnectPoint.get(), right[0]);
    // The flag needs both sides. With a left or a right partner alone, the middle point is not
    // full.
    EXPECT_TRUE(mids[0]->isConnectFull);
    EXPECT_EQ(left[0]->midPoint.get(), mids[0]);
    EXPECT_EQ(mids[0]->rightLine->GetPosition(1).xy(), At(right[0]));
    EXPECT_EQ(selections, 2);  // the left point, then the middle point it reached
}

TEST_F(ConnectRowsTest, AllRowsRightWinAWrongRowIsRedOnItsWrongSideOnly) {
    // Middle 0 has key 0 and gets left 0, which matches, and right 1, which does not.
    Stroke({left[0], mids[0], right[1]});  // right side of row 0 is wrong
    // This stroke runs from right to left, so linking must work in that direction too. It
    // completes the second row and with it sets off the verdict.
    Stroke({right[0], mids[1], left[1]});
    Frame();
    EXPECT_EQ(level->finishes, 0);
    // Both rows are wrong, but the event is logged once for the whole check and not once for each
    // row.
    EXPECT_EQ(events.size(), 1u);
    EXPECT_EQ(mids[0]->trueFrame->GetComponent<eng::SpriteRenderer>()->color,
              pondra::kConnectWrong);
    EXPECT_EQ(mids[0]->rightLine->startColor, pondra::kConnectWrong);
    EXPECT_EQ(mids[0]->leftLine->startColor, pondra::kConnectRight);

    // Redo the right sides from the side points: R0 leaves row 1 for row 0, sending R1 away.
    Stroke({right[0], mids[0]});
    // A side point has one middle point at a time, so moving right 0 to middle 0 empties its place
    // in row 1.
    EXPECT_EQ(mids[1]->rightConnectPoint.get(), nullptr);
    EXPECT_EQ(mids[0]->rightConnectPoint.get(), right[0]);
    // Right 1 was pushed out of middle 0 and is now free, ready for the last stroke.
    EXPECT_FALSE(right[1]->isConnect);
    EXPECT_TRUE(mids[0]->leftConnectPoint);           // its other side stays
    EXPECT_EQ(controller->tempPoint.get(), mids[0]);  // a stroke ending on a middle point keeps it
    Tap({0, -7});                                     // so let it go first
    // Every point is now in its own row, so this link completes a right set, and the earlier
    // failed check must not stop the win.
    Stroke({right[1], mids[1]});
    Frame();
    EXPECT_EQ(level->finishes, 1);
}

TEST_F(ConnectRowsTest, NewPointOnATakenSideReplacesTheOldOne) {
    Stroke({left[0], mids[0]});
    // A middle point has one place for each side. Left 1 takes the one held by left 0, which must
    // lose both its flag and its reference, or it would still count as linked.
    Stroke({left[1], mids[0]});
    EXPECT_EQ(mids[0]->leftConnectPoint.get(), left[1]);
    EXPECT_FALSE(left[0]->isConnect);
    EXPECT_FALSE(left[0]->midPoint);
}

TEST_F(ConnectRowsTest, PressingAFullMiddlePointLetsBothSidesGo) {
    Stroke({left[0], mids[0], right[0]});
    // Pressing a full middle point is the way to clear a row: both partners become free and the
    // line folds back onto the point.
    Tap(At(mids[0]));
    EXPECT_FALSE(mids[0]->isConnectFull);
    EXPECT_FALSE(left[0]->isConnect);
    EXPECT_FALSE(right[0]->isConnect);
    EXPECT_EQ(mids[0]->leftLine->GetPosition(1).xy(), At(mids[0]));
}

// The linking call goes through the shared point type; a side point must answer it as a
// side point, and only for a middle point.
TEST_F(ConnectRowsTest, LinkingThroughTheSharedPointTypeReachesTheSidePoint) {
    pondra::ConnectPointInf* side = left[0];
    // The call is made without the controller or a touch, so the result depends only on which
    // version of the method the shared type reaches.
    side->IsConnectedBy(mids[0]);
    EXPECT_TRUE(left[0]->isConnect);
    EXPECT_EQ(left[0]->midPoint.get(), mids[0]);
    EXPECT_TRUE(left[0]->trueFrame->activeSelf());

    pondra::ConnectPointInf* other = right[1];
    // Left 1 is a side point and not a middle one, so the call must leave right 1 as it was.
    other->IsConnectedBy(left[1]);
    EXPECT_FALSE(right[1]->isConnect);
    EXPECT_FALSE(right[1]->midPoint);
}

TEST_F(ConnectRowsTest, TwoSidePointsNeverLink) {
    // The two points have ids 0 and 2, so a test for different sides alone would link them. A link
    // needs a middle point at one end.
    Tap(At(left[0]));
    Tap(At(right[0]));
    EXPECT_FALSE(left[0]->isConnect);
    EXPECT_FALSE(right[0]->isConnect);
}

}  // namespace
