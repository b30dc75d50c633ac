// The win screen: the level won, the coins it earned (credited when the player moves on),
// and the ways forward: next level, replay, home.
#pragma once

#include <string>

#include "engine/core/object.h"
#include "engine/ui/text.h"
#include "game/ui/panel.h"

namespace pondra {

class ResultPanel : public Panel {
  public:
    static inline eng::Ref<ResultPanel> Instance;

    eng::Ref<eng::Text> levelText;
    eng::Ref<eng::Text> coinText;
    eng::Ref<eng::Text> winText;
    eng::Ref<eng::Text> iqText;
    eng::Ref<eng::GameObject> nextLevelBtn;
    /// Guards the buttons: the first press closes the screen.
    bool canClick = false;
    int level = 0;
    int earnedCoin = 0;

    void SetUp(int level, int earnedCoin);
    /// The caption of the level just won ("/EndGame/Level" + n, "/Special/Level" + n).
    void ChangeWinText(const std::string& str);
    void Next();
    void Retry();
    void ToHome();
    void OnBack() override;
    /// Credits the coins the level earned (once: GameController::CreditEarnedCoins).
    void SkipEndGame();
    /// Lets the back key work again, then closes.
    void Close() override;
    void PostInit() override;

    static void Reflect(eng::TypeBuilder<ResultPanel>& t);
};

}  // namespace pondra
