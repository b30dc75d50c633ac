// The game's sounds from game logic: through the sound manager when the scene has one, and
// silently nothing when it has not (headless tools, tests of one component).
#pragma once

#include <string>

#include "game/presentation/sfx.h"

namespace pondra::sounds {

void Play(SFX id, float volume = 1.0f, float delay = 0.0f);
void PlayClip(const std::string& clip, float volume = 1.0f, float delay = 0.0f);
void PlayMusic(SFX id, float volume = 1.0f);
void StopMusic();
/// A clip of the sound set's lists (empty without a sound set).
std::string WinClip();
std::string LoseClip();
std::string AppearClip();
/// The whoosh of something flying to its place.
std::string FlyClip();
/// The voice a win plays when the level brings none.
std::string DefaultWinVoice();

}  // namespace pondra::sounds
