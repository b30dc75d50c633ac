// Level selection: the levels of the main mode (or the special levels) twelve to a page, on
// a three-page carousel (previous, current, next) that wraps around at both ends and turns
// by the arrows or by a swipe.
#pragma once

#include <vector>

#include "engine/core/object.h"
#include "engine/render/animator.h"
#include "engine/render/sprite.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/core/game_mode.h"
#include "game/ui/panel/panel.h"
#include "game/ui/select_level/page_controller.h"
#include "game/ui/select_level/swift_controller.h"

namespace pondra {

class SelectLevelPanel : public Panel {
  public:
    static inline eng::Ref<SelectLevelPanel> Instance;
    static constexpr int kLevelsPerPage = PageController::kLevelsPerPage;

    eng::Ref<SwiftController> sController;
    eng::SpritePtr unlockLevelSprite;
    eng::SpritePtr lockLevelSprite;
    eng::SpritePtr currentLevelSprite;
    /// Previous, current and next page, in this order.
    std::vector<eng::Ref<PageController>> listPages;
    GameMode mode = GameMode::VizirIrav;
    /// The page caption.
    eng::Ref<eng::Text> chapterTmp;
    /// Caption of the play button.
    eng::Ref<eng::Text> levelPlayTmp;
    /// Told "ToLeft" / "ToRight" while a page slides (for authored effects).
    eng::Ref<eng::Animator> anim;
    /// The row of three pages that slides; each page sits `slideDistance` from the next.
    eng::Ref<eng::GameObject> pageStrip;
    float slideDistance = 1500.0f;
    float slideSeconds = 0.3f;
    int prevChap = 1;
    int chapter = 1;
    int nextChap = 1;
    /// A page slide is under way.
    bool isWaitting = false;
    int totalChap = 1;
    /// The level the play button starts.
    int currentLevel = 1;
    /// Video icon on the play button (a special level not opened yet).
    eng::Ref<eng::Image> adsIcon;

    void SetUp(GameMode m);
    void OnClickNext();
    void OnClickPrevious();
    void Next();
    void Previous();
    /// The end of a slide: the centre page shows the new chapter.
    void Done();
    /// After Done: the neighbours are refilled and a new slide may start.
    void SetWait();
    void SetUpChap();
    void OnClickPlayBtn();
    void OnClickHome();
    void OnBack() override { OnClickHome(); }
    /// Activates without joining the back-key stack.
    void Active() override;
    void PostInit() override;

    PageController* page(int index) const;
    /// The slide is moving (either way).
    bool isSliding() const { return slideDirection_ != 0; }

    static void Reflect(eng::TypeBuilder<SelectLevelPanel>& t);

  protected:
    void Update() override;

  private:
    /// Neighbours by the wrap rule, and the page caption.
    void SetInfo();
    void FillPages();
    void StartSlide(int direction);
    void PlaySpecialLevel();
    void PlaceStrip(float x);
    int slideDirection_ = 0;  // +1: towards the next page, -1: towards the previous
    float slideTime_ = 0.0f;
};

}  // namespace pondra
