// A container that counts the liquid poured into it: every droplet ("Metaball_liquid") that
// enters its trigger counts (and, with `isRemove`, goes back to its pool; with `setPar`, stays
// with `countPar`), a bar shows how full it is, and at `countToWin` droplets the level is won
// `timeDelayWin` + `timeDelayFinish` seconds later.
#pragma once

#include <vector>

#include "engine/core/callback_list.h"
#include "engine/core/object.h"
#include "engine/core/registry.h"
#include "engine/physics/collider_2d.h"
#include "game/core/i_game.h"

namespace pondra {

class CountingController : public IGame {
  public:
    /// The smallest a filling bar is drawn, and below which an emptying one is drawn as gone.
    static constexpr float kMinFilling = 0.1f;
    static constexpr float kMinEmptying = 0.05f;
    /// Seconds `o` takes to shrink away when the container is full.
    static constexpr float kShrinkTime = 0.5f;

    int count = 0;
    int countToWin = 1;
    eng::CallbackList onWin;
    eng::CallbackList delayWin;
    float timeDelayWin = 1.0f;
    /// Droplets that enter go back to their pool.
    bool isRemove = false;
    bool isEnd = false;
    /// The bar (its x scale shows how full it is); optional.
    eng::Ref<eng::GameObject> trans;
    /// Shrunk away when the container is full (with a bar).
    eng::Ref<eng::GameObject> o;
    /// Droplets that enter become children of `countPar`.
    bool setPar = false;
    eng::Ref<eng::GameObject> countPar;
    /// The bar empties instead of filling, and scales `listFires` with it.
    bool isR = false;
    std::vector<eng::Ref<eng::GameObject>> listFires;

    void OnTriggerEnter2D(eng::Collider2D& other) override;
    /// Sets the bar (and with `isReverse` the fires) from the count.
    void HPBar(bool isReverse);
    /// Runs `onWin`, and the win itself `timeDelayWin` seconds later.
    void OnFinish() override;
    /// Runs `delayWin`, then the mechanic's win.
    void DelayWin();

    /// The bar's x scale at `count` of `countToWin`.
    static float BarFill(int count, int countToWin, bool isReverse);

    static void Reflect(eng::TypeBuilder<CountingController>& t);
};

}  // namespace pondra
