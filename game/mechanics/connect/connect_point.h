// A point of a connect-the-pairs level: it belongs to one side (`id`), carries the key its
// partner must share (`idPoint`), and draws its line from its anchor to the finger or to
// the partner it is linked to.
#pragma once

#include "engine/core/object.h"
#include "engine/core/registry.h"
#include "game/mechanics/connect/link_point.h"

namespace pondra {

class ConnectPoint : public LinkPoint {
  public:
    eng::Ref<ConnectPoint> otherPoint;

    /// Unlinks; the first point of a reset also frees its partner.
    void ResetState(bool isFirstPoint) override;
    /// The other end of a new link: drops an older link, then shows the link and asks for a
    /// verdict.
    virtual void IsConnectedBy(ConnectPoint* c);
    /// Links to `c`: the line goes to its anchor.
    virtual void ConnectToPoint(ConnectPoint* c);
    /// Line from the anchor to `p` (at the point's own depth).
    void DrawLine(eng::Vec2 p) override;
    /// 1 when the partner carries the same key (both ends go green), else 0 (both red).
    virtual int Check();

    static void Reflect(eng::TypeBuilder<ConnectPoint>& t) { ReflectLink(t); }
};

}  // namespace pondra
