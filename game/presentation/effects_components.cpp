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

// Runs the engine's render and animation registrations, then adds the game's own component types
// one by one to the global registry. No fields or methods are listed here, because each type
// describes its own in a static Reflect; a new component needs both that function and a line here.
void RegisterEffectsComponents() {
    // The engine's types go in ahead of the game components whose fields refer to them, such as
    // the SpriteRenderer in ChangeSprite.
    eng::RegisterRenderComponents();
    eng::RegisterAnimComponents();
    eng::Registry& registry = eng::Registry::Global();
    // Effects and particles.
    registry.Register<EffectManager>();
    // This type and SmokeEffect2 forward Reflect to DebrisBurstEffect, which calls
    // EffectAbstract's first; neither base is registered here by itself.
    registry.Register<ExplodeEffect>();
    registry.Register<SmokeEffect2>();
    registry.Register<SmokeEffect>();
    registry.Register<FirePS>();
    registry.Register<EffectObjectInstance>();
    registry.Register<CloudControl>();
    registry.Register<ObjectMove>();
    registry.Register<TweenObj>();
    registry.Register<ActionMove>();
    registry.Register<Rotator>();
    // Its Reflect is empty since the lifetime is a constant, so a template has no field to set.
    registry.Register<DestroyTimer>();
    registry.Register<DisableActive>();
    registry.Register<FadeAction>();
    registry.Register<HideObject>();
    // Character animation control.
    registry.Register<SkeletonAnimControl>();
    registry.Register<ChangeAnim>();
    registry.Register<AnimFrameControl>();
    registry.Register<AnimSp>();
    // Exposes its action list but no method, as the list runs from its own Start.
    registry.Register<StartActionSp>();
    registry.Register<ChangeSprite>();
    registry.Register<ChangeColor>();
    registry.Register<AnimShowEvidence>();
}

}  // namespace pondra
