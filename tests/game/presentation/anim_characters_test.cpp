// The characters that ship: every file passes the validator, and each has the animations
// the game's components and levels ask for by name.
#include <filesystem>

#include "effects_fixture.h"

namespace {

struct CharacterCase {
    const char* file;
    std::vector<const char*> animations;
};

TEST(AnimCharactersTest, EveryCharacterFileValidates) {
    std::filesystem::path dir = PONDRA_SOURCE_DIR "/content/characters";
    int files = 0;
    for (const auto& entry : std::filesystem::directory_iterator(dir)) {
        if (entry.path().extension() != ".json") continue;
        ++files;
        std::vector<eng::LoadError> errors;
        eng::ValidateSkeletonFile(entry.path(), entry.path().filename().string(), errors);
        for (const auto& e : errors) ADD_FAILURE() << e.ToString();
    }
    EXPECT_GE(files, 2);
}

TEST(AnimCharactersTest, CharactersCarryTheNamesTheGameUses) {
    // Reactions every character has: ChangeAnim, the bug game's creatures, the catch game.
    const std::vector<const char*> shared = {"idle",  "win",        "win_loop", "hit",  "win1",
                                             "lose1", "lose_loop2", "start",    "play", "throw"};
    const CharacterCase cases[] = {
        {"characters/woman", {"woman_idle", "woman_idle2", "walk"}},  // the knife thrower
        {"characters/cat", {"walk", "eat_fish"}},                     // the walking cat
    };
    eng::SpriteLibrary::Global().SetContentRoot(PONDRA_SOURCE_DIR "/content");
    for (const CharacterCase& c : cases) {
        SCOPED_TRACE(c.file);
        std::vector<eng::LoadError> errors;
        auto data = eng::SkeletonLibrary::Global().Load(c.file, errors);
        ASSERT_TRUE(data);
        std::vector<const char*> wanted = shared;
        wanted.insert(wanted.end(), c.animations.begin(), c.animations.end());
        for (const char* name : wanted) EXPECT_NE(data->FindAnimation(name), nullptr) << name;
    }
}

TEST(AnimCharactersTest, TheThrowReleasesOnTime) {
    std::vector<eng::LoadError> errors;
    eng::SpriteLibrary::Global().SetContentRoot(PONDRA_SOURCE_DIR "/content");
    auto woman = eng::SkeletonLibrary::Global().Load("characters/woman", errors);
    ASSERT_TRUE(woman);
    // The knife leaves the hand 0.4 s in, when the level sends it flying.
    const eng::SkeletonAnimationData* toss = woman->FindAnimation("woman_idle");
    ASSERT_NE(toss, nullptr);
    ASSERT_EQ(toss->events.size(), 1u);
    EXPECT_EQ(toss->events[0].name, "throw");
    EXPECT_FLOAT_EQ(toss->events[0].time, 0.4f);
}

}  // namespace
