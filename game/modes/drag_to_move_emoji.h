// The finger of a row-sorting level: the pieces come one at a time and the current one
// follows the finger wherever the touch starts; the rows decide where a dropped piece goes.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/math.h"
#include "engine/core/object.h"
#include "engine/core/registry.h"
#include "engine/core/sequence.h"
#include "game/core/i_game.h"

namespace pondra {

class EmojiObj;

class DragToMoveEmoji : public IGame {
  public:
    static inline eng::Ref<DragToMoveEmoji> Instance;

    /// Reach of the press ray that looks for blocking objects.
    static constexpr float kPressRayLength = 100.0f;

    bool isDragging = false;
    /// The piece in the finger.
    eng::Ref<eng::GameObject> dragTrans;
    /// The pieces still to place, in the order they come; the first is the current one.
    std::vector<eng::Ref<eng::GameObject>> dragObjs;
    /// Per-axis factor of the finger's motion; 0 holds an axis still.
    eng::Vec2 dir{1.0f, 1.0f};
    /// Piece position minus touch point at pick-up.
    eng::Vec2 offSet{};
    /// Blocked while a piece slides into its slot.
    bool isActive = true;
    /// Objects a press may not start on (the "IsSet" layer).
    uint32_t lay = 0;

    /// A piece was placed: the level is won when none remain, else the next one comes.
    void Check();
    void SetActive(bool active);
    /// Lets go of the finger's piece and takes `piece` off the list.
    void ResetDrag(eng::GameObject* piece);
    void EndDrag();
    /// The current piece, or null when all are placed.
    eng::GameObject* CurrentPiece() const;

    static void Reflect(eng::TypeBuilder<DragToMoveEmoji>& t);

  protected:
    void Awake() override;
    void Start() override;
    void Update() override;

  private:
    bool TakesInput() const;
    void Press(eng::Vec2 touch);
    void Follow(eng::Vec2 touch);
    void Release();
    eng::Sequence NudgeAfterFrame(eng::Ref<eng::GameObject> piece);
};

}  // namespace pondra
