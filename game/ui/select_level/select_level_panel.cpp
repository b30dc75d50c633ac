// Level selection.
#include "game/ui/select_level/select_level_panel.h"

#include <algorithm>

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/ui/rect_transform.h"
#include "game/core/controller.h"
#include "game/core/level_manager.h"
#include "game/core/master_control.h"
#include "game/core/pref_info.h"
#include "game/core/sounds.h"
#include "game/services/localization_source.h"
#include "game/ui/home/home.h"
#include "game/ui/panel/message_panel.h"
#include "game/ui/panel/ui_text.h"
#include "game/ui/select_level/level_btn.h"

namespace pondra {

namespace {
// Runs level selection on a strip of three pages, previous, current and next, that wraps round at
// both ends. SetUp works out the chapter and fills the pages; Next and Previous take the
// neighbour's chapter and start a slide, which Update moves frame by frame. At the end of the
// slide, Done puts the strip back and refills the centre page, then SetWait refills the side pages
// and allows paging again. Paging leaves currentLevel alone, so the play button keeps to the level
// SetUp chose.
int TotalOf(GameMode mode) {
    return LevelManager::Instance ? LevelManager::Instance->GetTotalLevel(mode)
                                  : LevelManager::DefaultTotalLevel(mode);
}
/// A slide eases in and out.
float Smooth(float t) {
    // For t from 0 to 1: 0.25 gives about 0.16, 0.5 gives 0.5, and the speed is zero at both ends.
    return t * t * (3.0f - 2.0f * t);
}
}  // namespace

void SelectLevelPanel::Reflect(eng::TypeBuilder<SelectLevelPanel>& t) {
    Panel::Reflect(t);
    t.Field("sController", &SelectLevelPanel::sController)
        .Field("unlockLevelSprite", &SelectLevelPanel::unlockLevelSprite)
        .Field("lockLevelSprite", &SelectLevelPanel::lockLevelSprite)
        .Field("currentLevelSprite", &SelectLevelPanel::currentLevelSprite)
        .Field("listPages", &SelectLevelPanel::listPages)
        .Field("chapterTmp", &SelectLevelPanel::chapterTmp)
        .Field("levelPlayTmp", &SelectLevelPanel::levelPlayTmp)
        .Field("anim", &SelectLevelPanel::anim)
        .Field("pageStrip", &SelectLevelPanel::pageStrip)
        .Field("slideDistance", &SelectLevelPanel::slideDistance)
        .Field("slideSeconds", &SelectLevelPanel::slideSeconds)
        .Field("adsIcon", &SelectLevelPanel::adsIcon)
        .Method("OnClickNext", &SelectLevelPanel::OnClickNext)
        .Method("OnClickPrevious", &SelectLevelPanel::OnClickPrevious)
        .Method("OnClickPlayBtn", &SelectLevelPanel::OnClickPlayBtn)
        .Method("OnClickHome", &SelectLevelPanel::OnClickHome)
        .Method("Done", &SelectLevelPanel::Done)
        .Method("SetWait", &SelectLevelPanel::SetWait)
        .Method("SetUpChap", &SelectLevelPanel::SetUpChap);
}

void SelectLevelPanel::PostInit() {
    Instance = this;
}

PageController* SelectLevelPanel::page(int index) const {
    // An index outside the list and an empty entry both give null, so callers test the result.
    return index >= 0 && static_cast<size_t>(index) < listPages.size()
               ? listPages[static_cast<size_t>(index)].get()
               : nullptr;
}

void SelectLevelPanel::SetUp(GameMode m) {
    const int total = TotalOf(m);
    // 100 levels make (100 + 11) / 12 = 9 pages; a mode with no levels still counts as one page.
    totalChap = std::max(1, PageController::PageOf(total));
    if (SwiftController* swipe = sController.get()) swipe->Clear();
    // Clears what a slide cut off by closing may have left; with isWaitting still set, Next and
    // Previous would refuse each press.
    isWaitting = false;
    slideDirection_ = 0;
    PlaceStrip(0.0f);
    if (anim) {
        anim->SetBool("ToLeft", false);
        anim->SetBool("ToRight", false);
    }
    mode = m;
    // The lower bound gives level 1 even when the saved progress or the level count is 0.
    currentLevel = std::max(1, std::min(PrefInfo::GetTotalUnlockedLevel(m), total));
    // Opens on the page that holds the current level: level 30 is on page (30 + 11) / 12 = 3.
    chapter = std::min(PageController::PageOf(currentLevel), totalChap);
    eng::LogInfo(chapter, "Chapppp");
    SetLabel(levelPlayTmp, LevelCaption(world(), currentLevel));
    // Must come before FillPages, which reads the neighbours worked out here.
    SetInfo();
    FillPages();
    Active();
    sounds::Play(SFX::popUpOpen, 1.0f);
    // Marks a special level that has not been opened yet, for which the play button asks for a
    // video once it is earned.
    if (adsIcon)
        adsIcon->gameObject().SetActive(m == GameMode::Special &&
                                        !PrefInfo::IsLevelSpecialPassed(currentLevel));
}

void SelectLevelPanel::SetInfo() {
    // With nine pages, page 9 comes before page 1 and page 1 after page 9; with a single page,
    // both neighbours are page 1.
    prevChap = chapter == 1 ? totalChap : chapter - 1;
    nextChap = chapter == totalChap ? 1 : chapter + 1;
    SetLabel(chapterTmp, TextOf(world(), "/Common/Page") + " " + std::to_string(chapter));
}

void SelectLevelPanel::FillPages() {
    // The first three entries of listPages are the left, centre and right pages, and their order
    // in the list must match the strip.
    if (PageController* p = page(0)) p->SetUp(prevChap, mode);
    if (PageController* p = page(1)) p->SetUp(chapter, mode);
    if (PageController* p = page(2)) p->SetUp(nextChap, mode);
}

void SelectLevelPanel::Active() {
    // Does not call Panel::Active, so the base class's opening steps do not run for this panel.
    gameObject().SetActive(true);
    overrideBack = false;
}

void SelectLevelPanel::OnClickNext() {
    Next();
    sounds::Play(SFX::clickSFX, 1.0f);
}

void SelectLevelPanel::OnClickPrevious() {
    Previous();
    sounds::Play(SFX::clickSFX, 1.0f);
}

void SelectLevelPanel::Next() {
    eng::LogInfo("Next");
    // A press during a slide is dropped, not queued: chapter already holds the new value while the
    // centre page still shows the old one.
    if (isWaitting || isSliding()) return;
    PageController* next = page(2);
    // Has to come before isWaitting is set, as returning later would leave the flag on with no
    // slide to clear it.
    if (!next) return;
    isWaitting = true;
    // The right page was filled with nextChap, so the wrap at the last page is already in its
    // number. SetInfo then moves the label and neighbours on, while the pages keep their content
    // until the slide ends.
    chapter = next->chap;
    SetInfo();
    StartSlide(+1);
}

void SelectLevelPanel::Previous() {
    eng::LogInfo("Previous");
    if (isWaitting || isSliding()) return;
    PageController* previous = page(0);
    if (!previous) return;
    isWaitting = true;
    // From page 1 of 9 the left page holds 9, so chapter becomes 9 and its neighbours 8 and 1.
    chapter = previous->chap;
    SetInfo();
    StartSlide(-1);
}

void SelectLevelPanel::StartSlide(int direction) {
    // +1 brings in the right page and -1 the left one; SetUp and Done put it back to 0, the value
    // at rest.
    slideDirection_ = direction;
    slideTime_ = 0.0f;
    if (anim) anim->SetBool(direction > 0 ? "ToLeft" : "ToRight", true);
}

void SelectLevelPanel::PlaceStrip(float x) {
    if (!pageStrip) return;
    // Only x changes, so the strip keeps the height given by its layout.
    if (auto* rect = pageStrip->GetComponent<eng::RectTransform>())
        rect->SetAnchoredPosition({x, rect->anchoredPosition.y});
}

void SelectLevelPanel::Update() {
    Panel::Update();
    if (!isSliding()) return;
    // The slide runs on real time: level selection is also reached from the pause screen.
    slideTime_ += world().time().unscaledDeltaTime;
    // A duration of zero or less ends the slide in one frame instead of dividing by zero, and the
    // cap keeps a long frame from overshooting.
    const float t = slideSeconds > 0.0f ? std::min(1.0f, slideTime_ / slideSeconds) : 1.0f;
    // With a distance of 1000, a +1 slide is at -500 halfway through: the strip moves left as the
    // right page comes in.
    PlaceStrip(-static_cast<float>(slideDirection_) * slideDistance * Smooth(t));
    if (t < 1.0f) return;
    // Done first brings the centre page back into view with the new chapter; SetWait can then
    // refill the side page that was showing until now.
    Done();
    SetWait();
}

void SelectLevelPanel::Done() {
    slideDirection_ = 0;
    if (anim) {
        anim->SetBool("ToLeft", false);
        anim->SetBool("ToRight", false);
    }
    // The strip jumps back under a centre page that now shows what slid in.
    PlaceStrip(0.0f);
    if (PageController* centre = page(1)) centre->SetUp(chapter, mode);
}

void SelectLevelPanel::SetWait() {
    isWaitting = false;
    if (PageController* p = page(0)) p->SetUp(prevChap, mode);
    if (PageController* p = page(2)) p->SetUp(nextChap, mode);
}

void SelectLevelPanel::SetUpChap() {
    // Refreshes the labels only; the pages keep their content.
    SetInfo();
    SetLabel(levelPlayTmp,
             LevelCaption(world(), std::min(PrefInfo::GetTotalUnlockedLevel(GameMode::VizirIrav),
                                            TotalOf(GameMode::VizirIrav))));
}

void SelectLevelPanel::PlaySpecialLevel() {
    Close();
    if (Controller* controller = Controller::Instance.get())
        controller->PlayChallenge(currentLevel, mode, false);
}

void SelectLevelPanel::OnClickPlayBtn() {
    Controller* controller = Controller::Instance.get();
    if (mode == GameMode::iqPack) {
        sounds::Play(SFX::homeClick, 1.0f);
        Close();
        if (controller) controller->PlayChallenge(currentLevel, GameMode::iqPack, false);
        return;
    }
    if (mode != GameMode::Special) {
        if (controller) controller->PlayChallenge(currentLevel, mode, false);
        sounds::Play(SFX::homeClick, 1.0f);
        Close();
        return;
    }
    // Special level 3 needs 30 unlocked main levels. Once earned, it starts at once if opened
    // before, otherwise after a rewarded video.
    if (LevelBtn::IsSpecialEarned(currentLevel)) {
        if (PrefInfo::IsLevelSpecialPassed(currentLevel)) {
            PlaySpecialLevel();
            return;
        }
        if (MasterControl* hub = MasterControl::Instance.get()) {
            // The callback holds this reference and tests it, so an answer without a reward, or
            // after the panel has gone, starts nothing.
            eng::Ref<SelectLevelPanel> self = this;
            hub->ShowRewardedAd([self](bool earned) {
                if (earned && self) self->PlaySpecialLevel();
            });
        }
        return;
    }
    // Reached when main-mode progress has not earned the special level; the panel stays open under
    // the message.
    if (MessagePanel* message = MessagePanel::Instance.get())
        message->SetUp(TextOf(world(), "/FinishMode/KeepPlayingText"),
                       TextOf(world(), "/Common/MessageText"), false);
}

void SelectLevelPanel::OnClickHome() {
    sounds::Play(SFX::clickSFX, 1.0f);
    if (Home* home = Home::Instance.get()) home->Show();
    Deactive();
}

}  // namespace pondra
