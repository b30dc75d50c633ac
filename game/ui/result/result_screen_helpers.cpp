// Shared pieces of the win, fail and challenge screens.
#include "game/ui/result/result_screen_helpers.h"

#include <algorithm>
#include <cctype>

#include "engine/core/game_object.h"
#include "game/core/controller.h"
#include "game/core/level_manager.h"
#include "game/core/master_control.h"
#include "game/core/pref_info.h"
#include "game/ui/shop/coin_manager.h"

namespace pondra {

// Free helper functions that the result screens call; none keeps state of its own, since each call
// reads the singletons and the saved preferences afresh. A singleton may be absent, so each lookup
// is tested first and then falls back to another source or does nothing. MainLevelToResume builds
// on TotalLevels, and RequestReward on IsTestBuild.
void ShowObject(const eng::Ref<eng::GameObject>& object, bool shown) {
    if (object) object->SetActive(shown);
}

void ShowObjects(const std::vector<eng::Ref<eng::GameObject>>& objects, bool shown) {
    for (const auto& object : objects) ShowObject(object, shown);
}

bool IsShown(const eng::Ref<eng::GameObject>& object) {
    return object && object->activeSelf();
}

int TotalLevels(GameMode mode) {
    return LevelManager::Instance ? LevelManager::Instance->GetTotalLevel(mode)
                                  : LevelManager::DefaultTotalLevel(mode);
}

int MainLevelToResume() {
    // With 200 levels and a saved value of 201 this gives 200, so the result is a level that
    // exists.
    return std::min(PrefInfo::GetTotalUnlockedLevel(GameMode::VizirIrav),
                    TotalLevels(GameMode::VizirIrav));
}

bool IsTestBuild() {
    Controller* controller = Controller::Instance.get();
    return controller && controller->isTest;
}

void RequestReward(std::function<void()> earned) {
    if (IsTestBuild()) {
        // Runs before RequestReward returns, so a caller must have its state ready before it asks.
        earned();
        return;
    }
    MasterControl* hub = MasterControl::Instance.get();
    if (!hub) return;
    // The callback moves into the lambda and outlives this call; what it captures must still be
    // usable when the hub answers.
    hub->ShowRewardedAd([earned = std::move(earned)](bool ok) {
        if (ok) earned();
    });
}

void CreditCoins(int amount) {
    if (amount == 0) return;
    // Through the coin manager when the scene has one, so every coin label follows at once.
    if (CoinManager* coins = CoinManager::Instance.get())
        coins->AddCoin(amount);
    else
        PrefInfo::AddCoin(amount);
}

std::string UpperModeName(GameMode mode) {
    std::string name(ModeName(mode));
    // The unsigned char parameter matters: toupper is undefined for negative char values.
    std::transform(name.begin(), name.end(), name.begin(),
                   [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
    return name;
}

}  // namespace pondra

#include "game/core/back_button_controller.h"
#include "game/ui/panel/panel.h"

namespace pondra {

void StayOnBackStack(Panel& panel) {
    BackButtonController* back = BackButtonController::Instance.get();
    // Contains keeps the panel from being put on the stack twice, and a closed panel is left off
    // it.
    if (back && panel.isOpen() && !back->Contains(&panel)) back->Register(&panel);
}

}  // namespace pondra
