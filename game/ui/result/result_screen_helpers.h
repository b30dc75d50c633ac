// Small pieces the win, fail and challenge screens share: showing optional objects, the
// level counts of a mode, the main-mode level play resumes at, the test-build switch, the
// rewarded-video request and the coin credit.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/core/object.h"
#include "game/core/game_mode.h"

namespace eng {
class GameObject;
}

namespace pondra {

/// Shows or hides an object that may be missing.
void ShowObject(const eng::Ref<eng::GameObject>& object, bool shown);
void ShowObjects(const std::vector<eng::Ref<eng::GameObject>>& objects, bool shown);
/// The object is there and active itself.
bool IsShown(const eng::Ref<eng::GameObject>& object);
/// The number of levels of `mode` (the level manager's, else the built-in count).
int TotalLevels(GameMode mode);
/// min(unlocked main-mode level, number of main-mode levels).
int MainLevelToResume();
/// The test build grants rewards without a video.
bool IsTestBuild();
/// Asks for a rewarded video; `earned` runs only when the player earned the reward (at once
/// in the test build). Nothing runs without a service hub.
void RequestReward(std::function<void()> earned);
/// Adds coins to the player's purse.
void CreditCoins(int amount);
/// The mode's name in capitals ("EMOJI").
std::string UpperModeName(GameMode mode);

}  // namespace pondra

namespace pondra {
class Panel;
/// A screen whose back key did nothing goes back on the back-key stack (the key pops a
/// screen before asking it), so the next press reaches it again instead of what lies below.
void StayOnBackStack(Panel& panel);
}  // namespace pondra
