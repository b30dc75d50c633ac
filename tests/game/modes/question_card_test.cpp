// A card of a card-reveal level: a press asks its owner to turn it over once, and nothing
// happens once the owner's game is over or when the owner cannot turn cards.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/physics/shape_colliders_2d.h"
#include "game/core/base_level.h"
#include "game/modes/card.h"
#include "question_fixture.h"

namespace {

/// A reveal script as small as it gets: it notes which cards it was asked to show.
class RevealProbe : public pondra::BaseLevel {
  public:
    bool isDone = false;
    std::vector<int> shown;
    void ShowCard(int idCard) { shown.push_back(idCard); }
    static void Reflect(eng::TypeBuilder<RevealProbe>& t) {
        pondra::BaseLevel::Reflect(t);
        t.Field("isDone", &RevealProbe::isDone).Method("ShowCard", &RevealProbe::ShowCard);
    }
};

/// A level script that has no cards to show.
class NoReveal : public pondra::BaseLevel {};

std::string RevealLevel(const std::string& ownerType) {
    return R"({"format": "pondra-scene/1", "root": {"name": "Level 1",
        "components": [{"type": "VizirIravLevelMap", "hintType": "NoHint"}],
        "children": [{"name": "Template", "children": [
          {"name": "Dynamic", "children": [
            {"name": "Owner", "components": [{"type": ")" +
           ownerType + R"(", "levelMap": "/"}]},
            {"name": "Card", "position": [1, 1], "components": [
                {"type": "BoxCollider2D", "size": [1, 1]},
                {"type": "Card", "control": "../Owner", "idCard": 3}]}]},
          {"name": "Static"}]}]}})";
}

constexpr eng::Vec2 kOnCard{1.0f, 1.0f};

class CardTest : public question_test::QuestionFixture {
  protected:
    void StartReveal(const std::string& ownerType) {
        eng::Registry::Global().Register<RevealProbe>();
        eng::Registry::Global().Register<NoReveal>();
        StartLevel(RevealLevel(ownerType));
    }
    RevealProbe* owner() { return LiveComponent<RevealProbe>("Owner"); }
    eng::BoxCollider2D* collider() { return LiveComponent<eng::BoxCollider2D>("Card"); }
};

TEST_F(CardTest, APressAsksTheOwnerToShowThisCardOnce) {
    StartReveal("RevealProbe");
    Tap(kOnCard);
    Tap(kOnCard);
    EXPECT_EQ(owner()->shown, std::vector<int>{3});
    EXPECT_FALSE(collider()->enabled());
}

TEST_F(CardTest, CardsStayDownOnceTheOwnersGameIsOver) {
    StartReveal("RevealProbe");
    owner()->isDone = true;
    Tap(kOnCard);
    EXPECT_TRUE(owner()->shown.empty());
    EXPECT_TRUE(collider()->enabled());
}

TEST_F(CardTest, CardsIgnorePressesWhileTheInputGateIsClosed) {
    StartReveal("RevealProbe");
    game().canTap = false;
    Tap(kOnCard);
    EXPECT_TRUE(owner()->shown.empty());
    EXPECT_TRUE(collider()->enabled());
}

TEST_F(CardTest, AnOwnerThatCannotShowCardsLeavesTheCardAsItIs) {
    StartReveal("NoReveal");
    Tap(kOnCard);
    EXPECT_TRUE(collider()->enabled());
}

}  // namespace
