// Character animation control on the real characters: track 0 set and queue with one loop
// flag, the deferred switch, speed and mirroring, the fixed reactions, frame swaps, relays,
// the catch-game pieces, the colour change and the hint text's fade.
#include "effects_fixture.h"
#include "engine/anim/skeleton_animation.h"
#include "engine/physics/collision_2d.h"
#include "engine/physics/shape_colliders_2d.h"
#include "engine/render/animator.h"
#include "game/presentation/anim_frame_control.h"
#include "game/presentation/anim_show_evidence.h"
#include "game/presentation/anim_sp.h"
#include "game/presentation/change_anim.h"
#include "game/presentation/change_color.h"
#include "game/presentation/change_sprite.h"
#include "game/presentation/skeleton_anim_control.h"

namespace {

using eng::Color;

// Drives the presentation components directly and checks what they leave on skeletons, sprites,
// animators and colours. Most tests build an object, add the component under test, call it, and
// advance simulated time to a point just before or after an expected change. Components that act
// on activation are configured while their object is inactive, then switched on. Expected times
// depend on animation lengths in the real character files, so editing those files can move the
// results.
class AnimControlTest : public effectstest::EffectsTest {
  protected:
    // The path doubles as the object's name. A failed load is reported but the component is still
    // returned, so the test carries on.
    eng::SkeletonAnimation* MakeCharacter(const char* file, const char* initial) {
        auto* go = world.CreateObject(file);
        auto* anim = go->AddComponent<eng::SkeletonAnimation>();
        anim->animationName = initial;
        EXPECT_TRUE(anim->LoadSkeleton(file));
        return anim;
    }
    static std::string Current(const eng::SkeletonAnimation& a) { return a.AnimationName(0); }
    // Needs an animation on track 0, since the current entry is dereferenced without a check.
    static bool Loops(const eng::SkeletonAnimation& a) { return a.state().GetCurrent(0)->loop; }
};

TEST_F(AnimControlTest, StartTakesItsOwnAnimationAndRestartsIt) {
    eng::SkeletonAnimation* woman = MakeCharacter("characters/woman", "woman_idle2");
    // Puts a different animation on the track first, so that seeing woman_idle2 again proves the
    // control restarted it.
    woman->SetAnimation(0, "hit", false);
    auto* control = woman->gameObject().AddComponent<pondra::SkeletonAnimControl>();
    // One frame lets the control start; it finds the skeleton on its own object, as the test never
    // assigns `anim`.
    Frames(1);
    EXPECT_EQ(control->anim.get(), woman);
    EXPECT_EQ(Current(*woman), "woman_idle2");  // back to its initial animation
}

TEST_F(AnimControlTest, SetAndQueueUseTheLoopFlag) {
    eng::SkeletonAnimation* woman = MakeCharacter("characters/woman", "woman_idle2");
    auto* control = woman->gameObject().AddComponent<pondra::SkeletonAnimControl>();
    Frames(1);
    control->SetLoop(false);
    control->ChangeAnim("woman_idle");
    EXPECT_EQ(Current(*woman), "woman_idle");
    EXPECT_FALSE(Loops(*woman));
    // Changing the flag now affects the queued entry: woman_idle was set without looping, so it
    // ends and makes way for win_loop.
    control->SetLoop(true);
    control->AddAnim("win_loop");
    EXPECT_EQ(woman->state().QueuedCount(0), 1u);
    RunSeconds(1.0f);  // woman_idle lasts 0.9 s
    EXPECT_EQ(Current(*woman), "win_loop");
    EXPECT_TRUE(Loops(*woman));
}

TEST_F(AnimControlTest, SerialAnimationWaitsOutTheCountdownOnce) {
    eng::SkeletonAnimation* cat = MakeCharacter("characters/cat", "idle");
    auto* control = cat->gameObject().AddComponent<pondra::SkeletonAnimControl>();
    Frames(1);
    control->SerialAnimation("walk");  // time 0: at once
    EXPECT_EQ(Current(*cat), "walk");

    // Arms a delay for the next switch. The checks fall at 1.4 s and 1.55 s, either side of 1.5 s.
    control->ChangeTimeCount(1.5f);
    control->SerialAnimation("win");
    RunSeconds(1.4f);
    EXPECT_EQ(Current(*cat), "walk");
    RunSeconds(0.15f);
    EXPECT_EQ(Current(*cat), "win");

    control->SerialAnimation("hit");  // the countdown was used up
    EXPECT_EQ(Current(*cat), "hit");
    // The delay can be armed again after use; until it runs out the old animation stays on the
    // track.
    control->ChangeTimeCount(0.5f);
    control->SerialAnimation("idle");
    EXPECT_EQ(Current(*cat), "hit");
    RunSeconds(0.55f);
    EXPECT_EQ(Current(*cat), "idle");
}

TEST_F(AnimControlTest, TimeScaleAndMirror) {
    eng::SkeletonAnimation* cat = MakeCharacter("characters/cat", "idle");
    auto* control = cat->gameObject().AddComponent<pondra::SkeletonAnimControl>();
    cat->transform().SetLocalScale({2, 2, 1});
    Frames(1);
    control->FixTimeScale(0.5f);
    // Measured as a difference because the frame above has already advanced the track. One second
    // at half speed should add 0.5 s.
    float before = cat->state().GetCurrent(0)->time;
    RunSeconds(1.0f);
    EXPECT_NEAR(cat->state().GetCurrent(0)->time - before, 0.5f, 0.02f);
    control->FlipAnim();
    effectstest::ExpectNear(cat->transform().localScale(), {-2, 2, 0});
}

TEST_F(AnimControlTest, ChangeAnimWinsThenLoopsAndABallHitsThenIdles) {
    eng::SkeletonAnimation* cat = MakeCharacter("characters/cat", "idle");
    auto* change = cat->gameObject().AddComponent<pondra::ChangeAnim>();
    change->Change();
    EXPECT_EQ(Current(*cat), "win");
    EXPECT_FALSE(Loops(*cat));
    // Long enough for the unlooped win to finish and the queued win_loop to take over.
    RunSeconds(0.9f);
    EXPECT_EQ(Current(*cat), "win_loop");
    EXPECT_TRUE(Loops(*cat));

    change->Change("lose1");
    EXPECT_EQ(Current(*cat), "lose1");
    EXPECT_FALSE(Loops(*cat));

    auto* rock = world.CreateObject("Rock")->AddComponent<eng::CircleCollider2D>();
    auto* ball = world.CreateObject("Ball")->AddComponent<eng::CircleCollider2D>();
    ball->gameObject().SetTag("Ball");
    // The contact is built by hand with just `other` filled in, so no physics step is needed. The
    // untagged rock must leave lose1 playing, while the object tagged "Ball" triggers hit,
    // followed by a looping idle.
    eng::Collision2D contact;
    contact.other = rock;
    change->OnCollisionEnter2D(contact);
    EXPECT_EQ(Current(*cat), "lose1");
    contact.other = ball;
    change->OnCollisionEnter2D(contact);
    EXPECT_EQ(Current(*cat), "hit");
    RunSeconds(0.7f);
    EXPECT_EQ(Current(*cat), "idle");
    EXPECT_TRUE(Loops(*cat));
}

TEST_F(AnimControlTest, FrameControlSwapsFramesAndKeepsTheCurrentOneOutOfBounds) {
    eng::SpriteRenderer* sr = AddSprite("Flipbook");
    auto* frames = sr->gameObject().AddComponent<pondra::AnimFrameControl>();
    for (const char* e : {"🌑", "🌓", "🌕", "🌗"})
        frames->listSprite.push_back(eng::SpriteLibrary::Global().Emoji(e));
    frames->ChangeSprite(2);
    EXPECT_EQ(sr->sprite, frames->listSprite[2]);
    effectstest::LogRecorder log;
    // Valid indices are 0 to 3, so these two calls miss at both ends; each must leave the sprite
    // from index 2 in place.
    frames->ChangeSprite(5);
    frames->ChangeSprite(-1);
    EXPECT_TRUE(log.Contains("Out of bound "));
    EXPECT_EQ(sr->sprite, frames->listSprite[2]);

    auto* animator = sr->gameObject().AddComponent<eng::Animator>();
    // Sets a boolean parameter, which is why the result is read with GetBool. The animator was
    // added after the frame control.
    frames->ActionTrigger("open");
    EXPECT_TRUE(animator->GetBool("open"));
}

TEST_F(AnimControlTest, RelaysHideStopTheAnimatorAndRunActions) {
    auto* go = world.CreateObject("Relay");
    auto* animator = go->AddComponent<eng::Animator>();
    auto* relay = go->AddComponent<pondra::AnimSp>();
    int runs = 0;
    relay->action.AddListener([&] { ++runs; });
    relay->Action();
    relay->DisableAnim();
    EXPECT_FALSE(animator->enabled());
    relay->HideObject();
    EXPECT_FALSE(go->activeSelf());
    // Still one: neither disabling the animator nor hiding the object runs the action.
    EXPECT_EQ(runs, 1);

    auto* starter = world.CreateObject("Starter");
    // Kept inactive until the listener is attached, so the start action can't run before anything
    // is listening. Three frames then show that it doesn't repeat.
    starter->SetActive(false);
    auto* start = starter->AddComponent<pondra::StartActionSp>();
    int starts = 0;
    start->action.AddListener([&] { ++starts; });
    starter->SetActive(true);
    Frames(3);
    EXPECT_EQ(starts, 1);
}

TEST_F(AnimControlTest, CollectablesGetANewLookEachTimeAndShrinkWhenTheCatchGameIsWon) {
    eng::SpriteRenderer* sr = AddSprite("Apple");
    auto* go = &sr->gameObject();
    // Inactive during setup, so the tag, renderer and sprite list are all in place when activation
    // picks a look.
    go->SetActive(false);
    go->SetTag("CanCollect");
    auto* look = go->AddComponent<pondra::ChangeSprite>();
    look->spr = sr;
    for (const char* e : {"🍎", "🍐", "🍊", "🍋", "🍌", "🍉"})
        look->sprites.push_back(eng::SpriteLibrary::Global().Emoji(e));

    std::vector<float> rotations;
    std::vector<eng::SpritePtr> shown;
    for (int i = 0; i < 8; ++i) {
        go->SetActive(true);
        // The bound applies to the angle in radians: 90 radians is about 5157 degrees, so the
        // stored rotation in degrees may exceed a full turn.
        float radians = go->transform().localRotation() * eng::kDeg2Rad;
        EXPECT_LE(std::fabs(radians), 90.0f);
        rotations.push_back(go->transform().localRotation());
        shown.push_back(sr->sprite);
        go->SetActive(false);
    }
    std::sort(rotations.begin(), rotations.end());
    // After sorting, a smallest value below the largest means at least two rotations differed.
    EXPECT_LT(rotations.front(), rotations.back());
    // Fails only if all eight looks were the same. With six equally likely sprites that would
    // happen about once in 280,000 runs (6 to the 7th power).
    EXPECT_NE(std::count(shown.begin(), shown.end(), shown[0]), 8);

    pondra::CollectEvents::OnWin.Invoke();  // while pooled it is not listening
    EXPECT_EQ(tweens.runningCount(), 0u);
    go->SetActive(true);
    pondra::CollectEvents::OnWin.Invoke();
    RunSeconds(0.25f);
    effectstest::ExpectNear(go->transform().localScale(), {0, 0, 0});
    go->SetActive(false);
    // OnWin is shared by the whole process, so a listener left behind would outlive this object
    // and be called by later tests.
    EXPECT_TRUE(pondra::CollectEvents::OnWin.empty());
}

TEST_F(AnimControlTest, OtherPiecesKeepTheirRotation) {
    eng::SpriteRenderer* sr = AddSprite("Rock");
    sr->gameObject().SetActive(false);
    sr->transform().SetLocalRotation(12.0f);
    // Without the "CanCollect" tag the 12 degrees survive activation, even with no renderer or
    // sprites assigned.
    sr->gameObject().AddComponent<pondra::ChangeSprite>();
    sr->gameObject().SetActive(true);
    EXPECT_FLOAT_EQ(sr->transform().localRotation(), 12.0f);
}

TEST_F(AnimControlTest, ChangeColorTweensTheTargetInHalfASecond) {
    eng::SpriteRenderer* sr = AddSprite("Door");
    auto* change = world.CreateObject("Switch")->AddComponent<pondra::ChangeColor>();
    change->target = &sr->gameObject();
    change->targetColor = {0, 0, 0, 1};
    change->Change();
    RunSeconds(0.25f);
    // Halfway through the half second, red has gone from 1 to about 0.5; the next wait goes past
    // the end, where the colour must match exactly.
    EXPECT_NEAR(sr->color.r, 0.5f, 0.05f);
    RunSeconds(0.3f);
    EXPECT_EQ(sr->color, (Color{0, 0, 0, 1}));
}

// Adds a hint sprite and the component that fades it, placed on separate objects and linked
// through textObj.
class EvidenceTest : public effectstest::EffectsTest {
  protected:
    void SetUp() override {
        // The base setup runs first because the objects below are created in its world.
        EffectsTest::SetUp();
        text = AddSprite("Hint");
        show = world.CreateObject("Evidence")->AddComponent<pondra::AnimShowEvidence>();
        show->textObj = &text->gameObject();
        show->startColor = {1, 0.5f, 0, 1};
    }
    eng::SpriteRenderer* text = nullptr;
    pondra::AnimShowEvidence* show = nullptr;
};

TEST_F(EvidenceTest, FadesInHoldsAndFadesOutStayingActive) {
    show->Fade();
    // Fade applies the start colour with zero alpha at once, before any time passes.
    EXPECT_EQ(text->color, (Color{1, 0.5f, 0, 0}));
    RunSeconds(0.1f);
    // Half alpha at 0.1 s fits a fade-in of about 0.2 s. Later checks find it full at 0.25 s,
    // still full at 0.4 s and gone by 0.8 s.
    EXPECT_NEAR(text->color.a, 0.5f, 0.11f);
    RunSeconds(0.15f);
    EXPECT_FLOAT_EQ(text->color.a, 1.0f);
    RunSeconds(0.15f);  // holding
    EXPECT_FLOAT_EQ(text->color.a, 1.0f);
    RunSeconds(0.4f);
    EXPECT_FLOAT_EQ(text->color.a, 0.0f);
    EXPECT_TRUE(text->gameObject().activeSelf());
    EXPECT_EQ(text->color.r, 1.0f);
}

TEST_F(EvidenceTest, FadingAgainStartsOverFromTransparent) {
    show->Fade();
    RunSeconds(0.3f);
    ASSERT_FLOAT_EQ(text->color.a, 1.0f);
    // Restarts during the hold. Alpha must drop to 0 immediately and still be below 0.7 after 0.1
    // s, which shows that the first fade no longer keeps it at 1.
    show->Fade();
    EXPECT_FLOAT_EQ(text->color.a, 0.0f);
    RunSeconds(0.1f);
    EXPECT_LT(text->color.a, 0.7f);
}

}  // namespace
