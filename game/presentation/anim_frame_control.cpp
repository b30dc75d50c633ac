// Frame swaps and animator flags.
#include "game/presentation/anim_frame_control.h"

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/render/animator.h"

namespace pondra {

// Lets callers swap the object's sprite by frame number or switch on an animator flag by name.
// Awake must have found the renderer before a swap can show.
void AnimFrameControl::Reflect(eng::TypeBuilder<AnimFrameControl>& t) {
    t.Field("listSprite", &AnimFrameControl::listSprite)
        .Method("ChangeSprite", &AnimFrameControl::ChangeSprite)
        .Method("ActionTrigger", &AnimFrameControl::ActionTrigger);
}

void AnimFrameControl::Awake() {
    sr = GetComponent<eng::SpriteRenderer>();
}

void AnimFrameControl::ChangeSprite(int index) {
    // The size is cast to int so that a negative index compares correctly. With three frames 0 to
    // 2 pass; an empty list refuses every index.
    if (index < 0 || index >= static_cast<int>(listSprite.size())) {
        eng::LogInfo("Out of bound ", index);
        return;
    }
    if (sr) sr->SetSprite(listSprite[index]);
}

void AnimFrameControl::ActionTrigger(const std::string& name) {
    if (auto* animator = GetComponent<eng::Animator>()) animator->SetBool(name, true);
}

}  // namespace pondra
