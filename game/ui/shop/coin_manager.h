// The player's coins while the game runs: a mirror of the stored count that every coin and gem
// label follows, and the one way screens add or spend coins.
#pragma once

#include <memory>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/core/registry.h"

namespace pondra {

class CoinPanel;
class CoinIconSource;

class CoinManager : public eng::Component {
  public:
    static inline eng::Ref<CoinManager> Instance;

    int currentCoin = 0;
    int currentGem = 0;
    /// Labels refreshed at once on every change; any other CoinPanel follows within a frame.
    std::vector<eng::Ref<CoinPanel>> coinPanels;
    std::vector<eng::Ref<CoinPanel>> gemPanels;

    /// `amount` may be negative (a purchase); the count never goes below zero.
    void AddCoin(int amount);
    /// Sets the count, shows it on every label and stores it.
    void UpdateCoin(int coin);
    int GetCoin() const { return currentCoin; }

    static void Reflect(eng::TypeBuilder<CoinManager>& t);

    CoinManager();
    ~CoinManager() override;

  protected:
    void Awake() override;
    void Start() override;
    void LateUpdate() override;
    void OnDestroy() override;

  private:
    /// Takes over a stored count written elsewhere (the win screen credits coins directly), so
    /// an older mirror never overwrites it.
    void FollowStore();
    void ShowOnLabels();
    std::unique_ptr<CoinIconSource> coinIcon_;
};

}  // namespace pondra
