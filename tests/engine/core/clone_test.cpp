// World::Instantiate: a clone's references into its own tree follow the clone, others are
// kept; callback lists are remapped without their code-added listeners; the lifecycle
// runs on the clone only.
#include <gtest/gtest.h>

#include "engine/core/scene.h"

namespace {

// Builds a small tree whose Link components refer up, down and out of it, clones it with
// World::Instantiate and checks where the copy's references lead. Link reflects its data but not
// its counters, so a test can tell copied state from what the lifecycle did to the copy. The
// fixture wires the links before any cloning; ExpectPointsInto then walks the copy by child index
// and compares each reference with the copied object at the same place. Invoked callback actions
// end in Touch, whose record shows which object a call reached and with what argument.
class Link : public eng::Component {
  public:
    int value = 0;
    eng::Ref<eng::GameObject> object;
    eng::Ref<Link> peer;
    std::vector<eng::Ref<eng::GameObject>> list;
    eng::CallbackList onFire;
    // Not fields: a clone starts these afresh.
    int awakes = 0;
    int enables = 0;
    std::vector<eng::GameObject*> touched;

    void Awake() override { ++awakes; }
    void OnEnable() override { ++enables; }
    void Touch(eng::GameObject* who) { touched.push_back(who); }

    static void Reflect(eng::TypeBuilder<Link>& t) {
        t.Field("value", &Link::value)
            .Field("object", &Link::object)
            .Field("peer", &Link::peer)
            .Field("list", &Link::list)
            .Field("onFire", &Link::onFire);
        // TouchAction looks this method up by name and argument count, so both must stay in step
        // with that lookup.
        t.Method("Touch", &Link::Touch);
    }
};

// Builds by hand an action that calls Touch on the target's Link with one object argument. Link
// must be registered first, because the type found by name is dereferenced at once; SetUp does
// that before it wires anything.
eng::CallbackAction TouchAction(eng::GameObject* target, eng::GameObject* argument) {
    const eng::ComponentType* type = eng::Registry::Global().Find("Link");
    eng::CallbackAction action;
    action.target = target;
    action.type = type;
    action.method = type->FindMethod("Touch", 1);
    action.call = "Link.Touch";
    action.args = {eng::Ref<eng::GameObject>(argument)};
    return action;
}

// Outside (Link)      Rig (Link) ── Arm (Link) ── Hand (Link, inactive)
class CloneTest : public ::testing::Test {
  protected:
    void SetUp() override {
        eng::Registry::Global().Register<Link>();
        outside = world.CreateObject("Outside");
        rig = world.CreateObject("Rig");
        arm = world.CreateObject("Arm", &rig->transform());
        hand = world.CreateObject("Hand", &arm->transform());
        // Hand is switched off before its Link is added, so that Link has not woken when a test
        // starts. The lifecycle test counts on its awakes still being 0.
        hand->SetActive(false);
        outsideLink = outside->AddComponent<Link>();
        rigLink = rig->AddComponent<Link>();
        armLink = arm->AddComponent<Link>();
        handLink = hand->AddComponent<Link>();

        rigLink->value = 42;
        rigLink->object = arm;
        rigLink->peer = armLink;
        // Covers the root itself, an object outside, a descendant two levels down and a null
        // entry. A clone is expected to hold its own root, the same outside object, its own Hand
        // and null, in that order.
        rigLink->list = {rig, outside, hand, nullptr};
        // The first action has target and argument inside the tree; the second has its target
        // outside and its argument inside, so the two must be remapped independently of each
        // other.
        rigLink->onFire.actions = {TouchAction(arm, hand), TouchAction(outside, rig)};
        // Counts into the fixture, so a clone that carried this listener along would raise
        // listenerCalls when invoked.
        rigLink->onFire.AddListener([this] { ++listenerCalls; });
        armLink->object = outside;
        armLink->peer = rigLink;
        // Only the component is disabled; the Arm object stays active. Its copy is therefore
        // expected to wake but not to get OnEnable.
        armLink->SetEnabled(false);
        handLink->object = rig;
    }

