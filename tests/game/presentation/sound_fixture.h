// A world with a silent audio device, a bound memory store and a sound manager built the way
// its template builds it (effects child first, music child second).
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"
#include "engine/audio/audio_system.h"
#include "engine/audio/null_audio_backend.h"
#include "engine/core/clock.h"
#include "engine/core/world.h"
#include "engine/store/memory_store.h"
#include "game/core/pref_info.h"
#include "game/presentation/presentation_components.h"
#include "game/presentation/sound_manager.h"
#include "game/presentation/sound_set.h"

namespace presentationtest {

constexpr float kFrame = 1.0f / 60.0f;

// The fixture owns the store, the clock and the world, while the raw pointers at the end only
// refer to objects that belong to the world or its audio system. Members are destroyed in reverse
// order, so the world goes before the store and the clock.
class SoundTest : public ::testing::Test {
  protected:
    void SetUp() override {
        pondra::RegisterPresentationComponents();
        pondra::PrefInfo::Bind(&store, &clock);
        // The first manager to arrive claims Instance and a second does not replace it, so one
        // left by an earlier test has to be cleared before this fixture adds its own.
        pondra::SoundManager::Instance.Reset();
        auto backendOwner = std::make_unique<eng::NullAudioBackend>();
        // The pointer is taken before the move below, which leaves backendOwner null.
        backend = backendOwner.get();
        audio = &world.AddSystem<eng::AudioSystem>(std::move(backendOwner), "no-such-folder");
        // "a" and "b" become clips but get no entry in the set further down; tests reach them by
        // clip name or through entries of their own.
        for (const char* name : {"clickSFX", "win1", "win2", "theme", "menutheme", "a", "b"})
            audio->AddClip(MakeClip(name));

        root = world.CreateObject("SoundManager");
        effects = AddPlayer("Effects", eng::AudioChannel::Effects, false);
        music = AddPlayer("Music", eng::AudioChannel::Music, true);
        set = root->AddComponent<pondra::SoundSet>();
        for (const char* name : {"clickSFX", "win1", "win2", "theme", "menutheme"})
            set->clips.push_back({IdOf(name), name});
        // Added last, when both players and the set are in place: tests read the manager's links
        // right after SetUp, without running a frame.
        manager = root->AddComponent<pondra::SoundManager>();
    }
    // The store and clock die with the fixture, so PrefInfo must let go of them here.
    void TearDown() override { pondra::PrefInfo::Bind(nullptr, nullptr); }

    /// Two seconds of a quiet tone: long enough to still sound when a test looks.
    static std::shared_ptr<const eng::AudioClip> MakeClip(const std::string& name) {
        // 16000 samples at 8000 per second on one channel give the two seconds. The value is not
        // zero, so a peak check can tell sounding music from paused music.
        std::vector<int16_t> samples(8000 * 2, 1000);
        return std::make_shared<eng::AudioClip>(name, 8000, 1, std::move(samples));
    }
    static pondra::SFX IdOf(const std::string& name) {
        pondra::SFX id{};
        // A fatal ASSERT needs a void function, so an unknown name is recorded as a failure and
        // the zero-valued id is returned.
        EXPECT_TRUE(eng::EnumFromName(name, id)) << name;
        return id;
    }
    eng::AudioSource* AddPlayer(const char* name, eng::AudioChannel channel, bool loop) {
        eng::GameObject* child = world.CreateObject(name, &root->transform());
        auto* source = child->AddComponent<eng::AudioSource>();
        source->SetPlayOnAwake(false);
        source->SetOutput(channel);
        source->SetLoop(loop);
        return source;
    }
    void Frames(int count) {
        for (int i = 0; i < count; ++i) world.Frame(kFrame);
    }
    // Copies the matching entries in the order they were played, so a result taken earlier does
    // not grow with later plays.
    std::vector<eng::NullAudioBackend::Play> PlaysOn(eng::AudioChannel channel) const {
        std::vector<eng::NullAudioBackend::Play> out;
        for (const auto& play : backend->plays())
            if (play.channel == channel) out.push_back(play);
        return out;
    }

    eng::MemoryStore store;
    eng::ManualClock clock;
    eng::World world;
    eng::NullAudioBackend* backend = nullptr;
    eng::AudioSystem* audio = nullptr;
    eng::GameObject* root = nullptr;
    eng::AudioSource* effects = nullptr;
    eng::AudioSource* music = nullptr;
    pondra::SoundSet* set = nullptr;
    pondra::SoundManager* manager = nullptr;
};

}  // namespace presentationtest
