// The press, slide and tap loop shared by the connect controllers: a press selects a point,
// its line follows the finger, sliding onto a point of another side or tapping one links
// the two, and a press on nothing drops the selection. `Point` is the kind of point the
// controller links (ConnectPoint, ConnectPointInf).
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/math.h"
#include "engine/core/object.h"
#include "engine/physics/physics_types.h"
#include "game/core/i_game.h"

namespace pondra {

/// The event logged when a full set of links is judged wrong.
std::string ConnectWrongSetEvent();

template <typename Point>
class LinkController : public IGame {
  public:
    /// A point is selected.
    bool isClick = false;
    /// Its line follows the finger.
    bool isDraw = false;
    /// The points' layers.
    uint32_t lay = eng::physics::kDefaultRaycastLayers;
    eng::Ref<Point> tempPoint;

    /// Drops the selection.
    void ResetState();

  protected:
    void Update() override;

    /// Makes `point` the selection, its line following the finger.
    void Select(Point& point);
    /// Just selected (by a first press or by a stroke going on from it).
    virtual void OnSelected() {}
    /// A press on another point of the selected one's side moves the selection to `hit`.
    virtual void OnReselect(Point& /*hit*/) {}
    /// The finger slid onto `reached` and linked it.
    virtual void OnSlideLinked(Point& /*reached*/) {}

    /// Once every one of `judged` is ready, sums their verdicts: `number` right ones win,
    /// anything less logs the wrong set and leaves the links to be redone.
    template <typename Judged, typename Ready>
    void Judge(const std::vector<eng::Ref<Judged>>& judged, int number, Ready ready) {
        for (const auto& point : judged)
            if (!point || !ready(*point)) return;
        int right = 0;
        for (const auto& point : judged) right += point->Check();
        if (right == number)
            OnFinish();
        else
            LogWrongSet();
    }

  private:
    Point* PointAt(eng::Vec2 touch, float length) const;
    void Press(eng::Vec2 touch);
    static void LogWrongSet();
};

}  // namespace pondra
