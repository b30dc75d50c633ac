// The catch-game piece's look.
#include "game/presentation/change_sprite.h"

#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/tween/tween_system.h"

namespace pondra {

void ChangeSprite::Reflect(eng::TypeBuilder<ChangeSprite>& t) {
    t.Field("spr", &ChangeSprite::spr)
        .Field("sprites", &ChangeSprite::sprites)
        .Method("ChangeScale", &ChangeSprite::ChangeScale);
}

void ChangeSprite::OnEnable() {
    eng::Random& random = world().random();
    if (gameObject().CompareTag("CanCollect")) {
        // The tilt is drawn in −90..90 and taken as radians, as the catch game always had it.
        float radians = random.Range(-90.0f, 90.0f);
        transform().SetLocalRotation(radians * eng::kRad2Deg);
    }
    if (spr && !sprites.empty())
        spr->SetSprite(sprites[random.Range(0, static_cast<int>(sprites.size()))]);
    winSubscription_ = CollectEvents::OnWin.Subscribe([this] { ChangeScale(); });
}

void ChangeSprite::OnDisable() {
    CollectEvents::OnWin.Unsubscribe(winSubscription_);
    winSubscription_ = 0;
}

void ChangeSprite::ChangeScale() {
    eng::Tweens(world()).ScaleTo(gameObject(), eng::Vec3{0.0f, 0.0f, 0.0f}, kShrinkSeconds);
}

}  // namespace pondra
