// The slicing stroke: press, drag and release (or Slice(a, b) from code) cut the sliceable
// sprites of `layers` along the straight segment from the press to the release. A line shows
// the stroke while it is drawn and fades after it.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/core/callback_list.h"
#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/core/registry.h"
#include "engine/slicing/sprite_slicing.h"

namespace eng {

class LineRenderer;

class SpriteSlicer : public Component {
  public:
    /// Object layers whose sliceable sprites are cut.
    uint32_t layers = 0xffffffffu;
    /// Joints whose span the stroke crosses are cut too.
    bool cutJoints = false;
    uint32_t jointLayers = 0xffffffffu;
    /// Strokes come from the primary pointer (pressed outside the interface).
    bool followPointer = true;
    /// Released strokes shorter than this (world units) cut nothing.
    float minStrokeLength = 0.35f;
    /// The stroke's line: width in world units, colour, seconds it takes to fade.
    bool showLine = true;
    float lineWidth = 0.06f;
    Color lineColor = Color::White();
    float lineFadeTime = 0.2f;
    std::string sortingLayerName = "Default";
    int sortingOrder = 100;
    /// Invoked once for every sprite a stroke properly cut.
    CallbackList onProperCut;
    /// Invoked after every released stroke that was long enough, cut or not.
    CallbackList onStroke;

    static void Reflect(TypeBuilder<SpriteSlicer>& t);

    /// Cuts along a–b now, tells the listeners and returns what happened.
    const SliceReport& Slice(Vec2 a, Vec2 b);
    /// Heard for every result of every stroke, cut or not (after onProperCut).
    void AddResultListener(std::function<void(const SliceResult&)> listener) {
        resultListeners_.push_back(std::move(listener));
    }
    const SliceReport& lastReport() const { return last_; }
    bool isStroking() const { return stroking_; }
    Vec2 strokeStart() const { return start_; }
    Vec2 strokeEnd() const { return end_; }

  protected:
    void Update() override;
    void OnDisable() override;

  private:
    void ShowLine(float alpha);
    void SliceVec(Vec2 a, Vec2 b) { Slice(a, b); }

    SliceReport last_;
    std::vector<std::function<void(const SliceResult&)>> resultListeners_;
    Ref<LineRenderer> line_;
    bool stroking_ = false;
    Vec2 start_;
    Vec2 end_;
    float fade_ = 0.0f;
};

}  // namespace eng
