// The drifting background.
#include "game/ui/home/scroll_background.h"

#include <cmath>

#include "engine/core/game_object.h"
#include "engine/ui/rect_transform.h"

namespace pondra {

namespace {
/// `value` kept within one period of zero, so the layer jumps back by whole tiles.
float Wrapped(float value, float period) {
    return period > 0.0f ? std::fmod(value, period) : value;
}
}  // namespace

void ScrollBackground::Reflect(eng::TypeBuilder<ScrollBackground>& t) {
    t.Field("spr", &ScrollBackground::spr)
        .Field("scrollSpeed", &ScrollBackground::scrollSpeed)
        .Field("wrapSize", &ScrollBackground::wrapSize);
}

void ScrollBackground::Update() {
    if (eng::SpriteRenderer* renderer = spr.get()) {
        renderer->size = renderer->size + scrollSpeed;
        return;
    }
    if (auto* rect = GetComponent<eng::RectTransform>()) {
        const eng::Vec2 moved = rect->anchoredPosition + scrollSpeed;
        rect->SetAnchoredPosition({Wrapped(moved.x, wrapSize.x), Wrapped(moved.y, wrapSize.y)});
    }
}

}  // namespace pondra
