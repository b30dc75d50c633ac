// The IQ-pack screen and its pack buttons.
#include "game/ui/home/iq_pack_panel.h"

#include <array>

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/world.h"
#include "game/core/controller.h"
#include "game/core/game_controller.h"
#include "game/core/level_manager.h"
#include "game/core/pref_info.h"
#include "game/core/sounds.h"
#include "game/services/localization_source.h"
#include "game/ui/home/home.h"
#include "game/ui/panel/message_panel.h"
#include "game/ui/panel/ui_text.h"

namespace pondra {

namespace {
/// The built-in table, and the spacing of packs past its end.
constexpr std::array<int, 5> kBuiltInTable{30, 60, 90, 120, 150};
// With the built-in table and eight buttons, the packs past the fifth open at 180, 210 and 240.
constexpr int kPackSpacing = 30;

// A missing Controller counts as a normal build, so the unlock check in OnClickBtn stays in force.
bool IsTestBuild() {
    Controller* controller = Controller::Instance.get();
    return controller && controller->isTest;
}
}  // namespace

// ----- IQPackButton -----------------------------------------------------------------

void IQPackButton::Reflect(eng::TypeBuilder<IQPackButton>& t) {
    // currentLevel is left out because SetUp works it out again from the stored progress.
    t.Field("idPack", &IQPackButton::idPack)
        .Field("levelUnlock", &IQPackButton::levelUnlock)
        .Field("unlockText", &IQPackButton::unlockText)
        .Field("completeText", &IQPackButton::completeText)
        .Field("mainImg", &IQPackButton::mainImg)
        .Field("lockPackImg", &IQPackButton::lockPackImg)
        .Field("unlockPackImg", &IQPackButton::unlockPackImg)
        .Field("completeImg", &IQPackButton::completeImg)
        .Field("normalSprite", &IQPackButton::normalSprite)
        .Field("completeSprite", &IQPackButton::completeSprite)
        .Field("completeObj", &IQPackButton::completeObj)
        .Field("stepMarkers", &IQPackButton::stepMarkers)
        .Field("stepDoneColor", &IQPackButton::stepDoneColor)
        .Field("stepTodoColor", &IQPackButton::stepTodoColor)
        .Method("SetUp", &IQPackButton::SetUp)
        .Method("OnClickBtn", &IQPackButton::OnClickBtn);
}

bool IQPackButton::isUnlocked() const {
    // The idPack test matters because a coming-soon button keeps levelUnlock 0, which the progress
    // comparison alone would pass. Reaching the level exactly is enough: progress 60 opens a pack
    // with levelUnlock 60.
    return idPack >= 0 && PrefInfo::GetTotalUnlockedLevel(GameMode::VizirIrav) >= levelUnlock;
}

// Level numbers start at 1, so pack 2 covers levels 21 to 30. The wins need not be consecutive:
// stars on 21 and 23 alone give 2.
int IQPackButton::LevelsDone() const {
    if (idPack < 0) return 0;
    int done = 0;
    for (int i = 1; i <= kLevelsPerPack; ++i)
        if (PrefInfo::StarsOf(
                PrefInfo::GetLevelStats(idPack * kLevelsPerPack + i, GameMode::iqPack)) > 0)
            ++done;
    return done;
}

// The first level decides for the whole pack. With 25 levels in total, pack 2 starts at 21 and
// counts as present, while pack 3 starts at 31 and does not. For idPack -1 the first level works
// out as -9, which is below any total, so the sign has to be tested as well.
bool IQPackButton::HasLevels() const {
    const int first = idPack * kLevelsPerPack + 1;
    const int total = LevelManager::Instance
                          ? LevelManager::Instance->GetTotalLevel(GameMode::iqPack)
                          : LevelManager::DefaultTotalLevel(GameMode::iqPack);
    return idPack >= 0 && first <= total;
}

// Runs each time the button is enabled. levelUnlock must be in place by then, which is why
// IQPackPanel::Show reloads the table before it opens the panel.
void IQPackButton::SetUp() {
    // A pack whose levels do not ship yet is shown as coming, like the last button.
    if (!HasLevels()) {
        SetLabel(unlockText, TextOf(world(), "/Common/ComingSoonText"));
        if (mainImg && lockPackImg) mainImg->SetSprite(lockPackImg);
        return;
    }
    SetLabel(unlockText, TextOf(world(), "/IQPack/UnlockAt") + " " + std::to_string(levelUnlock));
    currentLevel = static_cast<float>(PrefInfo::GetTotalUnlockedLevel(GameMode::VizirIrav));
    // This is the same test as isUnlocked without the idPack check, since HasLevels has already
    // ruled out negative packs.
    const bool unlocked = currentLevel >= static_cast<float>(levelUnlock);
    const bool complete = IQPackPanel::IsPackComplete(idPack);
    if (mainImg) {
        // When no sprite is set for the state, the image keeps its present look and size.
        // Otherwise it is resized after the swap to fit the new sprite.
        if (const eng::SpritePtr& look = unlocked ? unlockPackImg : lockPackImg) {
            mainImg->SetSprite(look);
            mainImg->SetNativeSize();
        }
    }
    if (completeImg) {
        if (const eng::SpritePtr& look = complete ? completeSprite : normalSprite) {
            completeImg->SetSprite(look);
            completeImg->SetNativeSize();
        }
    }
    // A completed pack hides the unlock label even if a newer table has raised its level above the
    // player's progress.
    if (unlockText) unlockText->gameObject().SetActive(!complete && !unlocked);
    if (complete) SetLabel(completeText, "");
    if (completeObj) completeObj->SetActive(complete);
    // The markers tell how far into the pack the player got; they mean nothing while the
    // pack is shut.
    const int done = LevelsDone();
    for (size_t i = 0; i < stepMarkers.size(); ++i) {
        eng::Image* marker = stepMarkers[i].get();
        if (!marker) continue;
        marker->gameObject().SetActive(unlocked);
        // LevelsDone is a count, so three wins give markers 0, 1 and 2 the done colour.
        marker->color = static_cast<int>(i) < done ? stepDoneColor : stepTodoColor;
    }
}

// The suffix is added after the lookup, so a number such as the unlock level needs no placeholder
// in the translated text. Without a MessagePanel nothing is shown.
void IQPackButton::ShowMessage(const std::string& key, const std::string& suffix) {
    if (MessagePanel* message = MessagePanel::Instance.get())
        message->SetUp(TextOf(world(), key) + suffix, TextOf(world(), "/Common/MessageText"),
                       false);
}

void IQPackButton::OnClickBtn() {
    // This check comes before the test-build exception, so a test build can skip the unlock level
    // but still cannot start a pack without levels.
    if (!HasLevels()) {
        ShowMessage("/Common/AvailableNextUpdateText");
        return;
    }
    if (!isUnlocked() && !IsTestBuild()) {
        ShowMessage("/IQPack/UnlockAt", " " + std::to_string(levelUnlock));
        return;
    }
    sounds::Play(SFX::homeClick, 1.0f);
    GameController* game = GameController::Instance.get();
    // The pack and its lives are stored before the level is set up, because GameUI::SetUp reads
    // both from the controller to draw the hearts and to recognise pack 0.
    if (game) {
        game->currentIQPack = idPack;
        game->currentHeart = GameController::kIQPackLives;
    }
    if (IQPackPanel* panel = IQPackPanel::Instance.get()) panel->Close();
    // A pack is entered at its first level whatever was won before: pack 2 starts at level 21.
    if (game) game->SetUp(idPack * kLevelsPerPack + 1, GameMode::iqPack);
}

// ----- IQPackPanel ------------------------------------------------------------------

void IQPackPanel::Reflect(eng::TypeBuilder<IQPackPanel>& t) {
    Panel::Reflect(t);
    t.Field("totalPackAvalble", &IQPackPanel::totalPackAvalble)
        .Field("iQPackButtons", &IQPackPanel::iQPackButtons)
        .Field("unlockPack", &IQPackPanel::unlockPack)
        .Method("OnClickExitBtn", &IQPackPanel::OnClickExitBtn);
}

void IQPackPanel::PostInit() {
    Instance = this;
    // Loading here fills unlockPack before the screen is first opened. NoiHomeIQPack reads that
    // list through Instance for the home screen badge.
    LoadUnlockTable();
}

// Keeps the stored table both as raw text and as numbers, then builds unlockPack from the numbers.
// It can be called repeatedly, as the list is replaced and not extended.
void IQPackPanel::LoadUnlockTable() {
    unlock_iq_pack = PrefInfo::Store().GetString("unlock_iq_pack", kDefaultUnlockTable);
    unlock_iq_pack_list = PrefInfo::GetIntList("unlock_iq_pack", kDefaultUnlockTable);
    for (int level : unlock_iq_pack_list) eng::LogInfo("unlock iqPack ", level);
    // A stored table shorter than the row of buttons leaves the last packs at the levels
    // of the built-in table, so every pack still has a level to open at.
    unlockPack = unlock_iq_pack_list;
    // A stored table of 20,40 with six buttons becomes 20, 40, 90, 120, 150, 180: the gaps are
    // filled by position from the built-in table, then by adding the spacing to the last entry. A
    // table longer than the row of buttons is kept whole.
    for (size_t i = unlockPack.size(); i < iQPackButtons.size(); ++i)
        unlockPack.push_back(i < kBuiltInTable.size()
                                 ? kBuiltInTable[i]
                                 : (unlockPack.empty() ? 0 : unlockPack.back()) + kPackSpacing);
    // The fill above guarantees an entry for each button, so the index stays in range. An empty
    // slot is skipped but still uses up its entry.
    for (size_t i = 0; i < iQPackButtons.size(); ++i)
        if (iQPackButtons[i]) iQPackButtons[i]->levelUnlock = unlockPack[i];
}

void IQPackPanel::Show() {
    // The remote settings may have brought a new table since start-up.
    LoadUnlockTable();
    // Opening comes last, so buttons enabled along with the panel draw themselves with the new
    // levels.
    Panel::Show();
}

// Completion is a stored flag per pack, such as CompletePack0, and is not worked out from the
// stars. A missing flag or a negative pack means not complete.
bool IQPackPanel::IsPackComplete(int idPack) {
    return idPack >= 0 && PrefInfo::Store().GetInt("CompletePack" + std::to_string(idPack), 0) == 1;
}

void IQPackPanel::OnClickExitBtn() {
    Close();
    if (Home* home = Home::Instance.get()) {
        // Home is refreshed before it is made active, so it comes back with current progress.
        home->SetUp();
        home->Active();
    }
}

}  // namespace pondra
