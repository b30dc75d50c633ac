// The sound service: effects and their delays, the settings, music start, switch and fade.
#include <gtest/gtest.h>

#include "engine/core/log.h"
#include "sound_fixture.h"

namespace presentationtest {
namespace {

using eng::AudioChannel;
using pondra::SFX;

TEST_F(SoundTest, FirstManagerIsTheInstanceAndPlayersAreItsChildren) {
    EXPECT_EQ(pondra::SoundManager::Instance.get(), manager);
    EXPECT_EQ(manager->sfxPlayer.get(), effects);
    EXPECT_EQ(manager->musicPlayer.get(), music);
    EXPECT_EQ(manager->soundSet.get(), set);

    // A second manager in the same world leaves Instance alone, so callers keep reaching the first
    // one.
    eng::GameObject* other = world.CreateObject("Second");
    other->AddComponent<pondra::SoundManager>();
    EXPECT_EQ(pondra::SoundManager::Instance.get(), manager);
}

TEST_F(SoundTest, EffectPlaysAtOnceAndOneShotsOverlap) {
    manager->PlaySFX(SFX::clickSFX, 0.5f);
    manager->PlaySFX(SFX::clickSFX);
    auto plays = PlaysOn(AudioChannel::Effects);
    ASSERT_EQ(plays.size(), 2u);
    EXPECT_EQ(plays[0].clip, "clickSFX");
    EXPECT_FLOAT_EQ(plays[0].gain, 0.5f);
    EXPECT_FLOAT_EQ(plays[1].gain, 1.0f);
    // Each clip lasts two seconds, so after one frame both voices must still be sounding.
    Frames(1);
    EXPECT_EQ(backend->voiceCount(), 2u);  // the second did not cut the first
}

// A delayed request changes two things: it waits, and its gain comes out at 0.65 where 0.5 was
// asked for. An immediate request keeps its gain as given.
TEST_F(SoundTest, DelayedEffectPlaysLaterAndLouder) {
    manager->PlaySFX("clickSFX", 0.5f, 0.2f);
    EXPECT_TRUE(PlaysOn(AudioChannel::Effects).empty());
    Frames(11);  // 0.183 s
    EXPECT_TRUE(PlaysOn(AudioChannel::Effects).empty());
    Frames(2);  // 0.217 s
    auto plays = PlaysOn(AudioChannel::Effects);
    ASSERT_EQ(plays.size(), 1u);
    EXPECT_EQ(plays[0].clip, "clickSFX");
    EXPECT_FLOAT_EQ(plays[0].gain, 0.65f);
}

TEST_F(SoundTest, SoundOffPlaysNothingImmediateOrDelayed) {
    store.SetInt("SoundOn", 0);
    manager->PlaySFX(SFX::win1);
    manager->PlaySFX("win2", 1.0f, 0.1f);
    store.SetInt("SoundOn", 1);  // switching on later does not bring back the refused ones
    // Half a second is well past the 0.1 s delay, so a request that had merely been queued would
    // show up by now.
    Frames(30);
    EXPECT_TRUE(PlaysOn(AudioChannel::Effects).empty());
}

// The counterpart of the test above: a delayed effect accepted while sound is on still plays after
// the setting is turned off, because the setting is not checked again when the delay ends.
TEST_F(SoundTest, SettingIsReadWhenTheRequestIsMade) {
    manager->PlaySFX("win2", 1.0f, 0.1f);
    store.SetInt("SoundOn", 0);
    Frames(30);
    ASSERT_EQ(PlaysOn(AudioChannel::Effects).size(), 1u);
}

TEST_F(SoundTest, LaterEntryForAnIdWinsAndAnIdWithoutClipIsSilent) {
    // clickSFX is listed twice, with "a" and then "b", and the lookup gives "b". eat has no entry,
    // so its clip name is empty and playing it adds nothing to the play log.
    set->clips = {{SFX::clickSFX, "a"}, {SFX::theme, "theme"}, {SFX::clickSFX, "b"}};
    EXPECT_EQ(set->GetClip(SFX::clickSFX), "b");
    EXPECT_EQ(set->GetClip(SFX::eat), "");
    manager->PlaySFX(SFX::clickSFX);
    manager->PlaySFX(SFX::eat);
    auto plays = PlaysOn(AudioChannel::Effects);
    ASSERT_EQ(plays.size(), 1u);
    EXPECT_EQ(plays[0].clip, "b");
}

TEST_F(SoundTest, StopSfxSilencesTheEffectChannel) {
    manager->PlaySFX(SFX::clickSFX);
    Frames(1);
    // Without this check the last expectation would also pass if the effect had never started.
    ASSERT_TRUE(effects->isPlaying());
    manager->StopSFX();
    EXPECT_FALSE(effects->isPlaying());
}

TEST_F(SoundTest, MusicStartsLoopingOnTheMusicChannel) {
    manager->PlayMusic(SFX::theme, 0.6f);
    EXPECT_TRUE(manager->IsMusicPlaying());
    auto plays = PlaysOn(AudioChannel::Music);
    ASSERT_EQ(plays.size(), 1u);
    EXPECT_EQ(plays[0].clip, "theme");
    EXPECT_TRUE(plays[0].loop);
    // The requested level is set as the volume of the music source, which is where later fades and
    // volume changes act on it.
    EXPECT_FLOAT_EQ(music->volume(), 0.6f);
}

TEST_F(SoundTest, MusicOffLoadsTheMusicPausedAndTurningItOnResumes) {
    store.SetInt("MusicOn", 0);
    manager->PlayMusic(SFX::theme, 0.6f);
    // The piece is loaded although music is off, which is what gives ContinueMusic something to
    // resume below.
    EXPECT_EQ(music->clip(), "theme");
    EXPECT_FALSE(manager->IsMusicPlaying());
    Frames(10);
    EXPECT_FLOAT_EQ(backend->lastPeak(AudioChannel::Music), 0.0f);

    // If this switch were accepted, turning music on would resume menutheme instead of theme.
    manager->ChangeMusic(SFX::menutheme, 1.0f, true, false);  // refused while music is off
    EXPECT_EQ(music->clip(), "theme");

    store.SetInt("MusicOn", 1);
    manager->ContinueMusic();
    EXPECT_TRUE(manager->IsMusicPlaying());
    EXPECT_EQ(music->clip(), "theme");
    Frames(10);
    EXPECT_GT(backend->lastPeak(AudioChannel::Music), 0.0f);
}

// Traced at 60 frames a second: 0.6 falls to 0 over frames 1 to 30, the clip changes there, and
// the volume climbs to 1.0 by about frame 60. Half way down, at frame 15, it is near 0.3. The
// two-frame tolerance allows for where in a frame a step lands.
TEST_F(SoundTest, SwitchingMusicCrossFadesHalfASecondDownAndHalfUp) {
    manager->PlayMusic(SFX::theme, 0.6f);
    Frames(5);
    manager->PlayMusic(SFX::menutheme, 1.0f);
    EXPECT_TRUE(manager->isChanging);

    int switchedAt = -1, doneAt = -1;
    // Both marks start at -1 and keep the first frame that qualifies. The loop gives up after 90
    // frames, so a fade that never ends leaves doneAt at -1 and fails the check instead of
    // hanging.
    for (int frame = 1; frame <= 90 && doneAt < 0; ++frame) {
        Frames(1);
        if (switchedAt < 0 && music->clip() == "menutheme") switchedAt = frame;
        if (!manager->isChanging) doneAt = frame;
        if (frame == 15) {  // a quarter of a second in: half way down
            EXPECT_EQ(music->clip(), "theme");
            EXPECT_NEAR(music->volume(), 0.3f, 0.03f);
        }
    }
    EXPECT_NEAR(switchedAt, 30, 2);
    EXPECT_NEAR(doneAt, 60, 2);
    EXPECT_FLOAT_EQ(music->volume(), 1.0f);
    EXPECT_TRUE(manager->IsMusicPlaying());
}

// Each ChangeMusic call logs whether a fade was already running. The first finds none and logs
// False, the second finds the first one's fade and logs True, then waits its turn instead of
// replacing it.
TEST_F(SoundTest, CrossFadesWaitForTheOneRunning) {
    std::vector<std::string> lines;
    auto previous =
        eng::Log::SetSink([&](eng::LogLevel, std::string_view line) { lines.emplace_back(line); });
    manager->PlayMusic(SFX::theme, 0.6f);
    manager->ChangeMusic(SFX::menutheme, 1.0f, false, false);
    manager->ChangeMusic(SFX::win1, 0.8f, false, false);
    // The sink writes into a local vector, so the previous one is put back before that vector can
    // go out of scope.
    eng::Log::SetSink(previous);
    EXPECT_EQ(lines, (std::vector<std::string>{"ISISIS:False", "ISISIS:True"}));

    // 45 frames are 0.75 s: past the switch at 0.5 s but short of the end at 1 s. The 120 more
    // bring the total to 2.75 s, enough for two fades of one second each.
    Frames(45);
    EXPECT_EQ(music->clip(), "menutheme");  // the first fade is still on its way up
    Frames(120);
    EXPECT_EQ(music->clip(), "win1");
    EXPECT_FLOAT_EQ(music->volume(), 0.8f);
    EXPECT_FALSE(manager->isChanging);
}

// Asking for the piece that already plays skips the fade: the new volume holds at once and the
// play log still has its single entry.
TEST_F(SoundTest, RequestingThePlayingPieceOnlyChangesItsVolume) {
    manager->PlayMusic(SFX::theme, 0.6f);
    Frames(3);
    manager->PlayMusic(SFX::theme, 0.3f);
    EXPECT_FALSE(manager->isChanging);
    EXPECT_FLOAT_EQ(music->volume(), 0.3f);
    EXPECT_EQ(PlaysOn(AudioChannel::Music).size(), 1u);  // not restarted
}

// With the third argument true the clip and volume change at once, without a fade. The fourth
// decides the position: true carries it over, about 0.5 s here, and false starts the new piece
// from the beginning.
TEST_F(SoundTest, DirectSwitchCanKeepThePlaybackPosition) {
    manager->PlayMusic(SFX::theme, 0.6f);
    Frames(30);
    const float position = music->time();
    ASSERT_GT(position, 0.3f);
    manager->ChangeMusic(SFX::menutheme, 0.9f, true, true);
    EXPECT_EQ(music->clip(), "menutheme");
    EXPECT_FLOAT_EQ(music->volume(), 0.9f);
    EXPECT_NEAR(music->time(), position, 0.05f);

    manager->ChangeMusic(SFX::theme, 0.9f, true, false);
    Frames(1);
    EXPECT_LT(music->time(), 0.1f);
}

// StopMusic does not stop anything: it lowers playing music to 0.1. ContinueMusic then sets 0.5,
// not the 0.6 the piece started with, and ChangeVolumn returns the volume it replaces.
TEST_F(SoundTest, QuietPauseContinueVolumeAndPitch) {
    manager->PlayMusic(SFX::theme, 0.6f);
    manager->StopMusic();
    EXPECT_FLOAT_EQ(music->volume(), 0.1f);
    EXPECT_TRUE(manager->IsMusicPlaying());

    manager->ContinueMusic();
    EXPECT_FLOAT_EQ(music->volume(), 0.5f);

    EXPECT_FLOAT_EQ(manager->ChangeVolumn(0.8f), 0.5f);
    EXPECT_FLOAT_EQ(music->volume(), 0.8f);

    manager->PauseMusic();
    EXPECT_FALSE(manager->IsMusicPlaying());
    manager->StopMusic();  // paused music is not playing: its volume stays
    EXPECT_FLOAT_EQ(music->volume(), 0.8f);
    manager->ContinueMusic();
    EXPECT_TRUE(manager->IsMusicPlaying());

    // Pitch applies to both players, and at zero the playback position stands still until the
    // pitch is raised again.
    manager->ChangePitch(0.0f);
    EXPECT_FLOAT_EQ(effects->pitch(), 0.0f);
    EXPECT_FLOAT_EQ(music->pitch(), 0.0f);
    const float frozenAt = music->time();
    Frames(20);
    EXPECT_FLOAT_EQ(music->time(), frozenAt);
    manager->ChangePitch(1.0f);
    Frames(20);
    EXPECT_GT(music->time(), frozenAt);
}

TEST_F(SoundTest, DisablingTheManagerDuringAFadeDoesNotBlockTheNextOne) {
    manager->PlayMusic(SFX::theme, 0.6f);
    manager->ChangeMusic(SFX::menutheme, 1.0f, false, false);
    Frames(5);
    manager->SetEnabled(false);
    manager->SetEnabled(true);
    // Disabling the manager ends the fade and must clear this flag too. A flag left set would make
    // the next ChangeMusic wait for a fade that no longer runs.
    EXPECT_FALSE(manager->isChanging);
    manager->ChangeMusic(SFX::win1, 1.0f, false, false);
    // 1.5 s leaves room for one full fade of a second, but not for a second one queued before it.
    Frames(90);
    EXPECT_EQ(music->clip(), "win1");
}

}  // namespace
}  // namespace presentationtest
