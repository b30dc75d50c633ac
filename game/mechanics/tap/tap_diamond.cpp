// Crack the rock.
#include "game/mechanics/tap/tap_diamond.h"

#include "engine/core/world.h"
#include "engine/tween/tween_system.h"
#include "game/core/level_input.h"
#include "game/core/sounds.h"

namespace pondra {

namespace {
// Breaks one layer per tap through a timed sequence. OnMouseUpAsButton takes the canTap lock and
// starts BreakRoutine, which swings, swaps the layer for its gem, sends the gem off and then
// releases the lock. currentTap indexes three parallel lists, so their entries must line up; the
// layer list alone sets how many taps are needed.
constexpr float kFlyVolume = 0.3f;

// Gives null for an index outside the list, so the gem and place lists may be shorter than the
// layer list.
template <typename T>
T* At(const std::vector<eng::Ref<T>>& list, int index) {
    return index >= 0 && static_cast<size_t>(index) < list.size()
               ? list[static_cast<size_t>(index)].get()
               : nullptr;
}
}  // namespace

void TapDiamond::Reflect(eng::TypeBuilder<TapDiamond>& t) {
    BaseLevel::Reflect(t);
    t.Field("anim", &TapDiamond::anim)
        .Field("disableObjectList", &TapDiamond::disableObjectList)
        .Field("enableObjectList", &TapDiamond::enableObjectList)
        .Field("endDiamondList", &TapDiamond::endDiamondList)
        .Field("effectSfx", &TapDiamond::effectSfx)
        .Field("canTap", &TapDiamond::canTap);
}

void TapDiamond::Start() {
    totalTap = static_cast<int>(disableObjectList.size());
}

void TapDiamond::OnMouseUpAsButton() {
    // The currentTap test matters after the last layer, because BreakRoutine sets canTap back to
    // true even then.
    if (!canTap || currentTap >= totalTap || !LevelTakesInput(Map())) return;
    canTap = false;
    StartSequence(BreakRoutine());
}

eng::Sequence TapDiamond::BreakRoutine() {
    if (eng::SkeletonAnimation* swing = anim.get()) swing->SetAnimation(0, "idle", false);
    co_await eng::Wait(kSwingTime);
    sounds::PlayClip(sounds::AppearClip(), 1.0f);
    eng::GameObject* layer = At(disableObjectList, currentTap);
    if (layer) layer->SetActive(false);
    eng::GameObject* gem = At(enableObjectList, currentTap);
    if (gem) gem->SetActive(true);
    if (eng::ParticleSystem* burst = effectSfx.get()) {
        if (layer) burst->transform().SetPosition(layer->transform().position());
        burst->Play();
    }
    // The lock holds for kSwingTime plus kBreakTime, 0.9 + 0.4 = 1.3 s, whether or not a character
    // or gem is linked.
    co_await eng::Wait(kBreakTime);
    if (gem)
        if (eng::GameObject* place = At(endDiamondList, currentTap)) {
            eng::Tweens(world()).MoveTo(*gem, place->transform().position(), kFlyTime);
            sounds::PlayClip(sounds::FlyClip(), kFlyVolume);
        }
    // Raised only after all three lookups, so layer, gem and place come from the same index.
    ++currentTap;
    // The 0.6 s delay is longer than the 0.5 s flight, which leaves the last gem time to land.
    if (currentTap >= totalTap) FinishLevel(kFinishDelay);
    canTap = true;
}

}  // namespace pondra