    // The child is dereferenced without a check, so the index must exist.
    static eng::GameObject& Child(eng::GameObject& of, int index) {
        return of.transform().GetChild(index)->gameObject();
    }
    /// Every reference of a clone of Rig, checked against that clone and against `not`.
    void ExpectPointsInto(eng::GameObject& copy, eng::GameObject& other) {
        // Arm is Rig's first child and Hand is Arm's, so index 0 finds both. Adding children ahead
        // of them in SetUp would break this walk.
        eng::GameObject& copyArm = Child(copy, 0);
        eng::GameObject& copyHand = Child(copyArm, 0);
        auto* copyRig = copy.GetComponent<Link>();
        auto* copyArmLink = copyArm.GetComponent<Link>();
        EXPECT_EQ(copyRig->object.get(), &copyArm);
        EXPECT_EQ(copyRig->peer.get(), copyArmLink);
        EXPECT_EQ(copyRig->list,
                  (std::vector<eng::Ref<eng::GameObject>>{&copy, outside, &copyHand, nullptr}));
        EXPECT_EQ(copyArmLink->object.get(), outside) << "a reference outside the tree is kept";
        EXPECT_EQ(copyArmLink->peer.get(), copyRig);
        EXPECT_EQ(copyHand.GetComponent<Link>()->object.get(), &copy);
        // The lines below index both actions, so a wrong size must stop here. ASSERT_EQ returns
        // from this helper only; the calling test carries on.
        ASSERT_EQ(copyRig->onFire.actions.size(), 2u);
        EXPECT_EQ(copyRig->onFire.actions[0].target.get(), &copyArm);
        EXPECT_EQ(eng::args::AsObject(copyRig->onFire.actions[0].args[0]), &copyHand);
        EXPECT_EQ(copyRig->onFire.actions[1].target.get(), outside);
        EXPECT_EQ(eng::args::AsObject(copyRig->onFire.actions[1].args[0]), &copy);
        EXPECT_NE(&copy, &other);
        // The other tree is the one that was cloned, so a shared Arm would show up here.
        EXPECT_NE(copyRig->object.get(), other.GetComponent<Link>()->object.get());
    }

