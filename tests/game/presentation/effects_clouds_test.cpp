// The background clouds: a pool of ten, the spawn timing, a full sky, and one cloud's trip
// from its side across to the far one and back into the pool.
#include <cmath>

#include "effects_fixture.h"
#include "game/presentation/cloud_control.h"
#include "game/presentation/object_move.h"

namespace {

using pondra::CloudControl;

// Lets a CloudControl fill the sky from an inactive template cloud and follows the clouds in
// simulated time. The controller builds its pool when switched on, then takes a free cloud on each
// spawn, by timer or by a direct SpawnObject call. From there the cloud's own ObjectMove carries
// it across and switches it off, which is what makes it free again. Tests that spawn by hand push
// the first timed spawn far out so that the two do not mix.
class CloudsTest : public effectstest::EffectsTest {
  protected:
    void SetUp() override {
        EffectsTest::SetUp();
        cloudTemplate = world.CreateObject("Cloud");
        cloudTemplate->AddComponent<eng::SpriteRenderer>();
        cloudTemplate->AddComponent<pondra::ObjectMove>();
        // Switched off so that the template does not drift across the sky itself.
        cloudTemplate->SetActive(false);
        for (const char* e : {"☁️", "🌥️"})
            pictures.push_back(eng::SpriteLibrary::Global().Emoji(e));
    }
    CloudControl* MakeControl(float first = 2.0f) {
        auto* go = world.CreateObject("Clouds");
        go->SetActive(false);  // fields first, as a template would set them
        auto* control = go->AddComponent<CloudControl>();
        control->objTemplate = cloudTemplate;
        control->spriteObjectList = pictures;
        control->spawnFirstTime = first;
        control->yMin = 1.0f;
        control->yMax = 3.0f;
        // Switching on builds the pool, with no frame needed, so the fields above have to be
        // complete by now.
        go->SetActive(true);
        return control;
    }
    // Entries whose object is gone are skipped, not counted.
    int ActiveClouds(const CloudControl& control) const {
        int n = 0;
        for (const auto& c : control.objectList) n += c && c->activeSelf() ? 1 : 0;
        return n;
    }
    eng::GameObject* cloudTemplate = nullptr;
    std::vector<eng::SpritePtr> pictures;
};

TEST_F(CloudsTest, PoolHoldsTenInactiveCopiesUnderTheController) {
    CloudControl* control = MakeControl();
    ASSERT_EQ(control->objectList.size(), 10u);
    for (const auto& cloud : control->objectList) {
        ASSERT_TRUE(cloud);
        EXPECT_FALSE(cloud->activeSelf());
        EXPECT_EQ(cloud->transform().parent(), &control->transform());
    }
    EXPECT_FALSE(cloudTemplate->activeSelf());
}

TEST_F(CloudsTest, FirstCloudAfterTheFirstDelayThenOneEveryInterval) {
    CloudControl* control = MakeControl(2.0f);
    RunSeconds(1.9f);
    EXPECT_EQ(ActiveClouds(*control), 0);
    RunSeconds(0.2f);
    EXPECT_EQ(ActiveClouds(*control), 1);
    // 6.9 s in all, about 4.9 s after the first cloud, so just short of the shortest interval.
    RunSeconds(4.8f);  // the interval is at least 5 s
    EXPECT_EQ(ActiveClouds(*control), 1);
    // 10.2 s in all, about 8.2 s after the first cloud: the second must be out, a third needs at
    // least 10 s, and the first is still on its trip of 15 s or more.
    RunSeconds(3.3f);  // and at most 8 s
    EXPECT_EQ(ActiveClouds(*control), 2);
}

TEST_F(CloudsTest, WithEveryCloudOutASpawnDoesNothing) {
    // A first delay of 1000 s keeps the timer out of the test, so the direct calls are the only
    // spawns.
    CloudControl* control = MakeControl(1000.0f);
    for (int i = 0; i < 10; ++i) control->SpawnObject();
    EXPECT_EQ(ActiveClouds(*control), 10);
    EXPECT_EQ(control->GetPool(), nullptr);
    // Kept to show that the eleventh call does not grab a cloud that is already flying.
    eng::Vec3 before = control->objectList[0]->transform().position();
    control->SpawnObject();
    EXPECT_EQ(ActiveClouds(*control), 10);
    effectstest::ExpectNear(control->objectList[0]->transform().position(), before);
}

TEST_F(CloudsTest, CloudFromTheLeftGrowsFacesRightDriftsToTenAndReturns) {
    CloudControl* control = MakeControl(1000.0f);
    eng::GameObject* left = nullptr;
    // The caller cannot choose the side, so clouds are spawned until one starts at a negative x.
    // Ten tries use up the whole pool.
    for (int i = 0; i < 10 && !left; ++i) {
        control->SpawnObject();
        if (control->objectSpawn->transform().position().x < 0.0f)
            left = control->objectSpawn.get();
    }
    ASSERT_NE(left, nullptr);
    EXPECT_FLOAT_EQ(left->transform().position().x, -6.0f);
    float y = left->transform().position().y;
    EXPECT_GE(y, 1.0f);
    EXPECT_LE(y, 3.0f);
    auto* picture = left->GetComponent<eng::SpriteRenderer>();
    EXPECT_TRUE(picture->sprite == pictures[0] || picture->sprite == pictures[1]);
    auto* move = left->GetComponent<pondra::ObjectMove>();
    EXPECT_EQ(move->direction, 1.0f);
    EXPECT_GE(move->timeMove, 15.0f);
    EXPECT_LE(move->timeMove, 20.0f);

    // Long enough for the growth to finish, so the scale can be compared with its final value.
    RunSeconds(0.35f);
    effectstest::ExpectNear(left->transform().localScale(), {-1, 1, 1});  // mirrored: faces right
    // Half the trip time puts the cloud strictly between its start at -6 and its end at 10.
    RunSeconds(move->timeMove / 2.0f);
    EXPECT_GT(left->transform().position().x, -6.0f);
    EXPECT_LT(left->transform().position().x, 10.0f);
    // With the first 0.35 s this goes past the full trip time, so the cloud has arrived and
    // switched itself off.
    RunSeconds(move->timeMove / 2.0f);
    EXPECT_FLOAT_EQ(left->transform().position().x, 10.0f);
    EXPECT_FALSE(left->activeSelf());  // back in the pool
}

TEST_F(CloudsTest, CloudOnTheRightDriftsLeftUnmirrored) {
    auto* cloud = world.Instantiate(*cloudTemplate);
    // Placed before it is switched on, because the move picks its direction from the side it finds
    // itself on at that moment.
    cloud->transform().SetPosition({6, 2, 0});
    cloud->SetActive(true);
    auto* move = cloud->GetComponent<pondra::ObjectMove>();
    EXPECT_EQ(move->direction, -1.0f);
    EXPECT_GT(cloud->transform().localScale().x, 0.0f);
    // Outlasts the longest trip time of 20 s.
    RunSeconds(20.1f);
    EXPECT_FLOAT_EQ(cloud->transform().position().x, -10.0f);
    EXPECT_FALSE(cloud->activeSelf());
}

}  // namespace
