// The coin fly: a handful of coin pictures leave a point of the screen one after another and
// curve into a coin counter, so a reward is seen going where it belongs.
#pragma once

#include <vector>

#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/core/object.h"
#include "engine/core/registry.h"
#include "engine/render/sprite.h"

namespace pondra {

class RewardEffect : public eng::Component {
  public:
    /// The counters coins may fly to, chosen by index.
    std::vector<eng::Ref<eng::GameObject>> targets;
    eng::SpritePtr coinSprite;
    /// Design pixels of one coin picture.
    float coinSize = 90.0f;
    /// Seconds of one coin's flight, and between two coins leaving.
    float flightSeconds = 0.7f;
    float spacingSeconds = 0.04f;
    /// How far the curve bows out, as a share of the distance flown.
    float bend = 0.35f;

    /// Sends `count` coins from `from` to target `targetIndex` (the last target when the index
    /// is past the end). Nothing flies without a start or a target.
    void Fly(eng::GameObject* from, int targetIndex, int count);
    /// Coins on their way now.
    int flying() const { return static_cast<int>(coins_.size()); }

    static void Reflect(eng::TypeBuilder<RewardEffect>& t);

  protected:
    void Update() override;
    void OnDisable() override;

  private:
    struct Coin {
        eng::Ref<eng::GameObject> object;
        eng::Vec3 start;
        eng::Vec3 control;
        eng::Ref<eng::GameObject> target;
        float age = 0.0f;
    };
    void Place(Coin& coin, float t);
    std::vector<Coin> coins_;
};

}  // namespace pondra
