// "Is the pointer over the interface": active, raycast-taking elements only, through canvas
// groups and clips, topmost canvas first.
#include <gtest/gtest.h>

#include "engine/input/input.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/text.h"
#include "tests/engine/ui/ui_test_world.h"

namespace {

using eng::Vec2;

// The panel is 200 × 200 centred on (300, 300), so it covers 200 to 400 on both axes. Hence 205 is
// just inside and 195 just outside.
class HitTest : public uitest::UiWorld {
  protected:
    void SetUp() override {
        UiWorld::SetUp();
        panel = Box("Panel", {300, 300}, {200, 200});
    }
    // Asks through the service, which answers only yes or no. Tests that care which object was hit
    // call the event system's raycast instead.
    bool Over(Vec2 p) { return world.GetService<eng::IInterfaceHitTest>()->IsOverInterface(p); }
    eng::GameObject* panel = nullptr;
};

TEST_F(HitTest, TheServiceIsProvidedAndAnswersByBox) {
    ASSERT_NE(world.GetService<eng::IInterfaceHitTest>(), nullptr);
    EXPECT_TRUE(Over({300, 300}));
    EXPECT_TRUE(Over({205, 205}));
    EXPECT_FALSE(Over({195, 300}));
    EXPECT_FALSE(Over({900, 1500}));
}

// Each switch is turned back before the next, so one cause is tested at a time. No frame runs in
// between: a change must count in the very next query.
TEST_F(HitTest, InactiveDisabledAndNonRaycastElementsAreNotHit) {
    panel->SetActive(false);
    EXPECT_FALSE(Over({300, 300}));
    panel->SetActive(true);
    canvasObject->SetActive(false);  // the whole canvas
    EXPECT_FALSE(Over({300, 300}));
    canvasObject->SetActive(true);
    panel->GetComponent<eng::Image>()->raycastTarget = false;
    EXPECT_FALSE(Over({300, 300}));
    panel->GetComponent<eng::Image>()->raycastTarget = true;
    panel->GetComponent<eng::Image>()->SetEnabled(false);
    EXPECT_FALSE(Over({300, 300}));
    panel->GetComponent<eng::Image>()->SetEnabled(true);
    EXPECT_TRUE(Over({300, 300}));
}

// Anchors from 0 to 1 stretch the element over the whole canvas, so the point is inside its box
// and is missed only for want of a graphic.
TEST_F(HitTest, AnElementWithoutAGraphicIsNotInterface) {
    Element("Empty", nullptr, {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0}, false);
    EXPECT_FALSE(Over({900, 1500}));
}

// The two settings are independent: the flag alone decides whether the pointer is caught, and an
// alpha of zero does not let it through.
TEST_F(HitTest, ACanvasGroupThatDoesNotBlockRaycastsLetsThePointerThrough) {
    auto* group = panel->AddComponent<eng::CanvasGroup>();
    group->blocksRaycasts = false;
    EXPECT_FALSE(Over({300, 300}));
    group->blocksRaycasts = true;
    group->alpha = 0.0f;  // invisible but still catching the pointer
    EXPECT_TRUE(Over({300, 300}));
}

// The child is centred on (500, 200), past the panel's right edge at 400, so the mask cuts it off
// completely.
TEST_F(HitTest, ClipsHideWhatLiesOutsideThem) {
    panel->AddComponent<eng::RectMask2D>();
    auto* child = Box("Child", {300, 0}, {50, 50}, panel);  // 300 px right of the panel's corner
    EXPECT_EQ(events->Raycast({500, 200}), nullptr);
    // With the mask off the same point hits the child, which shows that the clip and not the
    // position caused the miss.
    panel->GetComponent<eng::RectMask2D>()->SetEnabled(false);
    EXPECT_EQ(events->Raycast({500, 200}), child);
}

// Within one canvas the later sibling wins; between canvases the sorting order does. At 10 the
// popup's cover is hit first, at -1 it falls behind the main canvas.
TEST_F(HitTest, TheHigherCanvasIsHitFirstAndLaterSiblingsLieOnTop) {
    auto* over = Box("Over", {300, 300}, {100, 100});
    EXPECT_EQ(events->Raycast({300, 300}), over);

    auto* popupObject = world.CreateObject("Popup");
    auto* popup = popupObject->AddComponent<eng::Canvas>();
    popup->sortingOrder = 10;
    auto* cover = Box("Cover", {300, 300}, {50, 50}, popupObject);
    EXPECT_EQ(events->Raycast({300, 300}), cover);
    popup->sortingOrder = -1;
    EXPECT_EQ(events->Raycast({300, 300}), over);
    EXPECT_EQ(events->canvasCount(), 2u);
    // An inactive canvas is no longer counted.
    popupObject->SetActive(false);
    EXPECT_EQ(events->canvasCount(), 1u);
}

// The answer follows the pointer's current position, not where the press began: it turns false on
// moving away with the button still held.
TEST_F(HitTest, InputAsksTheInterfaceThroughTheService) {
    Down({300, 300});
    EXPECT_TRUE(eng::Input::Of(world).IsPointerOverInterface());
    Move({800, 1200});
    EXPECT_FALSE(eng::Input::Of(world).IsPointerOverInterface());
}

// Turned by 45 degrees, the box reaches 100 × √2 ≈ 141 px from its centre along the axes, so a
// point 135 px up is inside. (205, 205) is 95 px off on both axes; their sum of 190 exceeds 141,
// so it is outside.
TEST_F(HitTest, RotatedAndScaledElementsAreHitInTheirOwnSpace) {
    panel->transform().SetLocalRotation(45.0f);
    canvas->UpdateLayout();
    // The corner (200, 200) of the unrotated box is outside the diamond; a point just
    // inside the tip along the diagonal of the axes is in it.
    EXPECT_FALSE(Over({205, 205}));
    EXPECT_TRUE(Over({300, 300 - 135}));
    panel->transform().SetLocalRotation(0.0f);
    panel->transform().SetLocalScale({0.5f, 0.5f, 1.0f});
    // At half scale the box covers 250 to 350 on both axes.
    EXPECT_FALSE(Over({205, 205}));
    EXPECT_TRUE(Over({255, 255}));
}

}  // namespace
