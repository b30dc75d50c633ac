// The interface graphic base.
#include "engine/ui/graphic.h"

#include "engine/core/game_object.h"
#include "engine/ui/rect_transform.h"

namespace eng {

// Gives drawable components their box, final colour and default hit test, fetching the box on
// Awake or at first use if that comes earlier.
void Graphic::Awake() {
    rectTransform_ = &RectTransform::Ensure(gameObject());
}

RectTransform& Graphic::rectTransform() {
    if (!rectTransform_) rectTransform_ = &RectTransform::Ensure(gameObject());
    return *rectTransform_.get();
}

const RectTransform& Graphic::rectTransform() const {
    return const_cast<Graphic*>(this)->rectTransform();
}

Color Graphic::DrawColor(float groupAlpha) const {
    // Alphas multiply: colour 0.5, tint 1 and group 0.5 draw at 0.25.
    return {color.r * stateTint_.r, color.g * stateTint_.g, color.b * stateTint_.b,
            color.a * stateTint_.a * groupAlpha};
}

bool Graphic::HitsLocalPoint(Vec2 local) const {
    return rectTransform().rect().Contains(local);
}

}  // namespace eng
