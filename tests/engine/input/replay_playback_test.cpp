// Replays driving a world: frame timing, screen scaling, a drag that moves an object,
// and a live session recorded, written, read back and played to the same result.
#include <gtest/gtest.h>

#include "engine/input/replay_builder.h"
#include "input_fakes.h"

namespace {

using eng::InputEvent;
using input_test::Down;
using input_test::Move;
using input_test::Up;

/// Follows the pointer in the world while it is held, as a dragged piece does.
class PointerFollower : public eng::Component {
  public:
    uint64_t pressedOnFrame = 0;
    void Update() override {
        const eng::Input& input = eng::Input::Of(world());
        if (input.GetMouseButtonDown(0)) pressedOnFrame = world().time().frameCount;
        if (input.GetMouseButton(0))
            transform().SetPosition(eng::Vec3(input.MouseWorldPosition(), 0.0f));
    }
};

class ReplayPlayback : public input_test::InputFixture {
  protected:
    void SetUp() override {
        world.ProvideService<eng::IMainCamera>(&camera);
        follower = world.CreateObject("piece")->AddComponent<PointerFollower>();
    }
    void TearDown() override { world.WithdrawService<eng::IMainCamera>(&camera); }
    int RunToTheEnd() {
        int frames = 0;
        while (system.player() && !system.player()->finished() && frames < 10000) {
            Frame();
            ++frames;
        }
        return frames;
    }

