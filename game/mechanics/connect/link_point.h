// What every point of a connect level shares: its side and key, its anchor, the line drawn
// from the anchor, and the frame that shows it selected or judged.
#pragma once

#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/core/object.h"
#include "engine/core/registry.h"
#include "engine/render/line_renderer.h"

namespace pondra {

/// The tints of the verdicts (the engine's pure colours).
inline constexpr eng::Color kConnectRight{0.0f, 1.0f, 0.0f, 1.0f};
inline constexpr eng::Color kConnectWrong{1.0f, 0.0f, 0.0f, 1.0f};

class LinkPoint : public eng::Component {
  public:
    /// The side; only points of different sides link.
    int id = 0;
    /// A link is right when its ends carry the same key.
    int idPoint = 0;
    eng::Ref<eng::GameObject> trans;
    /// Where its line starts (itself when not linked).
    eng::Ref<eng::GameObject> startTrans;
    /// Its line, two positions (its own when not linked).
    eng::Ref<eng::LineRenderer> lr;
    /// Shown while selected or linked, tinted by the verdict.
    eng::Ref<eng::GameObject> trueFrame;
    /// World position of the anchor, read when the point starts.
    eng::Vec3 startPoints;
    bool isConnect = false;

    // Overridable steps, in this order.
    /// Caches its parts and folds its line onto the anchor.
    virtual void SetUp();
    /// Unlinks (what that frees depends on the kind of point).
    virtual void ResetState(bool /*isFirstPoint*/) {}
    /// Line from the anchor to `p`.
    virtual void DrawLine(eng::Vec2 p) = 0;
    /// Selected: frame and line green.
    virtual void OnClickPoint();
    virtual void ChangeColor(eng::Color color);
    /// No longer selected: frame hidden.
    virtual void OnEndClickPoint();

    /// Folds the line back onto the anchor.
    void CollapseLine() { DrawLine(startPoints.xy()); }

  protected:
    /// The fields and methods every kind of point shows to the level data.
    template <typename T>
    static void ReflectLink(eng::TypeBuilder<T>& t) {
        t.Field("id", &LinkPoint::id)
            .Field("idPoint", &LinkPoint::idPoint)
            .Field("trans", &LinkPoint::trans)
            .Field("startTrans", &LinkPoint::startTrans)
            .Field("lr", &LinkPoint::lr)
            .Field("trueFrame", &LinkPoint::trueFrame)
            .Method("ResetState", &LinkPoint::ResetState)
            .Method("OnClickPoint", &LinkPoint::OnClickPoint)
            .Method("ChangeColor", &LinkPoint::ChangeColor)
            .Method("OnEndClickPoint", &LinkPoint::OnEndClickPoint);
    }

    void Awake() override;
    void Start() override { SetUp(); }

    /// The line from the anchor to `p` at depth `z`.
    void DrawLineAt(eng::Vec2 p, float z);
    void ShowFrame(bool shown);
};

}  // namespace pondra
