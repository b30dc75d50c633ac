// The finger of a group-completion level: picks the emoji under the touch, carries it a
// little above the finger and lets go of it; the zones are solved in list order.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/math.h"
#include "engine/core/object.h"
#include "engine/core/registry.h"
#include "engine/core/sequence.h"
#include "engine/physics/physics_types.h"
#include "game/core/i_game.h"

namespace pondra {

class EmojiGroupCheck;
class EmojiGroupObj;

class EmojiGroupDrag : public IGame {
  public:
    static inline eng::Ref<EmojiGroupDrag> Instance;

    static constexpr float kPressRayLength = 100.0f;
    static constexpr float kHideTime = 0.4f;
    static constexpr float kHideDeactivate = 0.41f;

    bool isDragging = false;
    /// The emoji in the finger.
    eng::Ref<eng::GameObject> trans;
    /// Lifts the held emoji above the finger so the finger does not hide it.
    float offsetY = 0.0f;
    /// Layers of the draggable emojis (zones sit on another, so a press never picks a zone).
    uint32_t lay = eng::physics::kDefaultRaycastLayers;
    /// The right and wrong markers, shown again at each judged emoji.
    eng::Ref<eng::GameObject> trueObj;
    eng::Ref<eng::GameObject> falseObj;
    eng::Ref<EmojiGroupObj> eObj;
    float startZ = 0.0f;
    eng::Vec2 mousePos{};
    eng::Vec2 offSet{};
    /// The zones still to solve, in play order; the first is in play.
    std::vector<eng::Ref<EmojiGroupCheck>> listCheck;

    /// `zone` was solved: the level is won after the last, else the next zone comes.
    void Check(EmojiGroupCheck* zone);
    void ShowTrue(eng::Vec2 point);
    void ShowFalse(eng::Vec2 point);

    static void Reflect(eng::TypeBuilder<EmojiGroupDrag>& t);

  protected:
    void Awake() override;
    void Update() override;

  private:
    void Press(eng::Vec2 touch);
    void Release();
    void Follow(eng::Vec2 touch);
    void HidePlaced(EmojiGroupObj& emoji);
    eng::Sequence LetGo(eng::Ref<EmojiGroupObj> emoji);
    bool won_ = false;
};

}  // namespace pondra
