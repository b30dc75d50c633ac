// The points of a connect-the-rows level: a middle point is linked to one point on its
// left and one on its right. ConnectPointInf is what both kinds share; ConnectMidPoint and
// ConnectPoint230 are the middle and side points.
#pragma once

#include "engine/core/math.h"
#include "engine/core/object.h"
#include "engine/core/registry.h"
#include "engine/render/line_renderer.h"
#include "game/mechanics/connect/link_point.h"

namespace pondra {

/// A point of the rows mode: `id` is its column, and a row is right when its three points
/// carry the same key.
class ConnectPointInf : public LinkPoint {
  public:
    virtual void IsConnectedBy(ConnectPointInf* /*c*/) {}
    virtual void ConnectToPoint(ConnectPointInf* /*c*/) {}
    /// Line from the anchor to `p` (at the anchor's depth).
    void DrawLine(eng::Vec2 p) override { DrawLineAt(p, startPoints.z); }

    template <typename T>
    static void Reflect(eng::TypeBuilder<T>& t) {
        t.Is("ConnectPointInf");
        ReflectLink(t);
    }
};

class ConnectMidPoint;

/// A side point: linked to at most one middle point, on the side `isLeft` says.
class ConnectPoint230 : public ConnectPointInf {
  public:
    eng::Ref<ConnectMidPoint> midPoint;
    bool isLeft = false;

    /// Unlinks, and empties its side of the middle point.
    void ResetState(bool isDragged) override;
    /// The middle point does the linking.
    void ConnectToPoint(ConnectPointInf* c) override;
    /// Linked by the middle point `c` (anything else is ignored): an older link is dropped
    /// first.
    void IsConnectedBy(ConnectPointInf* c) override;

    static void Reflect(eng::TypeBuilder<ConnectPoint230>& t);
};

/// A middle point: one side line to a left point, one to a right point.
class ConnectMidPoint : public ConnectPointInf {
  public:
    bool isConnectFull = false;
    eng::Ref<eng::GameObject> leftTrans;
    eng::Ref<eng::GameObject> righTrans;
    eng::Vec3 leftPoint;
    eng::Vec3 rightPoint;
    eng::Ref<eng::LineRenderer> leftLine;
    eng::Ref<eng::LineRenderer> rightLine;
    eng::Ref<ConnectPoint230> leftConnectPoint;
    eng::Ref<ConnectPoint230> rightConnectPoint;

    void SetUp() override;
    /// A full middle point pressed anew lets both sides go.
    void ResetState(bool isDragged) override;
    void ConnectToPoint(ConnectPointInf* c) override;
    void OnEndClickPoint() override {}
    /// `point` left: its side is emptied.
    void ResetStateWithPoint(ConnectPoint230* point);
    /// 1 when the row's three keys agree; the wrong sides go red otherwise.
    int Check();

    static void Reflect(eng::TypeBuilder<ConnectMidPoint>& t);

  private:
    static void DrawSide(eng::LineRenderer* line, eng::Vec3 from, eng::Vec3 to);
    void UpdateFull();
};

}  // namespace pondra
