// The jumping button.
#include "game/mechanics/tap/button_tap_obj.h"

#include "engine/core/world.h"
#include "engine/tween/tween_system.h"
#include "game/core/sounds.h"
#include "game/mechanics/tap/tap_button_controller.h"

namespace pondra {

namespace {
constexpr float kClipVolume = 0.6f;
/// A frame's margin after the move, so the button is surely at rest before it lights up.
constexpr float kSettle = 0.01f;
}  // namespace

void ButtonTapObj::Reflect(eng::TypeBuilder<ButtonTapObj>& t) {
    t.Field("controller", &ButtonTapObj::controller)
        .Field("listPos", &ButtonTapObj::listPos)
        .Field("sr", &ButtonTapObj::sr)
        .Field("activeSp", &ButtonTapObj::activeSp)
        .Field("deactiveSp", &ButtonTapObj::deactiveSp)
        .Field("timeWaitPress", &ButtonTapObj::timeWaitPress)
        .Field("timeMove", &ButtonTapObj::timeMove)
        .Field("onTapClip", &ButtonTapObj::onTapClip)
        .Field("onMoveClip", &ButtonTapObj::onMoveClip)
        .Method("Active", &ButtonTapObj::Active)
        .Method("Deactive", &ButtonTapObj::Deactive)
        .Method("NextPos", &ButtonTapObj::NextPos);
}

void ButtonTapObj::Awake() {
    if (!sr) sr = GetComponent<eng::SpriteRenderer>();
}

void ButtonTapObj::Show(const eng::SpritePtr& sprite) {
    if (eng::SpriteRenderer* renderer = sr.get(); renderer && sprite) renderer->SetSprite(sprite);
}

void ButtonTapObj::Active() {
    Show(activeSp);
}

void ButtonTapObj::Deactive() {
    sounds::PlayClip(onTapClip, kClipVolume);
    Show(deactiveSp);
}

void ButtonTapObj::NextPos() {
    StartSequence(JumpRoutine());
}

eng::Sequence ButtonTapObj::JumpRoutine() {
    co_await eng::Wait(timeWaitPress);
    // Places are drawn without putting back; with none left the button stays where it is
    // rather than leaving the game stuck.
    std::erase_if(listPos, [](const eng::Ref<eng::GameObject>& p) { return !p; });
    if (!listPos.empty()) {
        int index = world().random().Range(0, static_cast<int>(listPos.size()));
        eng::Vec3 to = listPos[static_cast<size_t>(index)]->transform().position();
        listPos.erase(listPos.begin() + index);
        eng::Tweens(world()).MoveXYTo(gameObject(), to.xy(), timeMove);
        sounds::PlayClip(onMoveClip, kClipVolume);
        co_await eng::Wait(timeMove + kSettle);
    }
    Active();
    if (TapButtonController* owner = controller.get()) owner->Active();
}

}  // namespace pondra
