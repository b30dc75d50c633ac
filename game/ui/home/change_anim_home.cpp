// The home character's mood.
#include "game/ui/home/change_anim_home.h"

#include "engine/core/world.h"

namespace pondra {

// Picks a random animation each time the component is enabled. PickMood waits for the end of the
// frame, then sets one entry of animList; an empty list or missing skeleton changes nothing.
void ChangeAnimHome::Reflect(eng::TypeBuilder<ChangeAnimHome>& t) {
    t.Field("animHome", &ChangeAnimHome::animHome).Field("animList", &ChangeAnimHome::animList);
}

void ChangeAnimHome::OnEnable() {
    StartSequence(PickMood());
}

eng::Sequence ChangeAnimHome::PickMood() {
    co_await eng::EndOfFrame();
    if (!animHome || animList.empty()) co_return;
    const int pick = world().random().Range(0, static_cast<int>(animList.size()));
    animHome->SetAnimation(0, animList[static_cast<size_t>(pick)], true);
}

}  // namespace pondra
