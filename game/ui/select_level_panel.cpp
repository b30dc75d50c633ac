// Level selection.
#include "game/ui/select_level_panel.h"

#include <algorithm>

#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "game/core/controller.h"
#include "game/core/game_controller.h"
#include "game/core/level_manager.h"
#include "game/core/pref_info.h"
#include "game/core/sounds.h"
#include "game/ui/home.h"
#include "game/ui/ui_text.h"

namespace pondra {

namespace {
// Shows a mode's levels as pages of numbered buttons and starts the one picked. SetUp has to run
// first: it sets the mode, the page count and the current page, which DrawPage turns into a
// caption and button states. The paging buttons move the chapter within its ends and draw again. A
// click checks the level once more, then closes the panel before the controller plays it.
int TotalOf(GameMode mode) {
    return LevelManager::Instance ? LevelManager::Instance->GetTotalLevel(mode)
                                  : LevelManager::DefaultTotalLevel(mode);
}
// The saved count is capped at what the mode has: 40 unlocked of 36 levels counts as 36.
int OpenLevelsOf(GameMode mode) {
    return std::min(PrefInfo::GetTotalUnlockedLevel(mode), TotalOf(mode));
}
}  // namespace

void SelectLevelPanel::Reflect(eng::TypeBuilder<SelectLevelPanel>& t) {
    Panel::Reflect(t);
    t.Field("titleText", &SelectLevelPanel::titleText)
        .Field("levelButtons", &SelectLevelPanel::levelButtons)
        .Method("OnClickNext", &SelectLevelPanel::OnClickNext)
        .Method("OnClickPrevious", &SelectLevelPanel::OnClickPrevious)
        .Method("OnClickLevel", &SelectLevelPanel::OnClickLevel)
        .Method("OnClickHome", &SelectLevelPanel::OnClickHome);
}

void SelectLevelPanel::PostInit() {
    Instance = this;
}

void SelectLevelPanel::SetUp(GameMode m) {
    mode = m;
    const int total = TotalOf(m);
    // Rounds up, so 30 levels make (30 + 11) / 12 = 3 pages; a mode without levels still gets one.
    totalChap = std::max(1, (total + kLevelsPerPage - 1) / kLevelsPerPage);
    const int current = std::max(1, OpenLevelsOf(m));
    // Opens on the page of the highest open level: 14 open gives (14 + 11) / 12 = 2.
    chapter = std::min((current + kLevelsPerPage - 1) / kLevelsPerPage, totalChap);
    DrawPage();
    Show();
    if (GameController* game = GameController::Instance.get()) game->canTap = false;
}

void SelectLevelPanel::DrawPage() {
    SetLabel(titleText, std::string(ModeName(mode)) + " " + std::to_string(chapter) + "/" +
                            std::to_string(totalChap));
    const int total = TotalOf(mode);
    const int open = OpenLevelsOf(mode);
    for (size_t i = 0; i < levelButtons.size(); ++i) {
        eng::Button* button = levelButtons[i].get();
        if (!button) continue;
        const int level = LevelAt(static_cast<int>(i));
        // With 30 levels, page 3 hides the buttons for 31 to 36; levels that exist but are not
        // open stay visible and cannot be pressed.
        button->gameObject().SetActive(level <= total);
        if (level > total) continue;
        button->SetInteractable(level <= open);
        if (auto* label = button->gameObject().GetComponentInChildren<eng::Text>(true))
            label->SetText(std::to_string(level));
    }
}

void SelectLevelPanel::OnClickNext() {
    if (chapter < totalChap) ++chapter;
    DrawPage();
}

void SelectLevelPanel::OnClickPrevious() {
    if (chapter > 1) --chapter;
    DrawPage();
}

void SelectLevelPanel::OnClickLevel(int index) {
    const int level = LevelAt(index);
    // The index needs its own check: index 12 on page 1 would give level 13, which may well be
    // open.
    if (index < 0 || index >= kLevelsPerPage || level > OpenLevelsOf(mode)) return;
    sounds::Play(SFX::clickSFX, 1.0f);
    Close();
    if (Controller* controller = Controller::Instance.get())
        controller->PlayChallenge(level, mode, true);
}

void SelectLevelPanel::OnClickHome() {
    Close();
    if (Home* home = Home::Instance.get()) home->Show();
}

}  // namespace pondra
