// The points of a connect-the-rows level: a middle point is linked to one point on its
// left and one on its right. ConnectPointInf is what both kinds share; ConnectMidPoint and
// ConnectPoint230 are the middle and side points.
#pragma once

#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/core/object.h"
#include "engine/core/registry.h"
#include "engine/render/line_renderer.h"

namespace pondra {

class ConnectPointInf : public eng::Component {
  public:
    /// The column; only points of different columns link.
    int id = 0;
    /// A row is right when its three points carry the same key.
    int idPoint = 0;
    eng::Ref<eng::GameObject> trans;
    /// Where its drag line starts (itself when not linked).
    eng::Ref<eng::GameObject> startTrans;
    /// Its drag line, two positions (its own when not linked).
    eng::Ref<eng::LineRenderer> lr;
    eng::Ref<eng::GameObject> trueFrame;
    eng::Vec3 startPoints;
    bool isConnect = false;

    // Overridable steps, in this order.
    virtual void SetUp();
    virtual void ResetState(bool /*isDragged*/) {}
    virtual void IsConnectedBy(ConnectPointInf* /*c*/) {}
    virtual void ConnectToPoint(ConnectPointInf* /*c*/) {}
    /// Line from the anchor to `p` (at the anchor's depth).
    virtual void DrawLine(eng::Vec2 p);
    virtual void OnClickPoint();
    virtual void ChangeColor(eng::Color color);
    virtual void OnEndClickPoint();

    void CollapseLine() { DrawLine(startPoints.xy()); }

    template <typename T>
    static void Reflect(eng::TypeBuilder<T>& t) {
        t.Is("ConnectPointInf");
        t.Field("id", &ConnectPointInf::id)
            .Field("idPoint", &ConnectPointInf::idPoint)
            .Field("trans", &ConnectPointInf::trans)
            .Field("startTrans", &ConnectPointInf::startTrans)
            .Field("lr", &ConnectPointInf::lr)
            .Field("trueFrame", &ConnectPointInf::trueFrame)
            .Method("ResetState", &ConnectPointInf::ResetState)
            .Method("OnClickPoint", &ConnectPointInf::OnClickPoint)
            .Method("ChangeColor", &ConnectPointInf::ChangeColor)
            .Method("OnEndClickPoint", &ConnectPointInf::OnEndClickPoint);
    }

  protected:
    void Start() override { SetUp(); }
    void ShowFrame(bool shown);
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
    /// Linked by `mid`: an older link is dropped first.
    void IsConnectedBy(ConnectMidPoint* mid);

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
