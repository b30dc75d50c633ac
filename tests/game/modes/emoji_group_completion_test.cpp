// Group completion: an emoji dropped on the zone in play is judged by its id; the right one
// clears the group and brings the next zone, a wrong one waits and glides home, and the
// last right one wins the level with its group left on screen.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/modes/emoji_group_check.h"
#include "game/modes/emoji_group_drag.h"
#include "game/modes/emoji_group_obj.h"
#include "tests/game/modes/emoji_test_world.h"

namespace emojitest {
namespace {

// A glide into a zone or home.
constexpr float kGlide = 0.4f;

// Scene for the group tests. Build wires one drag controller to its zones and emojis, and the
// tests then act only through the pointer and the passing of time. Objects are created through the
// world, and the fixture keeps plain pointers to them without deleting any.
class GroupCompletion : public EmojiWorld {
  protected:
    /// Zone z (completed by id z) at ZoneAt(z), with two pictures beside it; only zone 0 is
    /// in play. Emoji e (id e) waits in the tray at HomeOf(e).
    void Build(int zoneCount, int emojiCount, float finishDelay = 0.5f) {
        trueMarker = Marker("True");
        falseMarker = Marker("False");
        eng::GameObject* dragObject = world.CreateObject("GroupDrag");
        drag = dragObject->AddComponent<pondra::EmojiGroupDrag>();
        drag->map = level;
        drag->timeDelayFinish = finishDelay;
        drag->trueObj = trueMarker;
        drag->falseObj = falseMarker;
        const int ignoreRaycast = world.layers().NameToLayer("Ignore Raycast");
        for (int z = 0; z < zoneCount; ++z) {
            eng::GameObject* zoneObject =
                Box("Zone" + std::to_string(z), ZoneAt(z), {1.0f, 1.0f}, true);
            zoneObject->SetLayer(ignoreRaycast);
            auto* zone = zoneObject->AddComponent<pondra::EmojiGroupCheck>();
            // The zone's id is its index and each emoji's id is its own index, so emoji 0 solves
            // zone 0 and emoji 1 solves zone 1.
            zone->id = z;
            for (int p = 0; p < 2; ++p) {
                eng::GameObject* art = world.CreateObject("Art", &zoneObject->transform());
                // The pictures sit 1.2 and 2.4 to the left in the zone's own space, parented to
                // the zone.
                art->transform().SetLocalPosition({-1.2f * static_cast<float>(p + 1), 0.0f, 0.0f});
                art->AddComponent<eng::SpriteRenderer>();
                zone->listArt.push_back(art);
            }
            // Later zones are switched off only once they are fully built, and they still join
            // listCheck, whose order here is the order of play.
            if (z > 0) zoneObject->SetActive(false);
            zones.push_back(zone);
            drag->listCheck.push_back(zone);
        }
        // With more emojis than zones the extra ones match nothing: Build(2, 3) leaves emoji 2 as
        // a spare.
        for (int e = 0; e < emojiCount; ++e) {
            eng::GameObject* emojiObject =
                Box("Emoji" + std::to_string(e), HomeOf(e), {0.6f, 0.6f}, false);
            auto* emoji = emojiObject->AddComponent<pondra::EmojiGroupObj>();
            emoji->id = e;
            emojis.push_back(emoji);
        }
        Frames(1);
    }
    // Zones are stacked downwards, zone 0 at (1.5, 2) and zone 1 at (1.5, 0).
    static eng::Vec2 ZoneAt(int zone) { return {1.5f, 2.0f - 2.0f * static_cast<float>(zone)}; }
    // Emojis wait 1.5 apart along y = -3, starting at x = -1.5. Their boxes are 0.6 wide, so they
    // do not overlap and a press picks out one of them.
    static eng::Vec2 HomeOf(int emoji) { return {-1.5f + 1.5f * static_cast<float>(emoji), -3.0f}; }
    /// Drops emoji `e` a little off the centre of zone `z` (it glides the rest of the way).
    void DropOnZone(int e, int z) { Drag(HomeOf(e), ZoneAt(z) + eng::Vec2{0.2f, -0.2f}); }
    static eng::Vec2 XY(const eng::Component* c) {
        eng::Vec3 p = c->transform().position();
        return {p.x, p.y};
    }
    static float Alpha(const eng::GameObject* art) {
        return art->GetComponent<eng::SpriteRenderer>()->color.a;
    }