    eng::World world;
    eng::GameObject* outside = nullptr;
    eng::GameObject* rig = nullptr;
    eng::GameObject* arm = nullptr;
    eng::GameObject* hand = nullptr;
    Link* outsideLink = nullptr;
    Link* rigLink = nullptr;
    Link* armLink = nullptr;
    Link* handLink = nullptr;
    int listenerCalls = 0;
};

TEST_F(CloneTest, ReferencesIntoTheTreeFollowTheCloneAndOthersAreKept) {
    eng::GameObject* copy = world.Instantiate(*rig);
    ExpectPointsInto(*copy, *rig);
    EXPECT_EQ(rigLink->object.get(), arm) << "the source is untouched";
    EXPECT_EQ(copy->GetComponent<Link>()->value, 42);
    // The enabled state is not among Link's reflected fields, so this checks that Instantiate
    // carries it over as well.
    EXPECT_FALSE(Child(*copy, 0).GetComponent<Link>()->enabled());
}

TEST_F(CloneTest, CallbackListsCallTheCloneAndLeaveCodeListenersBehind) {
    eng::GameObject* copy = world.Instantiate(*rig);
    auto* copyLink = copy->GetComponent<Link>();
    EXPECT_EQ(copyLink->onFire.listenerCount(), 0u);
    EXPECT_EQ(rigLink->onFire.listenerCount(), 1u);
    // Runs the copy's two actions: the first passes the copied Hand to the copied Arm, the second
    // passes the copy to the outside Link, which is shared and so records a call made through the
    // clone.
    copyLink->onFire.Invoke();
    eng::GameObject& copyArm = Child(*copy, 0);
    EXPECT_EQ(copyArm.GetComponent<Link>()->touched,
              (std::vector<eng::GameObject*>{&Child(copyArm, 0)}));
    EXPECT_EQ(outsideLink->touched, (std::vector<eng::GameObject*>{copy}));
    EXPECT_TRUE(armLink->touched.empty());
    EXPECT_EQ(listenerCalls, 0);
    // Invoking the source afterwards shows that its listener is still attached: the count goes
    // from 0 to 1.
    rigLink->onFire.Invoke();
    EXPECT_EQ(listenerCalls, 1);
}

TEST_F(CloneTest, ACloneOfACloneRemapsIntoItself) {
    eng::GameObject* first = world.Instantiate(*rig);
    eng::GameObject* second = world.Instantiate(*first);
    ExpectPointsInto(*second, *first);
    for (const auto& ref : second->GetComponent<Link>()->list) {
        EXPECT_NE(ref.get(), rig) << "nothing leads back to the original";
    }
}

TEST_F(CloneTest, LifecycleRunsOnTheCloneOnlyAndInactivePartsStayAsleep) {
    // Lets the source go through its lifecycle before it is cloned, so a copy that inherited the
    // counters would show 2 instead of 1. No frame follows the cloning, so the copy's Awake and
    // OnEnable must have run by the time Instantiate returns.
    world.Frame(1.0f / 60.0f);
    eng::GameObject* holder = world.CreateObject("Holder");
    holder->transform().SetLocalPosition({10, 0, 0});
    rig->transform().SetLocalPosition({1, 2, 0});
    eng::GameObject* copy = world.Instantiate(*rig, &holder->transform());
    eng::GameObject& copyArm = Child(*copy, 0);
    eng::GameObject& copyHand = Child(copyArm, 0);

    EXPECT_EQ(rigLink->awakes, 1);
    EXPECT_EQ(rigLink->enables, 1);
    EXPECT_EQ(copy->GetComponent<Link>()->awakes, 1);
    EXPECT_EQ(copy->GetComponent<Link>()->enables, 1);
    EXPECT_EQ(copyArm.GetComponent<Link>()->awakes, 1);
    EXPECT_EQ(copyArm.GetComponent<Link>()->enables, 0) << "it was disabled in the source";
    EXPECT_FALSE(copyHand.activeSelf());
    EXPECT_FALSE(copyHand.activeInHierarchy());
    EXPECT_EQ(copyHand.GetComponent<Link>()->awakes, 0);
    // The local position is copied unchanged and the parent adds to it: (1, 2, 0) under a holder
    // at (10, 0, 0) gives (11, 2, 0) in the world.
    EXPECT_EQ(copy->transform().localPosition(), eng::Vec3(1, 2, 0));
    EXPECT_EQ(copy->transform().position(), eng::Vec3(11, 2, 0));

    // Activating the copied Hand must wake it at once, as no frame runs before the check.
    copyHand.SetActive(true);
    EXPECT_EQ(copyHand.GetComponent<Link>()->awakes, 1);
    EXPECT_EQ(handLink->awakes, 0) << "waking the copy does not wake the source";
}

TEST_F(CloneTest, APrototypeSourceNeverWakesItsClonesDo) {
    eng::GameObject* proto = world.CreatePrototype("Proto");
    eng::GameObject* part = world.CreatePrototype("Part", &proto->transform());
    auto* protoLink = proto->AddComponent<Link>();
    protoLink->object = part;
    eng::GameObject* live = world.Instantiate(*proto);
    // Made after the live clone, so this extra child of the prototype is not part of that clone,
    // whose child 0 is its copy of Part.
    eng::GameObject* staysProto = world.Instantiate(*proto, &proto->transform());
    world.Frame(1.0f / 60.0f);

    EXPECT_EQ(protoLink->awakes, 0);
    EXPECT_FALSE(live->isPrototype());
    EXPECT_TRUE(live->activeInHierarchy());
    EXPECT_EQ(live->GetComponent<Link>()->awakes, 1);
    EXPECT_EQ(live->GetComponent<Link>()->object.get(), &Child(*live, 0));
    EXPECT_TRUE(staysProto->isPrototype()) << "a clone under a prototype is part of that template";
    EXPECT_EQ(staysProto->GetComponent<Link>()->awakes, 0);
    EXPECT_EQ(world.Find("Proto"), live) << "only the live clone can be found";
    EXPECT_EQ(world.Find("Proto/Part"), &Child(*live, 0));
}

}  // namespace
