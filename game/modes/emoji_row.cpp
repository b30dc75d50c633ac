// A row takes the pieces of its category into its slots and turns the others away.
#include "game/modes/emoji_row.h"

#include "engine/core/game_object.h"
#include "game/modes/drag_to_move_emoji.h"
#include "game/modes/emoji_obj.h"
#include "game/presentation/sound_manager.h"

namespace pondra {

namespace {

void PlayRowSound(SFX sound) {
    if (SoundManager* sounds = SoundManager::Instance.get())
        sounds->PlaySFX(sound, EmojiRow::kSoundVolume);
}

}  // namespace

void EmojiRow::Reflect(eng::TypeBuilder<EmojiRow>& t) {
    using Self = EmojiRow;
    t.Field("id", &Self::id)
        .Field("count", &Self::count)
        .Field("countToWin", &Self::countToWin)
        .Field("trans", &Self::trans)
        .Field("falseObj", &Self::falseObj)
        .Field("speed", &Self::speed)
        .Method("Check", &Self::Check);
}

void EmojiRow::Start() {
    speed = kSlideTime;
}

bool EmojiRow::Check() {
    return count == countToWin;
}

void EmojiRow::OnTriggerStay2D(eng::Collider2D& other) {
    DragToMoveEmoji* controller = DragToMoveEmoji::Instance.get();
    if (controller && controller->isDragging) return;
    EmojiObj* piece = other.gameObject().GetComponent<EmojiObj>();
    if (!piece || piece->isSetted || piece->autoMove) return;
    piece->StopAllSequences();
    // A full row has no slot left: the piece is turned away like a wrong one rather than
    // stacked on top of the last.
    if (piece->id == id && count < transform().childCount())
        Accept(*piece);
    else
        Reject(*piece);
}

void EmojiRow::Accept(EmojiObj& piece) {
    PlayRowSound(SFX::trueAnswer);
    piece.isSetted = true;
    trans = &piece.gameObject();
    eng::Vec3 slot = transform().GetChild(count)->position();
    piece.MoveToTruePos({slot.x, slot.y}, speed);
    ++count;
}

void EmojiRow::Reject(EmojiObj& piece) {
    if (DragToMoveEmoji* controller = DragToMoveEmoji::Instance.get()) controller->EndDrag();
    PlayRowSound(SFX::falseAnswer);
    if (eng::GameObject* marker = falseObj.get()) {
        marker->SetActive(false);
        eng::Vec3 at = piece.transform().position();
        marker->transform().SetPosition({at.x, at.y, marker->transform().position().z});
        marker->SetActive(true);
    }
    piece.MoveToStart();
}

}  // namespace pondra