    input_test::FakeCamera camera;
    PointerFollower* follower = nullptr;
};

TEST_F(ReplayPlayback, ADragMovesThePieceToWhereTheFingerLifts) {
    eng::Replay replay;
    replay.screen = eng::Vec2{1080, 1920};
    int64_t after = eng::AppendDrag(replay, 5, {540, 1200}, {740, 700}, 10);
    EXPECT_EQ(after, 17);
    Frame();  // frames before the replay starts do not count
    system.Play(replay);
    EXPECT_EQ(RunToTheEnd(), 17);
    EXPECT_EQ(follower->pressedOnFrame, 1u + 5u + 1u);  // replay frame 5 is the 6th frame played
    eng::Vec3 at = follower->transform().position();
    EXPECT_FLOAT_EQ(at.x, 2.0f);
    EXPECT_FLOAT_EQ(at.y, 2.6f);
    EXPECT_FALSE(input().GetMouseButton(0));
}

TEST_F(ReplayPlayback, PositionsAreScaledToThePlayingScreen) {
    eng::Replay replay;
    replay.screen = eng::Vec2{540, 960};  // recorded on a screen half the size
    eng::AppendDrag(replay, 0, {270, 600}, {370, 350}, 3);
    system.Play(replay);
    EXPECT_EQ(system.player()->scale(), (eng::Vec2{2, 2}));
    RunToTheEnd();
    eng::Vec3 at = follower->transform().position();
    EXPECT_FLOAT_EQ(at.x, 2.0f);
    EXPECT_FLOAT_EQ(at.y, 2.6f);
}

// What a player would notice each frame: button edges, pointer, touches, keys, motion.
std::string Observe(const eng::Input& in) {
    std::string s = std::to_string(in.GetMouseButtonDown(0)) +
                    std::to_string(in.GetMouseButton(0)) + std::to_string(in.GetMouseButtonUp(0)) +
                    " " + std::to_string(in.mousePosition().x) + "," +
                    std::to_string(in.mousePosition().y) + " t" + std::to_string(in.touchCount()) +
                    " k" + std::to_string(in.GetKey("Escape")) + std::to_string(in.backPressed()) +
                    " a" + std::to_string(in.acceleration().x);
    for (const eng::Touch& t : in.touches())
        s += " " + std::to_string(t.fingerId) + ":" + std::to_string(static_cast<int>(t.phase));
    return s;
}

TEST_F(ReplayPlayback, ARecordedSessionPlaysBackTheSame) {
    system.SetScreenSize({1080, 1920});
    Frame({Down(1, 1)});  // before recording: not part of the replay
    system.StartRecording(42);
    std::vector<std::vector<InputEvent>> session{
        {Move(100.25f, 200.5f), InputEvent::KeyDown("Escape")},
        {},
        {Down(300, 400, 1), InputEvent::KeyDown("Escape")},  // a key repeat: not recorded
        {Move(310, 390, 1), Up(5, 5, 7)},  // a lift of a finger never down: not recorded
        {Down(320, 380, 1), InputEvent::Acceleration({0.5f, -0.8f, 0.1f})},  // kept as a move
        {Up(320, 380, 1), Up(100.25f, 200.5f), InputEvent::KeyUp("Escape")},
        {InputEvent::Focus(false), InputEvent::Focus(true)},
        {},
    };
    std::vector<std::string> live;
    for (const auto& events : session) {
        Frame(events);
        live.push_back(Observe(input()));
    }
    eng::Replay recorded = system.StopRecording();

    std::vector<eng::ReplayEvent> expected{
        {0, Move(100.25f, 200.5f)},
        {0, InputEvent::KeyDown("Escape")},
        {2, Down(300, 400, 1)},
        {3, Move(310, 390, 1)},
        {4, Move(320, 380, 1)},
        {4, InputEvent::Acceleration({0.5f, -0.8f, 0.1f})},
        {5, Up(320, 380, 1)},
        {5, Up(100.25f, 200.5f)},
        {5, InputEvent::KeyUp("Escape")},
        {6, InputEvent::Focus(false)},
        {6, InputEvent::Focus(true)},
    };
    EXPECT_EQ(recorded.events, expected);
    EXPECT_EQ(recorded.endFrame, 7);

    eng::Replay parsed;
    std::vector<std::string> errors;
    ASSERT_TRUE(eng::ParseReplay(eng::WriteReplay(recorded), parsed, errors)) << errors.front();
    EXPECT_EQ(parsed.events, recorded.events);
    EXPECT_EQ(parsed.seed, 42u);
    EXPECT_EQ(parsed.screen, (eng::Vec2{1080, 1920}));

    // A fresh world that first presses like the live one did, then plays the file.
    eng::World replayWorld;
    eng::InputSystem& replaySystem = eng::InputSystem::Install(replayWorld);
    replaySystem.SetScreenSize({1080, 1920});
    replaySystem.Push(Down(1, 1));
    replayWorld.Frame(1.0f / 60.0f);
    replaySystem.Play(parsed);
    std::vector<std::string> played;
    while (!replaySystem.player()->finished()) {
        replayWorld.Frame(1.0f / 60.0f);
        played.push_back(Observe(eng::Input::Of(replayWorld)));
    }
    EXPECT_EQ(played, live);
}

/// Every touch of the frame with its place, and the acceleration: what a pinch or tilt
/// mechanic reads.
std::string Fingers(const eng::Input& in) {
    std::string s =
        "a" + std::to_string(in.acceleration().x) + "," + std::to_string(in.acceleration().y);
    for (const eng::Touch& t : in.touches())
        s += " " + std::to_string(t.fingerId) + ":" + std::to_string(static_cast<int>(t.phase)) +
             "@" + std::to_string(t.position.x) + "," + std::to_string(t.position.y);
    return s;
}

TEST_F(ReplayPlayback, APinchRecordedAndReplayedGivesTheSameTwoFingerEvents) {
    system.SetScreenSize({1080, 1920});
    system.StartRecording(3);
    // Two fingers spread apart; the second finger goes up first, the first a frame later.
    std::vector<std::vector<InputEvent>> session{
        {Down(440, 960, 0)},
        {Down(640, 960, 1)},
        {Move(400, 960, 0), Move(680, 960, 1)},
        {Move(340, 950, 0), Move(740, 970, 1)},
        {Up(740, 970, 1)},
        {Move(330, 950, 0)},
        {Up(330, 950, 0)},
        {},
    };
    std::vector<std::string> live;
    for (const auto& events : session) {
        Frame(events);
        live.push_back(Fingers(input()));
    }
    eng::Replay parsed;
    std::vector<std::string> errors;
    ASSERT_TRUE(eng::ParseReplay(eng::WriteReplay(system.StopRecording()), parsed, errors));

    eng::World replayWorld;
    eng::InputSystem& replaySystem = eng::InputSystem::Install(replayWorld);
    replaySystem.SetScreenSize({1080, 1920});
    replaySystem.Play(parsed);
    std::vector<std::string> played;
    while (!replaySystem.player()->finished()) {
        replayWorld.Frame(1.0f / 60.0f);
        played.push_back(Fingers(eng::Input::Of(replayWorld)));
    }
    EXPECT_EQ(played, live);
    // Frame 4: finger 1 ended while finger 0 is still held.
    EXPECT_NE(live[4].find(" 0:2@"), std::string::npos);  // Stationary
    EXPECT_NE(live[4].find(" 1:3@"), std::string::npos);  // Ended
}

TEST_F(ReplayPlayback, ARecordingStartedOnATiltedPhonePlaysBackTilted) {
    system.SetAcceleration({0.5f, -0.87f, 0.0f});
    Frame();
    system.StartRecording();
    Frame();
    Frame({InputEvent::Acceleration({0.7f, -0.71f, 0.0f})});
    Frame();
    eng::Replay recorded = system.StopRecording();
    ASSERT_EQ(recorded.events.size(), 2u);
    EXPECT_EQ(recorded.events[0],
              (eng::ReplayEvent{0, InputEvent::Acceleration({0.5f, -0.87f, 0.0f})}));

    eng::World replayWorld;
    eng::InputSystem& replaySystem = eng::InputSystem::Install(replayWorld);
    replaySystem.Play(recorded);
    std::vector<float> xs;
    while (!replaySystem.player()->finished()) {
        replayWorld.Frame(1.0f / 60.0f);
        xs.push_back(eng::Input::Of(replayWorld).acceleration().x);
    }
    EXPECT_EQ(xs, (std::vector<float>{0.5f, 0.7f, 0.7f}));
}

}  // namespace
