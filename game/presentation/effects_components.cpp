// Declares the effect and character-animation components to the registry, so templates
// and callback lists can name them.
#include "game/presentation/effects_components.h"

#include "engine/anim/anim_components.h"
#include "engine/core/registry.h"
#include "engine/render/render_components.h"
#include "game/presentation/action_move.h"
#include "game/presentation/anim_frame_control.h"
#include "game/presentation/anim_show_evidence.h"
#include "game/presentation/anim_sp.h"
#include "game/presentation/change_anim.h"
#include "game/presentation/change_color.h"
#include "game/presentation/change_sprite.h"
#include "game/presentation/cloud_control.h"
#include "game/presentation/destroy_timer.h"
#include "game/presentation/disable_active.h"
#include "game/presentation/effect_manager.h"
#include "game/presentation/effect_object_instance.h"
#include "game/presentation/explode_effect.h"
#include "game/presentation/fade_action.h"
#include "game/presentation/fire_ps.h"
#include "game/presentation/hide_object.h"
#include "game/presentation/object_move.h"
#include "game/presentation/rotator.h"
#include "game/presentation/skeleton_anim_control.h"
#include "game/presentation/smoke_effect.h"
#include "game/presentation/tween_obj.h"

namespace pondra {

// Each string is the name that templates and callback lists look a type up by, so it must stay the
// same even if the C++ class is renamed. The engine's render and animation types are registered by
// their own functions, which are called here first.
void RegisterEffectsComponents() {
    eng::RegisterRenderComponents();
    eng::RegisterAnimComponents();
    eng::Registry& registry = eng::Registry::Global();
    // Effects and particles.
    registry.Register<EffectManager>("EffectManager");
    // ExplodeEffect and SmokeEffect2 differ in name only: both take their behaviour and reflected
    // members from DebrisBurstEffect, which is not registered itself.
    registry.Register<ExplodeEffect>("ExplodeEffect");
    registry.Register<SmokeEffect2>("SmokeEffect2");
    // Not a variant of SmokeEffect2: this one derives straight from EffectAbstract and can also
    // attach to an object or cover a sprite.
    registry.Register<SmokeEffect>("SmokeEffect");
    registry.Register<FirePS>("FirePS");
    registry.Register<EffectObjectInstance>("EffectObjectInstance");
    registry.Register<CloudControl>("CloudControl");
    registry.Register<ObjectMove>("ObjectMove");
    registry.Register<TweenObj>("TweenObj");
    registry.Register<ActionMove>("ActionMove");
    registry.Register<Rotator>("Rotator");
    registry.Register<DestroyTimer>("DestroyTimer");
    registry.Register<DisableActive>("DisableActive");
    // Its reflection is empty, so a template can only place it; the fade itself is plugged in from
    // code.
    registry.Register<FadeAction>("FadeAction");
    // Has no fields or methods to reflect; registering it lets a template put the marker on an
    // object.
    registry.Register<HideObject>("HideObject");
    // Character animation control.
    registry.Register<SkeletonAnimControl>("SkeletonAnimControl");
    // This names a component type; the "ChangeAnim" reflected by SkeletonAnimControl is a method
    // and separate from it.
    registry.Register<ChangeAnim>("ChangeAnim");
    registry.Register<AnimFrameControl>("AnimFrameControl");
    registry.Register<AnimSp>("AnimSp");
    registry.Register<StartActionSp>("StartActionSp");
    registry.Register<ChangeSprite>("ChangeSprite");
    registry.Register<ChangeColor>("ChangeColor");
    registry.Register<AnimShowEvidence>("AnimShowEvidence");
}

}  // namespace pondra
