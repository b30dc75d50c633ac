// The sound set's random jingles, its template form, the level sound components and the
// shipped SoundManager template.
#include <gtest/gtest.h>

#include <filesystem>
#include <set>

#include "engine/data/resources.h"
#include "engine/data/template_builder.h"
#include "game/presentation/sound_components.h"
#include "sound_fixture.h"
#include "test_trigger.h"

namespace presentationtest {
namespace {

using eng::AudioChannel;
using pondra::SFX;

// Only names are compared, so none of these clips has to be registered. With three equally likely
// names, the chance that 200 draws miss one of them is far below one in a billion, so the coverage
// check does not fail by luck.
TEST_F(SoundTest, RandomJinglesComeFromTheirListsAndCoverThem) {
    set->winClips = {"win1", "win2", "win3"};
    set->coinClips = {"coin1"};
    std::set<std::string> seen;
    for (int i = 0; i < 200; ++i) seen.insert(set->GetWinClip());
    EXPECT_EQ(seen, (std::set<std::string>{"win1", "win2", "win3"}));
    EXPECT_EQ(set->GetCoinClip(), "coin1");
    EXPECT_EQ(set->GetLoseClip(), "");  // an empty list has nothing to give
}

// The prop has no link to the sound manager, yet both components play through its effects channel.
// They name clips directly, so "a" and "b" work without an entry in the set.
TEST_F(SoundTest, PlaySoundAndPlaySfxObjGoThroughTheService) {
    eng::GameObject* prop = world.CreateObject("Prop");
    auto* now = prop->AddComponent<pondra::PlaySound>();
    now->sfx = "a";
    now->volume = 0.4f;
    auto* later = prop->AddComponent<pondra::PlaySfxObj>();
    later->clip = "b";
    later->vol = 0.5f;

    now->PlaySfx();
    later->PlaySfx(0.1f);
    // Eight frames are 0.133 s, past the 0.1 s delay. The second play arrives with the raised gain
    // of a delayed effect, 0.65 instead of 0.5, just as if PlaySFX had been called with that
    // delay.
    Frames(8);
    auto plays = PlaysOn(AudioChannel::Effects);
    ASSERT_EQ(plays.size(), 2u);
    EXPECT_EQ(plays[0].clip, "a");
    EXPECT_FLOAT_EQ(plays[0].gain, 0.4f);
    EXPECT_EQ(plays[1].clip, "b");
    EXPECT_FLOAT_EQ(plays[1].gain, 0.65f);
}

TEST_F(SoundTest, AudioEndClipHandsItsClipOverOnStart) {
    std::vector<std::string> received;
    pondra::AudioEndClip::onEndClip = [&](const std::string& clip) { received.push_back(clip); };
    eng::GameObject* level = world.CreateObject("Level");
    level->AddComponent<pondra::AudioEndClip>()->endClip = "winVoice";
    EXPECT_TRUE(received.empty());  // not before the level starts
    Frames(1);
    // The callback is static and captures a local vector, so it has to be cleared before the test
    // returns; otherwise a later level start would call into a dead object.
    pondra::AudioEndClip::onEndClip = nullptr;
    EXPECT_EQ(received, (std::vector<std::string>{"winVoice"}));
}

TEST_F(SoundTest, CallbackListsReachTheSoundComponents) {
    // The template below names this type, so it must be registered before the text is built.
    Trigger::Register();
    // The calls run in list order, but the second waits 0.05 s while the third has a delay of
    // zero. The play log therefore reads "a" at 0.7, "b" at 0.5, then the delayed "b" at 0.65. The
    // target "/" leads to the root, which is the same object here.
    const char* text = R"({"format": "pondra-scene/1", "root": {"name": "Level", "components": [
        {"type": "PlaySound", "sfx": "a", "volume": 0.7},
        {"type": "PlaySfxObj", "clip": "b", "vol": 0.5},
        {"type": "PresentationTestTrigger", "onAction": [
            {"call": "PlaySound.PlaySfx"},
            {"call": "PlaySfxObj.PlaySfx", "args": [0.05]},
            {"target": "/", "call": "PlaySfxObj.PlaySfx", "args": [0]}]}]}})";
    eng::TemplateResult built = eng::BuildTemplateFromText(world, text, "level.json");
    ASSERT_TRUE(built.ok()) << built.errors[0].ToString();
    eng::GameObject* level = world.Instantiate(*built.prototype);
    level->GetComponent<Trigger>()->onAction.Invoke();
    // Five frames are 0.083 s, enough for the 0.05 s delay to run out.
    Frames(5);
    auto plays = PlaysOn(AudioChannel::Effects);
    ASSERT_EQ(plays.size(), 3u);
    EXPECT_EQ(plays[0].clip, "a");
    EXPECT_FLOAT_EQ(plays[0].gain, 0.7f);
    EXPECT_EQ(plays[1].clip, "b");
    EXPECT_FLOAT_EQ(plays[1].gain, 0.5f);  // the one without delay comes first
    EXPECT_FLOAT_EQ(plays[2].gain, 0.65f);
}

