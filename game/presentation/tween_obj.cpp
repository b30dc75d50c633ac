// The object tweens of TweenObj.
#include "game/presentation/tween_obj.h"

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/tween/tween_system.h"

namespace pondra {

// Starts tweens on the component's own game object, using fields a template can set and methods it
// can bind by the names registered here. The two scale methods share one handle, so each replaces
// the other's tween. Fade, move and turn keep no handle and cannot be cancelled from here.
void TweenObj::Reflect(eng::TypeBuilder<TweenObj>& t) {
    using Self = TweenObj;
    t.Field("c", &Self::c)
        .Field("toScale", &Self::toScale)
        .Field("startScale", &Self::startScale)
        .Field("sr", &Self::sr)
        .Field("gradient", &Self::gradient)
        .Field("timeAction", &Self::timeAction)
        .Field("angle", &Self::angle)
        .Method("FadeObject", &Self::FadeObject)
        .Method("ScaleObject", &Self::ScaleObject)
        .Method("ToStartScale", &Self::ToStartScale)
        .Method("ChangeTimeAction", &Self::ChangeTimeAction)
        .Method("ChangeProgress", &Self::ChangeProgress)
        .Method("MoveTo", &Self::MoveTo)
        .Method("ToAngle", &Self::ToAngle);
}

void TweenObj::FadeObject() {
    eng::Tweens(world()).ColorTo(gameObject(), c, timeAction);
}

void TweenObj::ScaleObject() {
    // The earlier scale tween stops where it is, so this one runs its full time from there.
    scale_.Cancel();
    scale_ = eng::Tweens(world()).ScaleTo(gameObject(), toScale, timeAction);
}

void TweenObj::ToStartScale() {
    // Cancels through the handle ScaleObject also uses; otherwise two tweens could drive the scale
    // at once.
    scale_.Cancel();
    scale_ = eng::Tweens(world()).ScaleTo(gameObject(), startScale, timeAction);
}

void TweenObj::ChangeProgress(float fraction) {
    eng::LogInfo("per: ", fraction);
    // The renderer is optional: without one, only the log line is produced.
    if (sr) sr->SetColor(gradient.Evaluate(fraction));
}

// The duration is the argument, as in ToAngle; timeAction plays no part.
void TweenObj::MoveTo(float time) {
    eng::Tweens(world()).MoveTo(gameObject(), startScale, time);
}

void TweenObj::ToAngle(float time) {
    eng::Tweens(world()).RotateTo(gameObject(), angle, time);
}

}  // namespace pondra
