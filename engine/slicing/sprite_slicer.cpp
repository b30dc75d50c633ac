// The slicing stroke from the pointer, its line, and the calls after a cut.
#include "engine/slicing/sprite_slicer.h"

#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/input/input.h"
#include "engine/render/line_renderer.h"

namespace eng {

// Follows the pointer from press to release as one straight stroke, cuts along it and shows it as
// a fading line. Update maintains start_ and end_ and calls Slice on release, and ShowLine draws
// between the same two points. Slice can also be called directly, and then leaves the line alone.
// fade_ holds the seconds of fading left.
void SpriteSlicer::Reflect(TypeBuilder<SpriteSlicer>& t) {
    t.Field("layers", &SpriteSlicer::layers)
        .Field("cutJoints", &SpriteSlicer::cutJoints)
        .Field("jointLayers", &SpriteSlicer::jointLayers)
        .Field("followPointer", &SpriteSlicer::followPointer)
        .Field("minStrokeLength", &SpriteSlicer::minStrokeLength)
        .Field("showLine", &SpriteSlicer::showLine)
        .Field("lineWidth", &SpriteSlicer::lineWidth)
        .Field("lineColor", &SpriteSlicer::lineColor)
        .Field("lineFadeTime", &SpriteSlicer::lineFadeTime)
        .Field("sortingLayerName", &SpriteSlicer::sortingLayerName)
        .Field("sortingOrder", &SpriteSlicer::sortingOrder)
        .Field("onProperCut", &SpriteSlicer::onProperCut)
        .Field("onStroke", &SpriteSlicer::onStroke)
        .Method("Slice", &SpriteSlicer::SliceVec);
}

const SliceReport& SpriteSlicer::Slice(Vec2 a, Vec2 b) {
    last_ = SliceAlong(world(), a, b, {layers, cutJoints, jointLayers});
    // onProperCut fires once per object cut, so a stroke through three fires it three times,
    // before any result listener runs. The listeners then get each result, cut or not, and
    // onStroke fires once even when nothing was cut.
    for (const SliceResult& r : last_.results)
        if (r.cut()) onProperCut.Invoke();
    for (const SliceResult& r : last_.results)
        for (auto& listener : resultListeners_) listener(r);
    onStroke.Invoke();
    return last_;
}

void SpriteSlicer::Update() {
    if (followPointer) {
        const Input& input = Input::Of(world());
        // The interface blocks only the start of a stroke; one begun in the world goes on over it
        // and ends there.
        if (input.GetMouseButtonDown(0) && !input.IsPointerOverInterface()) {
            stroking_ = true;
            start_ = end_ = input.MouseWorldPosition();
            fade_ = 0.0f;
        }
        // Updated before the release test, so the position at release counts as the end of the
        // cut.
        if (stroking_) end_ = input.MouseWorldPosition();
        if (stroking_ && !input.GetMouseButton(0)) {
            stroking_ = false;
            // The fade starts even when the stroke is too short to cut.
            fade_ = lineFadeTime;
            if (Vec2::Distance(start_, end_) >= minStrokeLength) Slice(start_, end_);
        }
    }
    if (stroking_) {
        ShowLine(1.0f);
    } else if (fade_ > 0.0f) {
        // Unscaled time keeps the line fading while the game is slowed or paused. With a fade time
        // of 0.2 and 0.05 left, the alpha is 0.25; the clamp covers the last step, which can pass
        // zero.
        fade_ -= world().time().unscaledDeltaTime;
        ShowLine(lineFadeTime > 0.0f ? std::max(fade_, 0.0f) / lineFadeTime : 0.0f);
    } else {
        ShowLine(0.0f);
    }
}

void SpriteSlicer::OnDisable() {
    // Drops a stroke in progress, so a later release does not cut.
    stroking_ = false;
    fade_ = 0.0f;
    ShowLine(0.0f);
}

void SpriteSlicer::ShowLine(float alpha) {
    if (!showLine || alpha <= 0.0f) {
        // The line object is hidden rather than destroyed, and the next stroke uses it again.
        if (line_) line_->gameObject().SetActive(false);
        return;
    }
    if (!line_) {
        GameObject* go = world().CreateObject("Slice Line", &transform());
        auto* line = go->AddComponent<LineRenderer>();
        line->capVertices = 4;
        line_ = line;
    }
    LineRenderer& line = *line_;
    line.gameObject().SetActive(true);
    line.sortingLayerName = sortingLayerName;
    line.sortingOrder = sortingOrder;
    line.SetWidth(lineWidth);
    // The fade multiplies the line's own alpha: 0.8 at a fade of 0.25 is drawn at 0.2.
    line.SetColor(lineColor.WithAlpha(lineColor.a * alpha));
    line.SetPositions({{start_, 0.0f}, {end_, 0.0f}});
}

}  // namespace eng