// One malformed clip entry as raw JSON, and a piece of text that the reported reason must contain.
struct BadSound {
    const char* entry;
    const char* reason;
};

class SoundEntryErrors : public ::testing::TestWithParam<BadSound> {};

TEST_P(SoundEntryErrors, AreLoadErrorsAtTheEntry) {
    pondra::RegisterPresentationComponents();
    eng::World world;
    // The bad entry follows a valid one, so it has index 1. An error that pointed at the list as a
    // whole or at its first entry would not match.
    const std::string text =
        std::string(
            R"({"format": "pondra-scene/1", "root": {"components": [{"type": "SoundSet", )") +
        R"("clips": [{"name": "clickSFX", "clip": "clickSFX"}, )" + GetParam().entry + "]}]}}";
    eng::TemplateResult built = eng::BuildTemplateFromText(world, text, "set.json");
    ASSERT_FALSE(built.ok());
    ASSERT_FALSE(built.errors.empty());
    // Searching backwards from position 0 can only match at the start, so this is a prefix test:
    // the pointer may name the entry itself or go deeper, to one of its fields.
    EXPECT_EQ(built.errors[0].pointer.rfind("/root/components/0/clips/1", 0), 0u)
        << built.errors[0].ToString();
    EXPECT_NE(built.errors[0].reason.find(GetParam().reason), std::string::npos)
        << built.errors[0].ToString();
}

// The cases cover an unknown id, a missing name, a clip of the wrong type, a key that does not
// belong and an entry that is no object. The fourth also lacks "clip", but the unknown key must be
// the first error reported.
INSTANTIATE_TEST_SUITE_P(
    SoundSet, SoundEntryErrors,
    ::testing::Values(BadSound{R"({"name": "boom", "clip": "x"})", "unknown value \"boom\""},
                      BadSound{R"({"clip": "x"})", "missing \"name\""},
                      BadSound{R"({"name": "eat", "clip": 3})", "expected a string"},
                      BadSound{R"({"name": "eat", "sound": "x"})", "unknown key"},
                      BadSound{R"("eat")", "expected {"}));

// Runs against the content folder of the source tree, so it guards the shipped files: a new id
// needs a template entry with a clip of the same name and a matching .wav file.
TEST(SoundManagerTemplate, MapsEveryIdToItsOwnSoundAndWiresBothPlayers) {
    pondra::RegisterPresentationComponents();
    // This test does not use the fixture, so it has to clear the instance itself before the
    // template's manager can claim it.
    pondra::SoundManager::Instance.Reset();
    const std::filesystem::path content = std::filesystem::path(PONDRA_SOURCE_DIR) / "content";
    eng::World world;
    world.AddSystem<eng::AudioSystem>(nullptr, (content / "sounds").string());
    std::vector<eng::LoadError> errors;
    eng::GameObject* object =
        eng::Resources::Install(world, content).Instantiate("SoundManager", nullptr, &errors);
    ASSERT_NE(object, nullptr) << (errors.empty() ? "" : errors[0].ToString());

    auto* manager = object->GetComponent<pondra::SoundManager>();
    ASSERT_NE(manager, nullptr);
    EXPECT_EQ(pondra::SoundManager::Instance.get(), manager);
    // Stops here when a link is empty, because the lines below dereference all three.
    ASSERT_TRUE(manager->sfxPlayer && manager->musicPlayer && manager->soundSet);
    EXPECT_EQ(manager->sfxPlayer->output(), eng::AudioChannel::Effects);
    EXPECT_EQ(manager->musicPlayer->output(), eng::AudioChannel::Music);
    EXPECT_TRUE(manager->musicPlayer->loop());
    EXPECT_FALSE(manager->sfxPlayer->loop());

    const pondra::SoundSet& soundSet = *manager->soundSet;
    auto exists = [&](const std::string& clip) {
        // An empty name is refused first, since otherwise the path would be checked for a file
        // called just ".wav".
        return !clip.empty() &&
               std::filesystem::is_regular_file(content / "sounds" / (clip + ".wav"));
    };
    // Walks the ids as the numbers 0 to kSfxCount - 1. An id left out of the template gives an
    // empty clip name and fails the comparison.
    for (int i = 0; i < pondra::kSfxCount; ++i) {
        const auto id = static_cast<SFX>(i);
        const std::string name(eng::EnumName(id));
        EXPECT_EQ(soundSet.GetClip(id), name);
        EXPECT_TRUE(exists(name)) << name;
    }
    for (const auto* list :
         {&soundSet.winClips, &soundSet.loseClips, &soundSet.coinClips, &soundSet.waterClip}) {
        // An empty list would pass the loop below without checking anything.
        EXPECT_FALSE(list->empty());
        for (const std::string& clip : *list) EXPECT_TRUE(exists(clip)) << clip;
    }
    for (const std::string& clip : {soundSet.kidSayZeClip, soundSet.appearClip, soundSet.flyClip})
        EXPECT_TRUE(exists(clip)) << clip;
}

}  // namespace
}  // namespace presentationtest
