// Per-object pointer messages: enter, press, drag, release, release-as-button and exit,
// sent to the topmost live object under the primary pointer.
#include <gtest/gtest.h>

#include "input_fakes.h"

namespace {

using input_test::Down;
using input_test::Move;
using input_test::Up;

// Writes each callback as "name.Message" into a log that all objects of a test share, so one
// comparison checks who heard what and in which order across objects.
class MessageLog : public eng::Component {
  public:
    // Has to point at the fixture's log before the first frame runs, because Note writes straight
    // through it.
    std::vector<std::string>* log = nullptr;
    bool destroyOnPress = false;

    void OnMouseEnter() override { Note("Enter"); }
    void OnMouseExit() override { Note("Exit"); }
    void OnMouseDown() override {
        Note("Down");
        // The press is noted before the object destroys itself from inside its own callback, so
        // "Down" is in the log whatever happens to the object next.
        if (destroyOnPress) world().Destroy(&gameObject());
    }
    void OnMouseDrag() override { Note("Drag"); }
    void OnMouseUp() override { Note("Up"); }
    void OnMouseUpAsButton() override { Note("Button"); }

  private:
    void Note(const char* what) { log->push_back(gameObject().name() + "." + what); }
};

// Screen → world through the fake camera: (540, 960) is the origin, 100 px a unit.
// "a" covers world x in [-3, -1], "b" x in [1, 3], "top" sits over the left half of "a".
class PointerMessages : public input_test::InputFixture {
  protected:
    void SetUp() override {
        world.ProvideService<eng::IMainCamera>(&camera);
        world.ProvideService<eng::IPointerPicker>(&picker);
    }
    // The camera and picker are members of this class, so they are destroyed before anything the
    // base fixture holds. Withdrawing them here keeps the world from holding pointers to them past
    // that point.
    void TearDown() override {
        world.WithdrawService<eng::IPointerPicker>(&picker);
        world.WithdrawService<eng::IMainCamera>(&camera);
    }
    // Creates the object, wires its log and registers its area in world units. Where areas
    // overlap, the order of calls matters: the topmost test places "top" before "a" and expects
    // "top" to win.
    MessageLog* Place(const char* name, eng::Rect area) {
        eng::GameObject* go = world.CreateObject(name);
        auto* c = go->AddComponent<MessageLog>();
        c->log = &log;
        picker.Add(go, area);
        return c;
    }
    using Log = std::vector<std::string>;

