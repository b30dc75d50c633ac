// The coin fly.
#include "game/ui/shop/reward_effect.h"

#include <algorithm>

#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"

namespace pondra {

void RewardEffect::Reflect(eng::TypeBuilder<RewardEffect>& t) {
    t.Field("targets", &RewardEffect::targets)
        .Field("coinSprite", &RewardEffect::coinSprite)
        .Field("coinSize", &RewardEffect::coinSize)
        .Field("flightSeconds", &RewardEffect::flightSeconds)
        .Field("spacingSeconds", &RewardEffect::spacingSeconds)
        .Field("bend", &RewardEffect::bend);
}

void RewardEffect::Fly(eng::GameObject* from, int targetIndex, int count) {
    if (!from || targets.empty() || count <= 0) return;
    // With two targets, index 5 becomes 1 and -1 becomes 0. The negative case is caught before the
    // cast, because -1 as a size_t is huge and would pick the last target instead.
    size_t index =
        std::clamp<size_t>(static_cast<size_t>(std::max(0, targetIndex)), 0, targets.size() - 1);
    eng::GameObject* target = targets[index].get();
    if (!target) return;
    // The effect must be active for Update to move the coins.
    gameObject().SetActive(true);
    // The start and the bend of the curve are fixed at launch. The landing point is not: Place
    // asks the target for its position on each call, so coins follow a counter that moves.
    const eng::Vec3 start = from->transform().position();
    const eng::Vec3 end = target->transform().position();
    const eng::Vec3 along = end - start;
    // A quarter turn of the flight line in the screen plane. It is as long as the flight, which
    // makes side a share of the distance flown.
    const eng::Vec3 across{-along.y, along.x, 0.0f};
    for (int i = 0; i < count; ++i) {
        eng::GameObject* object = world().CreateObject("Coin", &transform());
        auto& box = eng::RectTransform::Ensure(*object);
        box.SetSizeDelta({coinSize, coinSize});
        auto* picture = object->AddComponent<eng::Image>();
        picture->sprite = coinSprite;
        picture->preserveAspect = true;
        picture->raycastTarget = false;
        // Coins bow out to alternating sides by varying amounts: a spray, and the same one
        // every time, without drawing on the game's random numbers.
        const float side =
            (i % 2 == 0 ? 1.0f : -1.0f) * bend * (0.4f + 0.6f * ((i * 7) % 5) / 4.0f);
        Coin coin;
        coin.object = object;
        coin.start = start;
        // The control point sits halfway, pushed sideways. At a bend of 0.35, coin 0 gets 0.35 *
        // 0.4 = 0.14 to one side and coin 1 gets 0.35 * 0.7 = 0.245 to the other.
        coin.control = start + along * 0.5f + across * side;
        coin.target = target;
        // A negative age is the wait before take-off: at a spacing of 0.04, coin 3 starts at -0.12
        // and stays hidden for 0.12 seconds.
        coin.age = -spacingSeconds * static_cast<float>(i);
        Place(coin, 0.0f);
        object->SetActive(coin.age >= 0.0f);
        coins_.push_back(coin);
    }
}

// A quadratic Bezier curve: t = 0 is the start, t = 1 the target, and at t = 0.5 the three points
// weigh 0.25, 0.5 and 0.25. If the target has gone, the coin ends at its control point.
void RewardEffect::Place(Coin& coin, float t) {
    const eng::Vec3 end = coin.target ? coin.target->transform().position() : coin.control;
    const float u = 1.0f - t;
    coin.object->transform().SetPosition(coin.start * (u * u) + coin.control * (2.0f * u * t) +
                                         end * (t * t));
}

void RewardEffect::Update() {
    // Real time, so coins still arrive while a paused game holds game time.
    const float dt = world().time().unscaledDeltaTime;
    for (Coin& coin : coins_) {
        coin.age += dt;
        // The picture may have been destroyed elsewhere; its entry is swept out after the loop.
        if (!coin.object) continue;
        if (coin.age < 0.0f) continue;
        coin.object->SetActive(true);
        // The cap stops a long frame from carrying a coin past its target. Place gets the square,
        // so halfway through the time the curve parameter is only 0.25.
        const float t = std::min(1.0f, coin.age / flightSeconds);
        // Ease in: slow off the mark, fast into the counter.
        Place(coin, t * t);
        // A landed coin is only marked by emptying its object. Erasing it here would invalidate
        // the loop over coins_.
        if (t >= 1.0f) {
            world().Destroy(coin.object.get());
            coin.object = nullptr;
        }
    }
    std::erase_if(coins_, [](const Coin& c) { return !c.object; });
}

// Update no longer runs once the effect is disabled, so coins still in flight or waiting are
// destroyed with their entries instead of hanging on screen.
void RewardEffect::OnDisable() {
    for (Coin& coin : coins_)
        if (coin.object) world().Destroy(coin.object.get());
    coins_.clear();
}

}  // namespace pondra
