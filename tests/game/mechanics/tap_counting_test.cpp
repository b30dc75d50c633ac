// Counting taps: the cookie eaten bite by bite, the rock broken layer by layer, the nesting
// doll, and tap-to-collect.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/render/pixel_image.h"
#include "engine/render/sprite.h"
#include "engine/render/sprite_renderer.h"
#include "game/mechanics/tap/doll_tap.h"
#include "game/mechanics/tap/tap_cookie.h"
#include "game/mechanics/tap/tap_diamond.h"
#include "game/mechanics/tap/tap_to_collect.h"
#include "tap_fixture.h"

namespace {

using eng::Vec2;
using tap_test::TapWorld;

// Taps objects that advance one step per accepted tap and checks the step reached, what is shown
// and when the level ends. Each test fills the component's lists by hand, since list order decides
// what a step shows, hides or moves. Taps that come too soon must change nothing, so the tests
// place some inside the pause and wait it out before the next real one. Pictures made here are
// empty and differ only as objects, which is enough to tell which one is on display.
eng::SpritePtr Picture(const std::string& name) {
    return eng::Sprite::FromPixels(eng::PixelImage{}, 100.0f, {0.5f, 0.5f}, name);
}

class CookieTest : public TapWorld {
  protected:
    void SetUp() override {
        eng::GameObject* go = Box("Cookie", {0, 0}, {2, 2});
        picture = go->AddComponent<eng::SpriteRenderer>();
        cookie = go->AddComponent<pondra::TapCookie>();
        cookie->levelMap = level;
        cookie->cookie = picture;
        // Four pictures make four bites: bite number n shows entry n - 1.
        for (int i = 0; i < 4; ++i)
            cookie->cookieList.push_back(Picture("bite" + std::to_string(i)));
        cookie->onWin.AddListener([this] { ++wins; });
    }
    pondra::TapCookie* cookie = nullptr;
    eng::SpriteRenderer* picture = nullptr;
    int wins = 0;
};

TEST_F(CookieTest, FourthBiteOfFourWins) {
    for (int bite = 0; bite < 3; ++bite) {
        Tap({0, 0});
        EXPECT_EQ(picture->sprite, cookie->cookieList[static_cast<size_t>(bite)]);
        // Longer than the pause between bites, so each tap of the loop counts.
        Seconds(0.25f);
    }
    EXPECT_EQ(wins, 0);
    Tap({0, 0});
    // The win event comes with the tap itself; only the end of the level is delayed.
    EXPECT_EQ(wins, 1);
    Seconds(0.5f);
    EXPECT_EQ(level->finishes, 0);  // the level ends 0.6 s after the last bite
    Seconds(0.2f);
    EXPECT_EQ(level->finishes, 1);
}

// The second tap comes about 0.12 s after the first and is dropped; the third comes about 0.28 s
// after the first and counts.
TEST_F(CookieTest, TapsCloserThanABiteAreIgnored) {
    Tap({0, 0});
    Seconds(0.1f);
    Tap({0, 0});
    EXPECT_EQ(cookie->currentTap, 1);
    Seconds(0.15f);
    Tap({0, 0});
    EXPECT_EQ(cookie->currentTap, 2);
}

class DiamondTest : public TapWorld {};

TEST_F(DiamondTest, BreaksOneLayerPerTapAndSendsItsGemHome) {
    eng::GameObject* go = Box("Rock", {0, 0}, {2, 2});
    auto* rock = go->AddComponent<pondra::TapDiamond>();
    rock->levelMap = level;
    std::vector<eng::GameObject*> layers, gems;
    for (int i = 0; i < 2; ++i) {
        layers.push_back(Object("Layer" + std::to_string(i), {0, 0}));
        gems.push_back(Object("Gem" + std::to_string(i), {0, 0}));
        gems.back()->SetActive(false);
        // The three lists run in parallel: tap i hides layer i, shows gem i and sends it to place
        // i. Places lie at x = -2 and x = 2, so a gem sent to the wrong one is noticed.
        rock->disableObjectList.push_back(layers.back());
        rock->enableObjectList.push_back(gems.back());
        rock->endDiamondList.push_back(
            Object("Place" + std::to_string(i), {-2.0f + 4.0f * i, 4.0f}));
    }
    Tap({0, 0});
    Tap({0, 0});  // while the first swing runs: ignored
    Seconds(1.0f);
    EXPECT_FALSE(layers[0]->activeSelf());
    EXPECT_TRUE(gems[0]->activeSelf());
    // The second layer must still be whole, or the tap made during the swing was counted after
    // all.
    EXPECT_TRUE(layers[1]->activeSelf());
    Seconds(1.0f);
    EXPECT_NEAR(gems[0]->transform().position().y, 4.0f, 1e-4f);
    // Still 1 after two seconds, so the ignored tap wasn't kept for later either.
    EXPECT_EQ(rock->currentTap, 1);

    Tap({0, 0});
    Seconds(2.5f);
    EXPECT_EQ(rock->currentTap, 2);
    EXPECT_NEAR(gems[1]->transform().position().x, 2.0f, 1e-4f);
    EXPECT_EQ(level->finishes, 1);
}

class DollTest : public TapWorld, public ::testing::WithParamInterface<bool> {};

TEST_P(DollTest, EachTapOpensTheNextDollAndTheLastOneWinsOnlyWhenRight) {
    // The doll doesn't know the level directly; it reports its win through this script, whose
    // levelMap leads to the recording level.
    auto* script = Object("Script", {0, 0})->AddComponent<pondra::BaseLevel>();
    script->levelMap = level;
    eng::GameObject* go = Box("Doll", {0, 0}, {2, 3});
    auto* doll = go->AddComponent<pondra::DollTap>();
    doll->control = script;
    doll->isTrue = GetParam();
    std::vector<eng::GameObject*> dolls;
    for (int i = 0; i < 3; ++i) {
        dolls.push_back(Object("Doll" + std::to_string(i), {0, 0}));
        // Only the outermost doll is visible at first, so three dolls take two accepted taps to
        // reach the last.
        dolls.back()->SetActive(i == 0);
        doll->showList.push_back(dolls.back());
    }
    Tap({0, 0});
    EXPECT_FALSE(dolls[0]->activeSelf());
    EXPECT_TRUE(dolls[1]->activeSelf());
    Tap({0, 0});  // within 0.25 s
    EXPECT_TRUE(dolls[1]->activeSelf());
    Seconds(0.3f);
    Tap({0, 0});
    EXPECT_TRUE(dolls[2]->activeSelf());
    // Both variants open the last doll in the same way; isTrue alone decides whether the level
    // ends.
    EXPECT_EQ(level->finishes, GetParam() ? 1 : 0);
    Seconds(0.3f);
    Tap({0, 0});  // the last doll no longer answers
    EXPECT_TRUE(dolls[2]->activeSelf());
    // A further tap must not move the index past 2, the last entry of showList.
    EXPECT_EQ(doll->currentId, 2);
}

INSTANTIATE_TEST_SUITE_P(RightDoll, DollTest, ::testing::Bool(),
                         [](const auto& info) { return info.param ? "Right" : "Wrong"; });

// ----- Tap to collect, over stand-ins for the collectables and the collection --------

class FakeItem : public eng::Component, public pondra::ICollectable {
  public:
    // Remembers that the item was taken, so a second tap on it can be told from the first.
    bool collected = false;
    bool IsCollected() const override { return collected; }
    void Collected() override { collected = true; }
};

// Records that the place was switched on. It has no collider, so only the game can do that, not a
// tap.
class FakePlace : public eng::Component, public pondra::IHoldItem {
  public:
    bool shown = false;
    void Active() override { shown = true; }
};

class CollectTest : public TapWorld {};

TEST_F(CollectTest, FillsThePlacesInOrderAndCountsEachItemOnce) {
    auto* game = Object("Game", {0, 0})->AddComponent<pondra::TapToCollect>();
    game->map = level;
    game->numberOfItem = 2;
    std::vector<FakePlace*> places;
    for (int i = 0; i < 2; ++i) {
        eng::GameObject* place = Object("Place" + std::to_string(i), {static_cast<float>(i), 5});
        places.push_back(place->AddComponent<FakePlace>());
        // The list takes the objects and not their FakePlace parts, so the game has to find
        // IHoldItem on each object itself.
        game->listHoldItems.push_back(place);
    }
    Box("Apple", {-2, 0})->AddComponent<FakeItem>();
    Box("Pear", {2, 0})->AddComponent<FakeItem>();
    Box("Rock", {0, -3});  // not collectable

    Tap({-2, 0});
    Tap({-2, 0});
    Tap({0, -3});
    // Three taps count once: the second hits an apple already collected, and the third a rock
    // without ICollectable.
    EXPECT_EQ(game->count, 1);
    // Places fill by the running count and not by which item was tapped, so the first item always
    // lights place 0.
    EXPECT_TRUE(places[0]->shown);
    EXPECT_FALSE(places[1]->shown);
    Tap({2, 0});
    Frame();
    EXPECT_TRUE(places[1]->shown);
    EXPECT_EQ(level->finishes, 1);
}

}  // namespace