    input_test::FakeCamera camera;
    input_test::FakePicker picker;
    Log log;
};

// With 100 px a unit, 340 is (340 - 540) / 100 = -2, the middle of "a"; 740 is 2, the middle of
// "b"; 540 is 0, in the gap between them.
constexpr float kOnA = 340, kOnB = 740, kOffAll = 540, kY = 960;

TEST_F(PointerMessages, ATapOnAnObjectIsAButtonPress) {
    Place("a", {-3, -1, 2, 2});
    Frame({Down(kOnA, kY)});
    EXPECT_EQ(log, (Log{"a.Enter", "a.Down"}));
    Frame({Move(kOnA + 10, kY)});
    // A frame without events still sends a drag while the press is held, which gives the second
    // "a.Drag". The frames of the press and of the release send none.
    Frame();
    Frame({Up(kOnA + 10, kY)});
    EXPECT_EQ(log, (Log{"a.Enter", "a.Down", "a.Drag", "a.Drag", "a.Up", "a.Button"}));
}

TEST_F(PointerMessages, PressAndReleaseInOneFrameIsStillAPress) {
    Place("a", {-3, -1, 2, 2});
    Frame({Down(kOnA, kY), Up(kOnA, kY)});
    EXPECT_EQ(log, (Log{"a.Enter", "a.Down", "a.Up", "a.Button"}));
}

TEST_F(PointerMessages, DraggingOffAndReleasingElsewhereIsNoButtonPress) {
    Place("a", {-3, -1, 2, 2});
    Place("b", {1, -1, 2, 2});
    Frame({Down(kOnA, kY)});
    // The hover changes first (a.Exit, b.Enter), then the drag goes to the object that was
    // pressed, not to the one now under the pointer.
    Frame({Move(kOnB, kY)});
    // The release also goes to "a", and without "Button" because the pointer is no longer over it.
    // "b" hears neither.
    Frame({Up(kOnB, kY)});
    EXPECT_EQ(log, (Log{"a.Enter", "a.Down", "a.Exit", "b.Enter", "a.Drag", "a.Up"}));
}

TEST_F(PointerMessages, HoverWithoutAPressEntersAndExits) {
    Place("a", {-3, -1, 2, 2});
    Frame({Move(kOnA, kY)});
    Frame({Move(kOnA + 5, kY)});
    Frame({Move(kOffAll, kY)});
    EXPECT_EQ(log, (Log{"a.Enter", "a.Exit"}));
}

TEST_F(PointerMessages, OnlyTheTopmostObjectHearsIt) {
    Place("top", {-3, -1, 1, 2});
    Place("a", {-3, -1, 2, 2});
    // Pixel 260 is world x -2.8, inside both "top" (-3 to -2) and "a" (-3 to -1).
    Frame({Down(260, kY), Up(260, kY)});
    EXPECT_EQ(log, (Log{"top.Enter", "top.Down", "top.Up", "top.Button"}));
}

TEST_F(PointerMessages, IgnoreRaycastLayerAndDisabledComponentsHearNothing) {
    MessageLog* ghost = Place("ghost", {-3, -1, 2, 2});
    ghost->gameObject().SetLayer(world.layers().NameToLayer("Ignore Raycast"));
    MessageLog* first = Place("b", {1, -1, 2, 2});
    auto* second = first->gameObject().AddComponent<MessageLog>();
    second->log = &log;
    // Both components sit on one object and write the same name, so a message to the disabled one
    // would show up as a doubled line.
    first->SetEnabled(false);
    Frame({Down(kOnA, kY), Up(kOnA, kY)});
    Frame({Down(kOnB, kY)});
    EXPECT_EQ(log, (Log{"b.Enter", "b.Down"}));  // from the enabled one only
}

TEST_F(PointerMessages, ObjectDestroyedWhilePressedGetsNothingMore) {
    Place("a", {-3, -1, 2, 2})->destroyOnPress = true;
    Frame({Down(kOnA, kY)});
    Frame({Move(kOnA + 10, kY)});  // destruction happened at the end of the last frame
    Frame({Up(kOnA + 10, kY)});
    EXPECT_EQ(log, (Log{"a.Enter", "a.Down"}));
    // Both references must be dropped with the object, or later frames would send to something
    // that no longer exists.
    EXPECT_EQ(system.pointerMessages().pressed(), nullptr);
    EXPECT_EQ(system.pointerMessages().hovered(), nullptr);
}

TEST_F(PointerMessages, ObjectDeactivatedUnderThePointerIsLeftSilently) {
    MessageLog* a = Place("a", {-3, -1, 2, 2});
    Frame({Down(kOnA, kY)});
    // Unlike moving off the object, deactivating it sends no "Exit", and the later lift sends no
    // "Up".
    a->gameObject().SetActive(false);
    Frame({Up(kOnA, kY)});
    EXPECT_EQ(log, (Log{"a.Enter", "a.Down"}));
}

TEST_F(PointerMessages, LosingFocusReleasesWithoutAButtonPress) {
    Place("a", {-3, -1, 2, 2});
    Frame({Down(kOnA, kY)});
    Frame({eng::InputEvent::Focus(false)});
    EXPECT_EQ(log, (Log{"a.Enter", "a.Down", "a.Up"}));
}

// ----- Two fingers: objects hear the first finger down, never the second -------------

TEST_F(PointerMessages, ASecondFingerLiftedFirstLeavesThePressAlone) {
    Place("a", {-3, -1, 2, 2});
    Place("b", {1, -1, 2, 2});
    Frame({Down(kOnA, kY, 0)});
    Frame({Down(kOnB, kY, 1)});
    Frame({Move(kOnB + 10, kY, 1)});
    Frame({Up(kOnB + 10, kY, 1)});
    // One drag for each of the three frames after the press, all owed to the first finger being
    // held. The second finger's press, move and lift add nothing, and "b" is not even entered.
    EXPECT_EQ(log, (Log{"a.Enter", "a.Down", "a.Drag", "a.Drag", "a.Drag"}));
    EXPECT_TRUE(input().GetMouseButton(0));
    EXPECT_EQ(input().mousePosition(), (eng::Vec2{kOnA, kY}));
    Frame({Up(kOnA, kY, 0)});
    EXPECT_EQ(log, (Log{"a.Enter", "a.Down", "a.Drag", "a.Drag", "a.Drag", "a.Up", "a.Button"}));
}

TEST_F(PointerMessages, TheFirstFingerLiftedFirstEndsThePressAndTheSecondStaysSilent) {
    Place("a", {-3, -1, 2, 2});
    Place("b", {1, -1, 2, 2});
    Frame({Down(kOnA, kY, 0), Down(kOnB, kY, 1)});
    Frame({Up(kOnA, kY, 0)});
    // The second finger is still down over "b" here, but it does not take over as the primary
    // pointer, so "b" gets no "Enter" and no "Down".
    Frame({Move(kOnB + 10, kY, 1)});
    Frame({Up(kOnB + 10, kY, 1)});
    EXPECT_EQ(log, (Log{"a.Enter", "a.Down", "a.Up", "a.Button"}));
    EXPECT_EQ(system.pointerMessages().pressed(), nullptr);
}

}  // namespace
