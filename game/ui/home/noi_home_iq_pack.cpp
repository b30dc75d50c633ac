// The IQ-mode button's badge and look.
#include "game/ui/home/noi_home_iq_pack.h"

#include <algorithm>

#include "engine/core/game_object.h"
#include "engine/ui/image.h"
#include "game/core/pref_info.h"
#include "game/ui/home/iq_pack_panel.h"

namespace pondra {

// Sets the badge and the look of the IQ-mode button from main-mode progress. SetUp compares the
// completed packs with TotalPackUnlocked for the badge, then hands the lock state to
// DoStateTransition for the sprites. The unlock table and the number of packs come from
// IQPackPanel, so that panel must have loaded its table for the badge to be updated; the look does
// not depend on it.
void NoiHomeIQPack::Reflect(eng::TypeBuilder<NoiHomeIQPack>& t) {
    t.Field("iqPackBtn", &NoiHomeIQPack::iqPackBtn)
        .Field("notiObj", &NoiHomeIQPack::notiObj)
        .Field("button", &NoiHomeIQPack::button)
        .Field("lockNormal", &NoiHomeIQPack::lockNormal)
        .Field("lockPress", &NoiHomeIQPack::lockPress)
        .Field("unlockNormal", &NoiHomeIQPack::unlockNormal)
        .Field("unlockPress", &NoiHomeIQPack::unlockPress)
        .Field("levelUnlockIQPack", &NoiHomeIQPack::levelUnlockIQPack)
        .Method("SetUp", &NoiHomeIQPack::SetUp);
}

int NoiHomeIQPack::TotalPackUnlocked() const {
    IQPackPanel* packs = IQPackPanel::Instance.get();
    if (!packs) return 0;
    const int unlocked = PrefInfo::GetTotalUnlockedLevel(GameMode::VizirIrav);
    int count = 0;
    // An entry equal to the progress counts as reached.
    for (int entry : packs->unlockPack)
        if (entry <= unlocked) ++count;
    // With entries 30, 60, 90 and progress 75 the count is 2, but a single existing pack brings it
    // down to 1.
    return std::min(count, packs->totalPackAvalble);
}

void NoiHomeIQPack::SetUp() {
    const int unlocked = PrefInfo::GetTotalUnlockedLevel(GameMode::VizirIrav);
    IQPackPanel* packs = IQPackPanel::Instance.get();
    // The table must be known to hold something before its front is read.
    if (packs && !packs->unlockPack.empty() && packs->unlockPack.front() < unlocked) {
        int completed = 0;
        for (int i = 0; i < packs->totalPackAvalble; ++i)
            if (IQPackPanel::IsPackComplete(i)) ++completed;
        // Two packs unlocked and one completed shows the badge; completing the second hides it.
        if (notiObj) notiObj->SetActive(completed < TotalPackUnlocked());
    }
    // Unlocking exactly the required level already gives the open look.
    DoStateTransition(unlocked < levelUnlockIQPack);
}

void NoiHomeIQPack::DoStateTransition(bool isLock) {
    eng::Button* target = button.get();
    if (!target) return;
    const eng::SpritePtr& normal = isLock ? lockNormal : unlockNormal;
    const eng::SpritePtr& pressed = isLock ? lockPress : unlockPress;
    // A sprite that is not set leaves that part of the button as it was.
    if (normal)
        if (auto* image = target->gameObject().GetComponent<eng::Image>()) image->SetSprite(normal);
    if (pressed) {
        target->pressedSprite = pressed;
        target->transition = eng::SelectableTransition::SpriteSwap;
    }
}

}  // namespace pondra
