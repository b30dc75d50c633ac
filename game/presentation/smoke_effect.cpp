// Smoke puffs at points, on objects and over sprites.
#include "game/presentation/smoke_effect.h"

#include <algorithm>

#include "engine/core/game_object.h"

namespace pondra {

void SmokeEffect::Reflect(eng::TypeBuilder<SmokeEffect>& t) {
    EffectAbstract::Reflect(t);
    t.Field("ps", &SmokeEffect::ps).Field("otherPS", &SmokeEffect::otherPS);
}

void SmokeEffect::Active(eng::Vec3, eng::Color) {
    Unsupported("a position and a colour");
}

void SmokeEffect::Active(eng::Vec3, eng::Vec2) {
    Unsupported("a position and a direction");
}

void SmokeEffect::Active(eng::Vec3 position) {
    transform().SetPosition(position);
    gameObject().SetActive(true);
    if (ps) ps->Play();
}

void SmokeEffect::Active(eng::Transform& parent) {
    transform().SetParent(&parent, false);
    transform().SetLocalPosition({0.0f, 0.0f, transform().localPosition().z});
    gameObject().SetActive(true);
    if (ps) ps->Play();
}

void SmokeEffect::EmitOver(eng::ParticleSystem& system, const eng::Rect& area) {
    // The particle systems emit from a circle at most, so the sprite's shape is covered by
    // the circle inside its box, centred on it.
    system.shape = eng::ParticleShape::Circle;
    system.shapeRadius = std::min(area.width, area.height) * 0.5f;
    eng::Vec2 centre = area.Center();
    system.transform().SetPosition({centre.x, centre.y, system.transform().position().z});
}

void SmokeEffect::Active(eng::SpriteRenderer& sprite) {
    gameObject().SetActive(true);
    eng::Rect area;
    if (sprite.GetWorldBounds(area)) {
        if (ps) EmitOver(*ps, area);
        for (const auto& other : otherPS)
            if (other) EmitOver(*other, area);
    }
    if (ps) ps->Play();
}

}  // namespace pondra
