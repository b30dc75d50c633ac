// Finishing a row-sorting level from the rows' side, once all of them are full.
#include "game/modes/emoji_horizontal.h"

#include "game/core/game_controller.h"
#include "game/core/level_map.h"
#include "game/modes/drag_to_move_emoji.h"
#include "game/modes/emoji_row.h"

namespace pondra {

void EmojiHorizontal::Reflect(eng::TypeBuilder<EmojiHorizontal>& t) {
    t.Field("listRows", &EmojiHorizontal::listRows).Method("Check", &EmojiHorizontal::Check);
}

void EmojiHorizontal::Awake() {
    Instance = this;
}

void EmojiHorizontal::Check() {
    if (finished_) return;
    for (const eng::Ref<EmojiRow>& row : listRows)
        if (!row || !row->Check()) return;
    finished_ = true;
    // The root the drag controller is linked to, else the level being played. The root
    // ignores a second finish, so the drag controller's own delayed one does no harm.
    LevelMap* root = nullptr;
    if (DragToMoveEmoji* controller = DragToMoveEmoji::Instance.get()) root = controller->map.get();
    if (!root)
        if (GameController* game = GameController::Instance.get()) root = game->currentLevelMap();
    if (root) root->Finish();
}

}  // namespace pondra
