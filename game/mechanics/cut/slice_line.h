// The look of a slicing stroke: a line between the press and the finger with markers at its
// ends, sparks along it and at the finger, a trail behind the finger, and after a cut a burst
// along the cut and a bright trace that thins and fades. The parts come from an effect pack
// under `packHolder` (SetEffect), from the fields as wired, or, when nothing is wired, from a
// plain look the line makes for itself.
#pragma once

#include <vector>

#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/core/object.h"
#include "engine/core/registry.h"
#include "engine/render/line_renderer.h"
#include "engine/render/particle_system.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/trail_renderer.h"

namespace pondra {

class SliceLine : public eng::Component {
  public:
    /// Everything of the stroke is drawn at this depth, in front of the level.
    static constexpr float kDepth = -5.0f;
    /// Closer ends than this draw no line (the finger has not moved yet).
    static constexpr float kMinLength = 0.1f;
    /// Seconds the trace keeps its colour before it fades, and its fade per second.
    static constexpr float kTraceHold = 0.2f;
    static constexpr float kTraceFadePerSecond = 4.0f;
    /// Change of the trace's scale every frame: it stretches and thins as it fades.
    static constexpr float kTraceStretch = 0.05f;

    eng::Ref<eng::GameObject> startPosPointer;
    eng::Ref<eng::GameObject> endPosPointer;
    eng::Ref<eng::ParticleSystem> linePS;
    eng::Ref<eng::ParticleSystem> fingerPS;
    eng::Ref<eng::ParticleSystem> slicePs;
    std::vector<eng::Ref<eng::ParticleSystem>> sliceChildPs;
    eng::Ref<eng::GameObject> linePSTransform;
    eng::Ref<eng::GameObject> fingerTransform;
    eng::Ref<eng::LineRenderer> sliceLineLR;
    eng::Ref<eng::SpriteRenderer> lineTraceSR;
    eng::Ref<eng::GameObject> lineTraceTransform;
    bool isActive = false;
    eng::Color sliceColor = eng::Color::White();
    eng::Ref<eng::TrailRenderer> trail;
    /// Parent of the effect packs; each child is one look (see SetEffect).
    eng::Ref<eng::GameObject> packHolder;
    eng::Vec3 pointA{};
    eng::Vec3 pointB{};
    int currentEffectId = 0;

    /// Shows effect pack `id` and wires its parts: child 0 the line, 1 the line's sparks, 2 the
    /// trace (its first child's sprite gives the colour), 3 the finger (sparks in its first
    /// child, the trail below it), 4 the cut burst (optional). A pack that is not so falls
    /// back to pack 0.
    void SetEffect(int id);
    /// Starts the stroke's look, or ends it; ending with `isCut` plays the burst and the trace.
    void SetActiveLine(bool isActive, bool isCut);
    /// Draws the stroke from `start` to `end` (world), while active.
    void UpdatePointer(eng::Vec3 start, eng::Vec3 end);

    /// The trace is fading.
    bool isTracing() const { return tracing_; }

    static void Reflect(eng::TypeBuilder<SliceLine>& t);

  protected:
    void Awake() override;
    void Start() override;
    void Update() override;

  private:
    bool WirePack(eng::GameObject& pack);
    void MakePlainLook();
    void ShowMarkers(bool shown);
    void StopSparks();
    void StartTrace(eng::Vec2 from, eng::Vec2 to);
    void EndTrace();
    void SetTrailEmitting(bool emitting);

    bool tracing_ = false;
    float traceTime_ = 0.0f;
};

}  // namespace pondra
