// Group completion's finger, markers and the order in which zones come into play.
#include "game/modes/emoji_group_drag.h"

#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/input/input.h"
#include "engine/physics/physics_2d.h"
#include "engine/tween/tween_system.h"
#include "game/core/controller.h"
#include "game/core/game_controller.h"
#include "game/modes/emoji_group_check.h"
#include "game/modes/emoji_group_obj.h"

namespace pondra {

namespace {

void ShowMarker(eng::GameObject* marker, eng::Vec2 point) {
    if (!marker) return;
    // Off and on again, so its appearing animation plays from the start at the new place.
    marker->SetActive(false);
    marker->transform().SetPosition({point.x, point.y, 0.0f});
    marker->SetActive(true);
}

}  // namespace

void EmojiGroupDrag::Reflect(eng::TypeBuilder<EmojiGroupDrag>& t) {
    using Self = EmojiGroupDrag;
    IGame::Reflect(t);
    t.Field("isDragging", &Self::isDragging)
        .Field("trans", &Self::trans)
        .Field("offsetY", &Self::offsetY)
        .Field("lay", &Self::lay)
        .Field("trueObj", &Self::trueObj)
        .Field("falseObj", &Self::falseObj)
        .Field("eObj", &Self::eObj)
        .Field("startZ", &Self::startZ)
        .Field("mousePos", &Self::mousePos)
        .Field("offSet", &Self::offSet)
        .Field("listCheck", &Self::listCheck)
        .Method("Check", &Self::Check)
        .Method("ShowTrue", &Self::ShowTrue)
        .Method("ShowFalse", &Self::ShowFalse);
}

void EmojiGroupDrag::Awake() {
    Instance = this;
}

void EmojiGroupDrag::Update() {
    LevelMap* root = Map();
    if (root && root->isFinished) return;
    const eng::Input& input = eng::Input::Of(world());
    eng::Vec2 touch = input.MouseWorldPosition();
    if (!isDragging && input.GetMouseButtonDown(0)) Press(touch);
    // Hold and release are never gated: an emoji in the finger is always let go of.
    if (isDragging && input.GetMouseButtonUp(0)) Release();
    if (isDragging) Follow(touch);
}

void EmojiGroupDrag::Press(eng::Vec2 touch) {
    if (won_) return;
    GameController* game = GameController::Instance.get();
    if (game && !game->canTap) return;
    if (Controller* controller = Controller::Instance.get())
        if (controller->IsPointerOverUIObject()) return;
    eng::RaycastHit2D hit =
        eng::Physics2D::Raycast(world(), touch, {0.0f, 0.0f}, kPressRayLength, lay);
    if (!hit) return;
    EmojiGroupObj* emoji = hit.collider->gameObject().GetComponent<EmojiGroupObj>();
    if (!emoji || emoji->isDeactive) return;
    eng::Vec3 at = emoji->transform().position();
    isDragging = true;
    trans = &emoji->gameObject();
    eObj = emoji;
    startZ = at.z;
    mousePos = touch;
    offSet = {at.x - touch.x, at.y - touch.y};
    emoji->Dragging();
}

void EmojiGroupDrag::Release() {
    isDragging = false;
    if (EmojiGroupObj* emoji = eObj.get()) StartSequence(LetGo(emoji));
}

eng::Sequence EmojiGroupDrag::LetGo(eng::Ref<EmojiGroupObj> emoji) {
    // The zones learn what lies over them in the physics step: a finger lifted the frame the
    // emoji arrived would otherwise send it home from right over its zone.
    co_await eng::NextFixedStep();
    EmojiGroupObj* let = emoji.get();
    if (!let || (isDragging && eObj.get() == let)) co_return;
    let->EndDrag();
    eng::Vec3 at = let->transform().position();
    let->transform().SetPosition({at.x, at.y, startZ});
}

void EmojiGroupDrag::Follow(eng::Vec2 touch) {
    eng::GameObject* held = trans.get();
    if (!held) return;
    held->transform().SetPosition({touch.x + offSet.x, touch.y + offSet.y + offsetY, 0.0f});
}

void EmojiGroupDrag::Check(EmojiGroupCheck* zone) {
    std::erase_if(listCheck,
                  [zone](const eng::Ref<EmojiGroupCheck>& z) { return z.get() == zone; });
    if (listCheck.empty()) {
        // The last group stays on screen with its emoji: it is the picture the player won with.
        won_ = true;
        OnFinish();
        return;
    }
    if (zone) {
        if (EmojiGroupObj* placed = zone->ego.get()) HidePlaced(*placed);
        zone->FadeGroup();
    }
    if (EmojiGroupCheck* next = listCheck.front().get()) next->Active();
}

void EmojiGroupDrag::HidePlaced(EmojiGroupObj& emoji) {
    for (eng::Collider2D* collider : emoji.gameObject().GetComponents<eng::Collider2D>())
        collider->SetEnabled(false);
    emoji.isDeactive = true;
    eng::Tweens(world()).ColorTo(emoji.gameObject(), {1.0f, 1.0f, 1.0f, 0.0f}, kHideTime);
    eng::Ref<eng::GameObject> hidden = &emoji.gameObject();
    Invoke("HidePlaced", kHideDeactivate, [hidden] {
        if (eng::GameObject* object = hidden.get()) object->SetActive(false);
    });
}

void EmojiGroupDrag::ShowTrue(eng::Vec2 point) {
    ShowMarker(trueObj.get(), point);
}

void EmojiGroupDrag::ShowFalse(eng::Vec2 point) {
    ShowMarker(falseObj.get(), point);
}

}  // namespace pondra
