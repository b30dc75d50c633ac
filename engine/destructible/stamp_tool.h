// The drag-to-stamp tool: while the pointer is held (or between BeginDrag and EndDrag from
// code) it follows the finger and stamps the destructible sprites along the way, a stamp every
// `spacing` of the brush so that a fast drag leaves no gaps. One drag is one pass: going over a
// spot twice with a soft brush takes no more than one stamp would.
#pragma once

#include <cstdint>

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/core/registry.h"
#include "engine/destructible/destructible_sprite.h"

namespace eng {

class StampTool : public Component {
  public:
    /// The brush: its alpha, size in world units, turn in degrees and hardness.
    SpritePtr texture;
    Vec2 size{0.5f, 0.5f};
    float angle = 0.0f;
    /// Turn the brush along the drag instead of keeping `angle`.
    bool alignToDrag = false;
    float hardness = 1.0f;
    /// Object layers stamped (when no map is set).
    uint32_t layers = 0xffffffffu;
    /// When set, only this sprite is stamped.
    Ref<DestructibleSprite> map;
    /// Distance between stamps along a drag, as a share of the brush's smaller side.
    float spacing = 0.25f;
    /// Drags come from the primary pointer (pressed outside the interface).
    bool followPointer = true;
    /// The tool's object goes where the finger is.
    bool moveWithPointer = true;

    static void Reflect(TypeBuilder<StampTool>& t);

    void SetMap(DestructibleSprite* sprite) { map = sprite; }
    void BeginDrag(Vec2 world);
    void DragTo(Vec2 world);
    void EndDrag();
    bool isDragging() const { return dragging_; }
    /// One stamp at `world`, in the current drag's pass when there is one.
    int StampAt(Vec2 world, float angleDegrees);
    /// Opaque pixels removed since the drag began.
    int removedThisDrag() const { return removed_; }

  protected:
    void Update() override;
    void OnDisable() override { EndDrag(); }

  private:
    Vec2 last_;
    float travelled_ = 0.0f;
    bool dragging_ = false;
    uint32_t pass_ = 0;
    int removed_ = 0;
};

}  // namespace eng
