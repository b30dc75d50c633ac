// The out-of-hints screen: the current level's hint for a rewarded video, or a hint pack
// to buy. The level is frozen while it is open.
#pragma once

#include <cstdint>
#include <string>

#include "engine/core/object.h"
#include "game/core/game_mode.h"
#include "game/ui/panel/panel.h"

namespace pondra {

class MasterControl;

class OverHintPanel : public Panel {
  public:
    static inline eng::Ref<OverHintPanel> Instance;
    /// The hint pack its buy button offers.
    static inline const std::string kOfferedPack = "pondra_hint_pack2";

    void SetUp(bool overrideBack);
    /// A rewarded video; when it was watched to the end this level's hint is unlocked
    /// (the hint count is not touched) and shown.
    void WatchAds();
    /// Buys the offered hint pack; the purchase's grant closes the screen.
    void BuyHints();
    /// Closes; time runs again and taps reach the level 0.2 s later.
    void Deactive() override;
    void Close() override { Deactive(); }
    void OnBack() override { Deactive(); }
    void PostInit() override;

    /// Closes the screen when it is open (after a completed hint purchase).
    static void CloseIfOpen();

    static void Reflect(eng::TypeBuilder<OverHintPanel>& t);

  protected:
    void OnDestroy() override;

  private:
    /// Hears the hub's purchase grants, once: the offered pack closes the screen.
    void ListenToPurchases();
    /// Unlocks the hint of the level the screen was opened for, then shows it.
    void GrantHint();
    int level_ = 0;
    GameMode mode_ = GameMode::VizirIrav;
    eng::Ref<MasterControl> purchaseHub_;
    uint64_t purchaseListener_ = 0;
};

}  // namespace pondra
