// A coin (or gem) counter: the number beside a coin picture, which gives a little hop each
// time the count changes so the player sees coins arrive.
#pragma once

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/core/registry.h"
#include "engine/ui/text.h"

namespace pondra {

class CoinPanel : public eng::Component {
  public:
    static constexpr float kHopSeconds = 0.3f;
    static constexpr float kHopScale = 0.25f;

    eng::Ref<eng::Text> coinText;
    /// What hops (and where flying coins land); the label's own object when empty.
    eng::Ref<eng::GameObject> coinTransform;
    /// Follows the gems instead of the coins.
    bool isGem = false;

    /// Shows `value`; a change from what was shown makes the counter hop.
    void Show(int value);
    int shownValue() const { return shown_; }
    bool isHopping() const { return hopFor_ >= 0.0f; }
    /// The object coins fly to.
    eng::GameObject& target();

    static void Reflect(eng::TypeBuilder<CoinPanel>& t);

  protected:
    void OnEnable() override;
    void LateUpdate() override;
    void OnDisable() override;

  private:
    int Current() const;
    void SetScale(float scale);
    int shown_ = -1;
    /// Seconds into the hop, or -1 when still.
    float hopFor_ = -1.0f;
};

}  // namespace pondra
