// Paging scroll views: swipes past the threshold turn the page, short ones spring back,
// the ends clamp or wrap, and a drag started on a button does not click it.
#include <gtest/gtest.h>

#include "engine/ui/button.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/layout_group.h"
#include "engine/ui/scroll_rect.h"
#include "tests/engine/ui/ui_test_world.h"

namespace {

using eng::Vec2;

class ScrollRectTest : public uitest::UiWorld {
  protected:
    void SetUp() override {
        UiWorld::SetUp();
        // A full-width view 800 high in the middle of the screen, three pages across.
        view = Element("View", nullptr, {0, 0.5f}, {1, 0.5f}, {0.5f, 0.5f}, {0, 0}, {0, 800});
        view->AddComponent<eng::RectMask2D>();
        auto* contentObject =
            Element("Content", view, {0, 0}, {0, 1}, {0, 0.5f}, {0, 0}, {3 * 1080, 0}, false);
        for (int page = 0; page < 3; ++page) {
            auto* p = Element("Page", contentObject, {0, 0}, {0, 1}, {0, 0.5f}, {page * 1080.0f, 0},
                              {1080, 0}, false);
            auto* b =
                Element("Level", p, {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {300, 300});
            b->AddComponent<eng::Button>()->onClick.AddListener(
                [this, page] { clickedPage = page; });
        }
        scroll = view->AddComponent<eng::ScrollRect>();
        scroll->content = contentObject->GetComponent<eng::RectTransform>();
        scroll->paging = true;
        scroll->swipeThreshold = 0.2f;
        scroll->AddPageListener([this](int page) { changes.push_back(page); });
        Frames(1);
    }
    void Settle() { Frames(90); }
    float Offset() const { return scroll->ContentOffset().x; }

    eng::GameObject* view = nullptr;
    eng::ScrollRect* scroll = nullptr;
    std::vector<int> changes;
    int clickedPage = -1;
};

TEST_F(ScrollRectTest, PagesAreCountedFromTheContent) {
    EXPECT_EQ(scroll->PageCountNow(), 3);
}

TEST_F(ScrollRectTest, ASwipePastTheThresholdTurnsThePage) {
    Drag({800, 960}, {400, 960});  // 400 of 1080 pixels to the left
    EXPECT_EQ(scroll->currentPage(), 1);
    Settle();
    EXPECT_FALSE(scroll->isSettling());
    EXPECT_NEAR(Offset(), -1080, 0.01f);
    Drag({300, 960}, {700, 960});  // back to the right
    Settle();
    EXPECT_EQ(scroll->currentPage(), 0);
    EXPECT_NEAR(Offset(), 0, 0.01f);
    EXPECT_EQ(changes, (std::vector<int>{1, 0}));
}

TEST_F(ScrollRectTest, AShortSwipeSpringsBack) {
    Down({800, 960});
    Move({700, 960});
    Move({650, 960});                    // 150 pixels: under a fifth of the page
    EXPECT_NEAR(Offset(), -150, 0.01f);  // the content follows the finger
    Up({650, 960});
    EXPECT_EQ(scroll->currentPage(), 0);
    Settle();
    EXPECT_NEAR(Offset(), 0, 0.01f);
    EXPECT_TRUE(changes.empty());
}

TEST_F(ScrollRectTest, TheEndsClampWithoutWrapAndWrapWithIt) {
    Drag({300, 960}, {900, 960});  // towards a page before the first
    Settle();
    EXPECT_EQ(scroll->currentPage(), 0);
    EXPECT_TRUE(changes.empty());

    scroll->wrapAround = true;
    Drag({300, 960}, {900, 960});
    Settle();
    EXPECT_EQ(scroll->currentPage(), 2);
    EXPECT_NEAR(Offset(), -2160, 0.01f);
    Drag({900, 960}, {300, 960});
    Settle();
    EXPECT_EQ(scroll->currentPage(), 0);
}

TEST_F(ScrollRectTest, SettlingRunsWhileTheGameIsPaused) {
    world.SetTimeScale(0.0f);
    scroll->NextPage();
    Settle();
    EXPECT_NEAR(Offset(), -1080, 0.01f);
}

TEST_F(ScrollRectTest, ADragStartedOnAButtonDoesNotClickItButATapDoes) {
    Drag({540, 960}, {200, 960});
    EXPECT_EQ(clickedPage, -1);
    Settle();
    Tap({540, 960});
    EXPECT_EQ(clickedPage, 1);
}

TEST_F(ScrollRectTest, PagesOutsideTheViewCannotBeHit) {
    // Page 1's button sits at x = 540 + 1080, off the screen; the view's clip hides it.
    EXPECT_EQ(events->Raycast({540 + 1080, 960}), nullptr);
    EXPECT_NE(events->Raycast({540, 960}), nullptr);
    // The mask clips vertically too: the view is 800 high around the centre.
    EXPECT_EQ(events->Raycast({540, 400}), nullptr);
}

}  // namespace
