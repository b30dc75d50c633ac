// A row-sorting piece: held, released, sent home, slid into its slot and landed.
#include "game/modes/emoji_obj.h"

#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/tween/tween_system.h"
#include "game/modes/drag_to_move_emoji.h"

namespace pondra {

namespace {

// Long enough to count as a tween, short enough to land this frame: it replaces whatever
// slide was moving the piece, so the finger alone moves it from here on.
constexpr float kHoldInPlaceTime = 0.00001f;

}  // namespace

void EmojiObj::Reflect(eng::TypeBuilder<EmojiObj>& t) {
    using Self = EmojiObj;
    t.Field("id", &Self::id)
        .Field("startLayer", &Self::startLayer)
        .Field("isSetLayer", &Self::isSetLayer)
        .Field("onSet", &Self::onSet)
        .Field("sr", &Self::sr)
        .Field("isSetLayerMask", &Self::isSetLayerMask)
        .Field("anim", &Self::anim)
        .Field("startPoint", &Self::startPoint)
        .Field("trans", &Self::trans)
        .Field("isSetted", &Self::isSetted)
        .Field("notAutoMove", &Self::notAutoMove)
        .Field("autoMove", &Self::autoMove)
        .Field("toCl", &Self::toCl)
        .Method("Dragging", &Self::Dragging)
        .Method("EndDrag", &Self::EndDrag)
        .Method("EndDrag2", &Self::EndDrag2)
        .Method("OnSet", &Self::OnSet)
        .Method("MoveToStart", &Self::MoveToStart)
        .Method("MoveToTruePos", static_cast<void (Self::*)(eng::Vec2)>(&Self::MoveToTruePos))
        .Method("FadeColor", &Self::FadeColor)
        .Method("TurnOffAnim", &Self::TurnOffAnim);
}

void EmojiObj::Awake() {
    // Queued pieces are authored inactive: they wake up when their turn comes, at the place
    // they wait, so that is where a wrong row sends them back to.
    ReadStart();
    trans = &gameObject();
}

void EmojiObj::Dragging() {
    StopAllSequences();
    autoMove = false;
    eng::Tweens(world()).MoveTo(gameObject(), transform().position(), kHoldInPlaceTime);
    Lift();
}

eng::Sequence EmojiObj::AfterDrop() {
    co_await eng::Wait(kSettleTime);
}

void EmojiObj::OnSet() {
    DragToMoveEmoji* controller = DragToMoveEmoji::Instance.get();
    if (controller) {
        auto& pieces = controller->dragObjs;
        std::erase_if(pieces, [this](const eng::Ref<eng::GameObject>& p) {
            return p.get() == &gameObject();
        });
        controller->Check();
        controller->SetActive(true);
    }
    if (eng::Animator* idle = anim.get()) TurnOffAnim(idle);
    autoMove = false;
    EndDrag();
    if (isSetLayerMask) gameObject().SetLayer(kPlacedLayer);
    onSet.Invoke();
}

void EmojiObj::MoveToStart() {
    StopAllSequences();
    StartSequence(SlideHome(kMoveTime));
}

eng::Sequence EmojiObj::SlideHome(float seconds) {
    autoMove = true;
    eng::Tweens(world()).MoveTo(gameObject(), startPoint, seconds);
    co_await eng::Wait(seconds + (kMoveWait - kMoveTime));
    autoMove = false;
    EndDrag();
}

void EmojiObj::MoveToTruePos(eng::Vec2 point) {
    MoveToTruePos(point, kMoveTime);
}

void EmojiObj::MoveToTruePos(eng::Vec2 point, float seconds) {
    StopAllSequences();
    StartSequence(SlideIntoSlot(point, seconds));
}

eng::Sequence EmojiObj::SlideIntoSlot(eng::Vec2 point, float seconds) {
    // No other piece may be picked up until this one has landed.
    if (DragToMoveEmoji* controller = DragToMoveEmoji::Instance.get()) controller->SetActive(false);
    autoMove = true;
    eng::Tweens(world()).MoveXYTo(gameObject(), point, seconds);
    co_await eng::Wait(seconds + (kMoveWait - kMoveTime));
    OnSet();
}

}  // namespace pondra
