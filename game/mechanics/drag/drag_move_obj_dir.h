// Swipes that steer a sliding brush: each swipe longer than a threshold sends the brush one
// slide along the swipe's main axis; the level is won when every cell has been painted.
#pragma once

#include <vector>

#include "engine/core/math.h"
#include "engine/core/object.h"
#include "engine/core/registry.h"
#include "game/core/i_game.h"

namespace pondra {

/// What a swipe steers: a brush that slides along a unit axis direction. False when it
/// cannot move that way.
class ISwipeSlider {
  public:
    virtual ~ISwipeSlider() = default;
    virtual bool Move(eng::Vec2 direction) = 0;
};

class DragMoveObjDir : public IGame {
  public:
    static inline eng::Ref<DragMoveObjDir> Instance;

    /// The object carrying the brush (a component that is an ISwipeSlider).
    eng::Ref<eng::GameObject> brushPaint;
    /// Input is held off (the brush is sliding).
    bool isWaitting = false;
    eng::Vec2 mouseStart;
    eng::Vec2 offSetM;
    bool isClick = false;
    bool canMove = false;
    /// Swipe length, in world units, that makes one slide.
    float minOffset = 0.5f;
    /// The cells still to paint.
    std::vector<eng::Ref<eng::GameObject>> listMaskColor;
    eng::Vec2 dir;

    /// A cell reports itself painted; the last one finishes the level.
    void Decrease(eng::GameObject* cell);

    static void Reflect(eng::TypeBuilder<DragMoveObjDir>& t);

  protected:
    void Start() override;
    void Update() override;

  private:
    ISwipeSlider* Brush() const;
};

}  // namespace pondra
