// AudioSource: playing, looping, pitch 0 as a pause, delays, one-shots, live changes and
// the component's lifecycle and registration.
#include <gtest/gtest.h>

#include "audio_test_support.h"
#include "engine/core/load_context.h"
#include "engine/core/registry.h"

namespace {

using audio_test::AudioWorld;
using eng::AudioChannel;

// Adds nothing to AudioWorld but a suite name. A new fixture is built for each test, so world,
// backend and clips start fresh and the play list starts empty.
class AudioSourceTest : public AudioWorld {};

// The times sit on either side of the half second "beep" lasts.
struct EndCase {
    bool loop;
    double after;
    bool playing;
};

class AudioSourceEndTest : public AudioWorld, public ::testing::WithParamInterface<EndCase> {};

TEST_P(AudioSourceEndTest, AClipEndsAfterItsLengthUnlessItLoops) {
    const EndCase c = GetParam();
    auto* source = NewSource("beep");  // half a second
    source->SetLoop(c.loop);
    source->Play();
    EXPECT_TRUE(source->isPlaying());
    // In frames of a sixtieth the clip lasts 30, so 0.4 s is 24 frames and 0.6 s is 36. The
    // looping case runs 102 frames, more than three passes.
    Seconds(c.after);
    EXPECT_EQ(source->isPlaying(), c.playing);
}

INSTANTIATE_TEST_SUITE_P(Ends, AudioSourceEndTest,
                         ::testing::Values(EndCase{false, 0.4, true}, EndCase{false, 0.6, false},
                                           EndCase{true, 1.7, true}));

TEST_F(AudioSourceTest, PitchZeroFreezesClipAndOneShotsAndPitchOneResumesThem) {
    auto* source = NewSource("song");
    source->SetLoop(true);
    source->Play();
    source->PlayOneShot("song", 0.5f);
    Seconds(0.5);
    source->SetPitch(0.0f);
    // The positions are noted after these frames, not right after the call, so that the new pitch
    // has reached the voices first.
    Frames(2);
    std::vector<double> held;
    for (const auto& v : backend->voices()) held.push_back(v->position());
    Seconds(1.0);
    // Frozen voices must stay in the backend, and the loop below indexes two of them.
    ASSERT_EQ(backend->voices().size(), 2u);
    for (size_t i = 0; i < held.size(); ++i)
        EXPECT_DOUBLE_EQ(backend->voices()[i]->position(), held[i]);
    // A frozen voice has to give silence, not go on holding its last sample.
    EXPECT_EQ(backend->lastPeak(AudioChannel::Effects), 0.0f);
    EXPECT_TRUE(source->isPlaying()) << "frozen, not stopped";

    source->SetPitch(1.0f);
    Seconds(0.25);
    // At pitch 1 a quarter second of frames moves each voice a quarter second on from where it was
    // held, not from its start.
    for (size_t i = 0; i < held.size(); ++i)
        EXPECT_NEAR(backend->voices()[i]->position(), held[i] + 0.25, 0.01);
    // The song alone peaks at 0.5. A higher peak means the one-shot at half volume is heard too,
    // for up to 0.75 together.
    EXPECT_GT(backend->lastPeak(AudioChannel::Effects), 0.5f);
}

TEST_F(AudioSourceTest, PitchChangesHowFastTheClipPlays) {
    auto* source = NewSource("beep");
    source->SetPitch(2.0f);
    source->Play();
    // At double speed 0.3 s covers 0.6 s of clip, past its end, while at normal speed it would
    // still be playing.
    Seconds(0.3);
    EXPECT_FALSE(source->isPlaying()) << "half a second at double speed";
    EXPECT_FLOAT_EQ(backend->plays().back().pitch, 2.0f);
}

TEST_F(AudioSourceTest, PauseHoldsThePositionAndUnPauseGoesOn) {
    auto* source = NewSource("song");
    source->Play();
    Seconds(0.5);
    source->Pause();
    EXPECT_FALSE(source->isPlaying());
    Frames(1);
    const float heldAt = source->time();
    Seconds(1.0);
    EXPECT_FLOAT_EQ(source->time(), heldAt);
    source->UnPause();
    EXPECT_TRUE(source->isPlaying());
    Seconds(0.5);
    // The hold was near 0.5 s, so going on gives about 1 s; a restart would give about 0.5 s.
    EXPECT_NEAR(source->time(), heldAt + 0.5f, 0.01f);
}

TEST_F(AudioSourceTest, PlayDelayedWaitsInGameTimeAndStopCancelsIt) {
    auto* source = NewSource("beep");
    source->PlayDelayed(0.5f);
    EXPECT_TRUE(source->isPlaying()) << "scheduled counts as playing";
    // The delay counts game time, so a second of frames at scale 0 uses up none of the 0.5 s.
    world.SetTimeScale(0.0f);
    Seconds(1.0);
    EXPECT_EQ(PlaysOf("beep"), 0u);
    world.SetTimeScale(1.0f);
    Seconds(0.5);
    EXPECT_EQ(PlaysOf("beep"), 1u);

    source->PlayDelayed(0.2f);
    source->Stop();
    EXPECT_FALSE(source->isPlaying());
    Seconds(0.5);
    // The one play counted is the earlier one; the cancelled start has added nothing.
    EXPECT_EQ(PlaysOf("beep"), 1u);
}

TEST_F(AudioSourceTest, OneShotsOverlapTheClipAndStopEndsThemAll) {
    auto* source = NewSource("song");
    source->SetVolume(0.5f);
    source->Play();
    source->PlayOneShot("beep", 0.5f);
    source->PlayOneShot("beep");
    ASSERT_EQ(backend->plays().size(), 3u);
    // Entry 0 is the clip itself. A one-shot's own volume is multiplied by the source's: 0.5 times
    // 0.5 gives 0.25, and the second, with no volume given, gets the source's 0.5.
    EXPECT_FLOAT_EQ(backend->plays()[1].gain, 0.25f);
    EXPECT_FLOAT_EQ(backend->plays()[2].gain, 0.5f);
    Seconds(0.6);
    EXPECT_TRUE(source->isPlaying()) << "the clip outlasts the one-shots";
    // The first two have ended by now, so a new one is started to give Stop both a clip and a
    // one-shot to end.
    source->PlayOneShot("beep");
    source->Stop();
    EXPECT_FALSE(source->isPlaying());
    Frames(2);
    EXPECT_EQ(backend->voiceCount(), 0u);
}

TEST_F(AudioSourceTest, VolumeAndMuteReachTheVoicesThatPlay) {
    auto* source = NewSource("song");
    source->Play();
    source->SetVolume(0.5f);
    Frames(2);
    // The tone's amplitude of 0.5 times the volume of 0.5, although the volume was set after Play.
    EXPECT_NEAR(backend->lastPeak(AudioChannel::Effects), 0.25f, 0.01f);
    source->SetMute(true);
    Frames(2);
    EXPECT_EQ(backend->lastPeak(AudioChannel::Effects), 0.0f);
    // Unlike pitch 0, mute leaves the position running, so unmuting comes back in further along
    // the clip.
    const float mutedAt = source->time();
    Seconds(0.5);
    EXPECT_NEAR(source->time(), mutedAt + 0.5f, 0.01f) << "muted sound goes on";
    source->SetMute(false);
    Frames(2);
    EXPECT_NEAR(backend->lastPeak(AudioChannel::Effects), 0.25f, 0.01f);
}

TEST_F(AudioSourceTest, OutputChannelDecidesWhichMuteApplies) {
    auto* source = NewSource("song");
    source->SetOutput(AudioChannel::Music);
    source->Play();
    // Muting the channel the source is not on must change nothing.
    audio->SetMuted(AudioChannel::Effects, true);
    Frames(2);
    EXPECT_GT(backend->lastPeak(AudioChannel::Music), 0.4f);
    audio->SetMuted(AudioChannel::Music, true);
    Frames(2);
    EXPECT_EQ(backend->lastPeak(AudioChannel::Music), 0.0f);
}

TEST_F(AudioSourceTest, SetTimeMovesThePlayingClipOrWhereTheNextPlayStarts) {
    auto* source = NewSource("song");
    // Nothing plays yet, so the time is kept and becomes the start of the next Play.
    source->SetTime(1.5f);
    source->Play();
    Frames(1);
    // The frame just run has already moved the clip on by a sixtieth.
    EXPECT_NEAR(source->time(), 1.5f + audio_test::kFrame, 0.002f);
    source->SetTime(0.25f);
    Frames(1);
    EXPECT_NEAR(source->time(), 0.25f + audio_test::kFrame, 0.002f);
}

TEST_F(AudioSourceTest, PlayOnAwakeFollowsActivationAndDestroyEndsALoop) {
    auto* source = NewSource("beep", true);
    source->SetLoop(true);
    source->Play();
    EXPECT_TRUE(source->isPlaying());
    // Deactivating the object ends its loop without a call to Stop.
    source->gameObject().SetActive(false);
    EXPECT_FALSE(source->isPlaying());
    Frames(2);
    EXPECT_EQ(backend->voiceCount(), 0u);

    // Play on awake is set, so activation alone starts the clip again.
    source->gameObject().SetActive(true);
    EXPECT_TRUE(source->isPlaying()) << "enabled again, it plays again";
    // From here on the backend alone is asked, as the source goes away with its object.
    world.Destroy(&source->gameObject());
    Frames(3);
    EXPECT_EQ(backend->voiceCount(), 0u) << "no loop outlives its source";
}

TEST_F(AudioSourceTest, ChangingTheClipStopsTheOneThatPlays) {
    auto* source = NewSource("song");
    source->Play();
    // The new clip does not start by itself; it takes another Play.
    source->SetClip("beep");
    EXPECT_FALSE(source->isPlaying());
    source->Play();
    EXPECT_EQ(backend->plays().back().clip, "beep");
}

TEST_F(AudioSourceTest, RegisteredFieldsAndMethodsDriveTheComponent) {
    const eng::ComponentType* type = eng::Registry::Global().Find("AudioSource");
    ASSERT_NE(type, nullptr);
    const eng::Json defaults = type->Defaults();
    EXPECT_EQ(defaults["volume"], 1.0);
    EXPECT_EQ(defaults["pitch"], 1.0);
    EXPECT_EQ(defaults["playOnAwake"], true);
    EXPECT_EQ(defaults["output"], "Effects");

    auto* source = NewSource("");
    eng::LoadContext ctx("speaker.json");
    ASSERT_TRUE(type->FindField("clip")->read(*source, eng::Json("song"), ctx));
    ASSERT_TRUE(type->FindField("output")->read(*source, eng::Json("Music"), ctx));
    // An unknown channel name is refused and leaves the value alone: the last check still finds
    // Music.
    EXPECT_FALSE(type->FindField("output")->read(*source, eng::Json("Speakers"), ctx));

    // Methods are looked up by name and number of arguments.
    const eng::MethodInfo* oneShot = type->FindMethod("PlayOneShot", 2);
    ASSERT_NE(oneShot, nullptr);
    // Invoked before Play, so the one-shot is entry 0 of the play list and the clip entry 1.
    oneShot->invoke(*source, {eng::Value(std::string("beep")), eng::Value(0.3f)});
    type->FindMethod("Play", 0)->invoke(*source, {});
    ASSERT_EQ(backend->plays().size(), 2u);
    EXPECT_EQ(backend->plays()[0].clip, "beep");
    EXPECT_FLOAT_EQ(backend->plays()[0].gain, 0.3f);
    EXPECT_EQ(backend->plays()[1].clip, "song");
    EXPECT_EQ(backend->plays()[1].channel, AudioChannel::Music);
}

TEST_F(AudioSourceTest, AWorldWithoutAudioLeavesSourcesSilentAndSafe) {
    // This world has no audio system, unlike the fixture's own, so the source has nothing to play
    // through and each call must simply do nothing.
    eng::World quiet;
    auto* source = quiet.CreateObject("speaker")->AddComponent<eng::AudioSource>();
    source->SetClip("beep");
    source->Play();
    source->PlayDelayed(0.1f);
    source->PlayOneShot("beep");
    quiet.Frame(audio_test::kFrame);
    EXPECT_FALSE(source->isPlaying());
}

}  // namespace
