// Registration of the emoji mode components.
#include "engine/core/registry.h"
#include "game/modes/auto_create_emoji_puzzle.h"
#include "game/modes/drag_to_move_emoji.h"
#include "game/modes/emoji_group_check.h"
#include "game/modes/emoji_group_drag.h"
#include "game/modes/emoji_group_obj.h"
#include "game/modes/emoji_horizontal.h"
#include "game/modes/emoji_obj.h"
#include "game/modes/emoji_row.h"
#include "game/modes/modes_components.h"

namespace pondra {

// Adds the emoji mode's component types to the global registry, one call per type, so a new
// component of this mode needs both its header included above and its own line here.
void RegisterEmojiModeComponents() {
    eng::Registry& registry = eng::Registry::Global();
    registry.Register<DragToMoveEmoji>();
    registry.Register<EmojiObj>();
    registry.Register<EmojiRow>();
    registry.Register<EmojiHorizontal>();
    registry.Register<EmojiGroupDrag>();
    registry.Register<EmojiGroupObj>();
    registry.Register<EmojiGroupCheck>();
    // Declares no Reflect of its own, having no fields or methods to list.
    registry.Register<AutoCreateEmojiPuzzle>();
}

}  // namespace pondra
