// A point of a connect-the-pairs level: it belongs to one side (`id`), carries the key its
// partner must share (`idPoint`), and draws its line from its anchor to the finger or to
// the partner it is linked to.
#pragma once

#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/core/object.h"
#include "engine/core/registry.h"
#include "engine/render/line_renderer.h"

namespace pondra {

class ConnectPoint : public eng::Component {
  public:
    /// The side; only points of different sides link.
    int id = 0;
    /// A link is right when both ends carry the same key.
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
    eng::Ref<ConnectPoint> otherPoint;

    // Overridable steps, in this order.
    /// Caches its parts and folds its line onto the anchor.
    virtual void SetUp();
    /// Unlinks; the first point of a reset also frees its partner.
    virtual void ResetState(bool isFirstPoint);
    /// The other end of a new link: drops an older link, then shows the link and asks for a
    /// verdict.
    virtual void IsConnectedBy(ConnectPoint* c);
    /// Links to `c`: the line goes to its anchor.
    virtual void ConnectToPoint(ConnectPoint* c);
    /// Line from the anchor to `p` (at the point's own depth).
    virtual void DrawLine(eng::Vec2 p);
    /// 1 when the partner carries the same key (both ends go green), else 0 (both red).
    virtual int Check();
    /// Selected: frame and line green.
    virtual void OnClickPoint();
    virtual void ChangeColor(eng::Color color);
    /// No longer selected: frame hidden.
    virtual void OnEndClickPoint();

    /// Folds the line back onto the anchor.
    void CollapseLine() { DrawLine(startPoints.xy()); }

    static void Reflect(eng::TypeBuilder<ConnectPoint>& t);

  protected:
    void Awake() override;
    void Start() override { SetUp(); }

    void ShowFrame(bool shown);
};

/// The tints of the verdicts (the engine's pure colours).
inline constexpr eng::Color kConnectRight{0.0f, 1.0f, 0.0f, 1.0f};
inline constexpr eng::Color kConnectWrong{1.0f, 0.0f, 0.0f, 1.0f};

}  // namespace pondra