    pondra::EmojiGroupDrag* drag = nullptr;
    std::vector<pondra::EmojiGroupCheck*> zones;
    std::vector<pondra::EmojiGroupObj*> emojis;
    eng::GameObject* trueMarker = nullptr;
    eng::GameObject* falseMarker = nullptr;
};

void ExpectNear(eng::Vec2 actual, eng::Vec2 expected, float tolerance = 1e-3f) {
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
}

TEST_F(GroupCompletion, RightEmojiClearsTheGroupAndBringsTheNextZone) {
    Build(2, 3);
    DropOnZone(0, 0);
    EXPECT_EQ(PlayedAny(), 0) << "judged only once the glide ends";
    Seconds(kGlide + 0.05f);
    ExpectNear(XY(emojis[0]), ZoneAt(0));
    EXPECT_EQ(Played("trueAnswer"), 1);
    ASSERT_TRUE(trueMarker->activeSelf());
    ExpectNear({trueMarker->transform().position().x, trueMarker->transform().position().y},
               ZoneAt(0));
    // The next zone is already in play at the moment of judging, before the solved group has
    // finished fading.
    EXPECT_TRUE(zones[1]->gameObject().activeSelf());
    EXPECT_TRUE(zones[0]->isDeactive);
    // A solved zone leaves the list, so its size is the number of zones still to solve.
    EXPECT_EQ(drag->listCheck.size(), 1u);

    // Roughly half a second after the judging, the pictures are fully transparent and the emoji is
    // switched off. One zone is left, so the level must not finish.
    Seconds(0.45f);
    for (const auto& art : zones[0]->listArt) EXPECT_FLOAT_EQ(Alpha(art.get()), 0.0f);
    EXPECT_FALSE(emojis[0]->gameObject().activeSelf());
    EXPECT_EQ(level->finishes, 0);
}

TEST_F(GroupCompletion, WrongEmojiWaitsOnTheZoneThenGlidesHome) {
    Build(2, 3);
    DropOnZone(1, 0);
    Seconds(kGlide + 0.05f);
    EXPECT_EQ(Played("falseAnswer"), 1);
    EXPECT_TRUE(falseMarker->activeSelf());
    // The flag is already set while the emoji rests on the zone, before it starts back.
    EXPECT_TRUE(emojis[1]->isAutoMoving);
    // This is 0.65 s after the drop, and the emoji must still be on the zone, so there is a real
    // pause after the glide in.
    Seconds(0.2f);
    ExpectNear(XY(emojis[1]), ZoneAt(0));
    // Covers the rest of the pause, the glide home and a small margin.
    Seconds(0.2f + kGlide + 0.05f);
    ExpectNear(XY(emojis[1]), HomeOf(1));
    EXPECT_FALSE(emojis[1]->isSet);
    EXPECT_FALSE(emojis[1]->isAutoMoving);
    EXPECT_EQ(Played("falseAnswer"), 1) << "the way home is not judged again";
    EXPECT_FALSE(zones[0]->isDeactive);
    EXPECT_EQ(drag->listCheck.size(), 2u);

    // Still in play: the right emoji solves it.
    DropOnZone(0, 0);
    Seconds(kGlide + 0.05f);
    EXPECT_EQ(Played("trueAnswer"), 1);
}

TEST_F(GroupCompletion, ReleaseOutsideEveryZoneGlidesHomeWithoutASound) {
    Build(1, 2);
    // The release point is three units below the only zone, so no zone is there to judge it.
    Drag(HomeOf(0), {2.0f, -1.0f});
    Seconds(kGlide / 2);
    eng::Vec2 halfway = XY(emojis[0]);
    // The way home runs from y = -1 to y = -3. Being clearly above -3 at half time shows a glide
    // and not a jump.
    EXPECT_GT(halfway.y, HomeOf(0).y + 0.1f);
    Seconds(kGlide / 2 + 0.05f);
    ExpectNear(XY(emojis[0]), HomeOf(0));
    EXPECT_FALSE(emojis[0]->isAutoMoving);
    EXPECT_EQ(PlayedAny(), 0);
}

TEST_F(GroupCompletion, LastZoneLeavesItsEmojiAndGroupOnScreenAndWins) {
    constexpr float kDelay = 0.6f;
    Build(2, 2, kDelay);
    DropOnZone(0, 0);
    // Leaves time for the first group to clear before the second emoji is dropped on zone 1.
    Seconds(kGlide + 0.5f);
    DropOnZone(1, 1);
    Seconds(kGlide + 0.05f);
    // The glide ended up to about 0.05 s before this reading, which is why the delay below is
    // compared with a tolerance of 0.05.
    const double judged = Now();
    EXPECT_EQ(Played("trueAnswer"), 2);
    EXPECT_TRUE(drag->listCheck.empty());
    Seconds(kDelay + 0.1f);
    EXPECT_EQ(level->finishes, 1);
    EXPECT_NEAR(level->finishedAt - judged, kDelay, 0.05);
    EXPECT_TRUE(emojis[1]->gameObject().activeSelf());
    EXPECT_FLOAT_EQ(emojis[1]->gameObject().GetComponent<eng::SpriteRenderer>()->color.a, 1.0f);
    // Unlike an earlier group, which fades to alpha 0, the last one must keep its full alpha after
    // the win.
    for (const auto& art : zones[1]->listArt) EXPECT_FLOAT_EQ(Alpha(art.get()), 1.0f);
}

TEST_F(GroupCompletion, HeldEmojiRidesAboveTheFingerAndSolvedOnesCannotBePicked) {
    Build(2, 2);
    drag->offsetY = 0.8f;
    Press(HomeOf(1));
    MovePointer({0.0f, 0.0f});
    // The pointer is at y = 0 and offsetY is 0.8, so the held emoji is at y = 0.8 with the same x
    // as the pointer.
    ExpectNear(XY(emojis[1]), {0.0f, 0.8f});
    EXPECT_FLOAT_EQ(emojis[1]->transform().position().z, 0.0f);
    Lift({0.0f, 0.0f});
    // Lets emoji 1 finish its way home, so the next press does not meet a move in progress.
    Seconds(kGlide + 0.05f);

    // Setting the flag by hand stands for a solved emoji without playing a whole zone. Neither the
    // press nor the move that follows may shift it.
    emojis[0]->isDeactive = true;
    Press(HomeOf(0));
    EXPECT_FALSE(drag->isDragging);
    MovePointer({1.0f, 1.0f});
    ExpectNear(XY(emojis[0]), HomeOf(0));
}

TEST_F(GroupCompletion, ZoneWithATagIgnoresEmojisOfAnotherTag) {
    Build(1, 1);
    // The ids match here, both being 0, so only the tag can make the zone ignore the drop.
    zones[0]->contactTag = "Fruit";
    emojis[0]->gameObject().SetTag("Animal");
    DropOnZone(0, 0);
    Seconds(kGlide + 0.05f);
    ExpectNear(XY(emojis[0]), HomeOf(0));
    // No sound at all separates an ignored emoji from a wrong one, which would play falseAnswer.
    EXPECT_EQ(PlayedAny(), 0);

    // Same emoji and same drop with only the tag changed, and now it is judged and accepted.
    emojis[0]->gameObject().SetTag("Fruit");
    DropOnZone(0, 0);
    Seconds(kGlide + 0.05f);
    EXPECT_EQ(Played("trueAnswer"), 1);
}

}  // namespace
}  // namespace emojitest
