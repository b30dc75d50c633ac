// A group-completion zone: which emoji lies on it, and its verdict on that emoji.
#include "game/modes/emoji_group_check.h"

#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/tween/tween_system.h"
#include "game/modes/emoji_group_drag.h"
#include "game/modes/emoji_group_obj.h"
#include "game/presentation/sound_manager.h"

namespace pondra {

namespace {

// Keeps track of the emoji lying over a zone and judges it by id. The trigger events link the two
// both ways, through the zone's ego and the emoji's egc, and the emoji calls Check when its glide
// ends with that link in place. A match goes through Deactive to EmojiGroupDrag, which brings in
// the next zone or ends the level. A mismatch leaves the emoji lying for a moment, then
// RemoveDragObj sends it home.
void PlayZoneSound(SFX sound) {
    if (SoundManager* sounds = SoundManager::Instance.get())
        sounds->PlaySFX(sound, EmojiGroupCheck::kSoundVolume);
}

EmojiGroupObj* EmojiOf(const eng::Collider2D& collider) {
    return collider.gameObject().GetComponent<EmojiGroupObj>();
}

}  // namespace

void EmojiGroupCheck::Reflect(eng::TypeBuilder<EmojiGroupCheck>& t) {
    using Self = EmojiGroupCheck;
    t.Field("ego", &Self::ego)
        .Field("id", &Self::id)
        .Field("contactTag", &Self::contactTag)
        .Field("isContact", &Self::isContact)
        .Field("onTrue", &Self::onTrue)
        .Field("onFalse", &Self::onFalse)
        .Field("isDeactive", &Self::isDeactive)
        .Field("listArt", &Self::listArt)
        .Method("Check", &Self::Check)
        .Method("Deactive", &Self::Deactive)
        .Method("Active", &Self::Active)
        .Method("FadeGroup", &Self::FadeGroup)
        .Method("DelayRemoveDragObj", &Self::DelayRemoveDragObj)
        .Method("RemoveDragObj", &Self::RemoveDragObj);
}

bool EmojiGroupCheck::Accepts(const eng::Collider2D& other) const {
    // A solved zone ignores exits as well as entries, so ego goes on naming the emoji placed on
    // it.
    if (isDeactive) return false;
    return contactTag.empty() || other.CompareTag(contactTag);
}

void EmojiGroupCheck::OnTriggerEnter2D(eng::Collider2D& other) {
    if (!Accepts(other)) return;
    EmojiGroupObj* emoji = EmojiOf(other);
    if (!emoji || emoji->isDeactive) return;
    ego = emoji;
    emoji->isSet = true;
    emoji->egc = this;
    isContact = true;
}

void EmojiGroupCheck::OnTriggerExit2D(eng::Collider2D& other) {
    if (!Accepts(other)) return;
    EmojiGroupObj* emoji = EmojiOf(other);
    // Once a second emoji has entered, ego names that one, and the first one leaving must not
    // clear it.
    if (!emoji || emoji != ego.get()) return;
    // Only this zone's claim is dropped: the emoji may already lie over another one.
    if (emoji->egc.get() == this) {
        emoji->isSet = false;
        emoji->egc.Reset();
    }
    ego.Reset();
    isContact = false;
}

void EmojiGroupCheck::Check() {
    EmojiGroupObj* emoji = ego.get();
    if (!emoji) return;
    EmojiGroupDrag* drag = EmojiGroupDrag::Instance.get();
    eng::Vec3 at = emoji->transform().position();
    if (emoji->id == id) {
        if (drag) drag->ShowTrue({at.x, at.y});
        emoji->OnTrue();
        // Runs before Deactive, so listeners still see this zone as in play.
        onTrue.Invoke();
        Deactive();
        PlayZoneSound(SFX::trueAnswer);
    } else {
        if (drag) drag->ShowFalse({at.x, at.y});
        onFalse.Invoke();
        DelayRemoveDragObj(kWrongStay);
        PlayZoneSound(SFX::falseAnswer);
    }
}

void EmojiGroupCheck::Deactive() {
    // ego must still be set at this point: EmojiGroupDrag::Check reads it to hide the placed emoji
    // when another zone follows.
    if (EmojiGroupDrag* drag = EmojiGroupDrag::Instance.get()) drag->Check(this);
    isDeactive = true;
    SetColliderEnabled(false);
}

void EmojiGroupCheck::Active() {
    gameObject().SetActive(true);
    isDeactive = false;
    SetColliderEnabled(true);
}

void EmojiGroupCheck::SetColliderEnabled(bool enabled) {
    // An object can carry several colliders, and one left enabled would go on raising trigger
    // events.
    for (eng::Collider2D* collider : gameObject().GetComponents<eng::Collider2D>())
        collider->SetEnabled(enabled);
}

void EmojiGroupCheck::FadeGroup() {
    auto& tweens = eng::Tweens(world());
    for (const eng::Ref<eng::GameObject>& art : listArt) {
        eng::GameObject* picture = art.get();
        if (!picture) continue;
        // Ends tweens already running on the picture, so they do not compete with the fade.
        tweens.Cancel(*picture);
        tweens.ColorTo(*picture, {1.0f, 1.0f, 1.0f, 0.0f}, kFadeTime);
    }
}

void EmojiGroupCheck::DelayRemoveDragObj(float seconds) {
    isContact = false;
    if (EmojiGroupObj* emoji = ego.get()) emoji->isAutoMoving = true;
    // Picking the emoji up does not withdraw this call; RemoveDragObj looks at the situation
    // afresh when it fires.
    Invoke("RemoveDragObj", seconds, [this] { RemoveDragObj(); });
}

void EmojiGroupCheck::RemoveDragObj() {
    EmojiGroupObj* emoji = ego.get();
    // Empty when the emoji was carried off the zone during the wait, as the trigger exit has
    // cleared it.
    if (!emoji) return;
    // Picked up again during the wait: the finger decides where it goes.
    EmojiGroupDrag* drag = EmojiGroupDrag::Instance.get();
    if (drag && drag->isDragging && drag->eObj.get() == emoji) return;
    emoji->isAutoMoving = true;
    emoji->to = emoji->startPoint;
    // Cleared before MoveTo because Glide ends by calling the zone's Check if isSet still holds,
    // and the trip home is not to be judged.
    emoji->isSet = false;
    emoji->MoveTo();
    // Frees the zone at once, without waiting for the emoji to leave it, so the later trigger exit
    // finds no match and changes nothing.
    ego.Reset();
}

}  // namespace pondra
