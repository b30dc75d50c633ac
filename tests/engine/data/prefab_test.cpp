// Prefabs: a level says what differs from the prefab it copies - its transform, fields of
// the prefab's components, its children - and every override that aims at nothing is a
// load error with its JSON pointer.
#include <gtest/gtest.h>

#include "engine/core/scene.h"
#include "engine/data/content_validation.h"
#include "engine/data/resources.h"
#include "tests/engine/data/temp_content.h"
#include "tests/engine/data/test_components.h"

namespace {

using datatest::Gadget;
using datatest::Marker;
using datatest::Scene;

// An answer button: a frame with a picture and a tick that shows when it is right.
constexpr const char* kButton = R"({"name": "Button",
    "components": [{"type": "Gadget", "speed": 2, "label": "?"}],
    "children": [
      {"name": "Picture", "components": [{"type": "Marker", "id": 1}]},
      {"name": "Tick", "active": false,
       "children": [{"name": "Star", "components": [{"type": "Marker", "id": 2}]}]},
      {"name": "Twice", "components": [{"type": "Gadget", "label": "a"},
                                       {"type": "Gadget", "label": "b"}]}
    ]})";

// Writes one prefab and loads levels that copy it, either to inspect the objects made from them or
// to compare the errors. Most tests go through LoadLevel, which takes just the overrides; the
// later ones write their own files and call the resources directly.
class PrefabTest : public ::testing::Test {
  protected:
    void SetUp() override {
        datatest::RegisterTestComponents();
        content.Write("prefabs/Button.json", Scene(kButton));
    }
    /// A level with one copy of the button that has `overrides`, and a plain copy.
    eng::Resources::Loaded LoadLevel(const std::string& overrides) {
        // The overrides are pasted in as raw JSON, so a test can pass a value of any kind, even a
        // list. The changed copy is child 0 and the plain one child 1, an order that the pointers
        // and lookups below rely on.
        content.Write("levels/VizirIrav/Level 1.json", Scene(R"({"name": "Level 1", "children": [
                          {"prefab": "prefabs/Button", "name": "Answer2", "position": [1, 2],
                           "overrides": )" + overrides + R"(},
                          {"prefab": "prefabs/Button"}]})"));
        resources.Clear();
        // A level is named without "levels/" and ".json", while the prefab above is named with its
        // folder.
        return resources.Load("VizirIrav/Level 1");
    }
    // Turns each load error into one "pointer: reason" string, in the order reported, so that a
    // test can compare all of them at once.
    std::vector<std::string> Problems(const std::string& overrides) {
        std::vector<std::string> out;
        for (const auto& e : LoadLevel(overrides).errors)
            out.push_back(e.pointer + ": " + e.reason);
        return out;
    }
    eng::GameObject& Find(eng::GameObject& root, const char* path) {
        // The path is relative to root, with slashes between levels, and must lead to an existing
        // object because the result is used at once.
        return root.transform().Find(path)->gameObject();
    }

    datatest::TempContent content;
    eng::World world;
    // Members are initialised in the order they are declared, so this one has to stay below
    // content and world, which its initialiser uses.
    eng::Resources& resources = eng::Resources::Install(world, content.root());
};

TEST_F(PrefabTest, ACopySaysWhatDiffersAndKeepsTheRest) {
    // Keys under "children" are paths from the copied object by the names in the prefab, so
    // "Tick/Star" finds the star even though the override renames it. "Gadget[1]" counts from 0
    // and means the second Gadget on "Twice".
    eng::Resources::Loaded loaded = LoadLevel(R"({
        "components": {"Gadget": {"label": "penguin", "target": "Picture"}},
        "children": {
          "Picture": {"position": [0, 0.5], "components": {"Marker": {"id": 7}}},
          "Tick": {"active": true},
          "Tick/Star": {"name": "Big Star"},
          "Twice": {"components": {"Gadget[1]": {"label": "second"}}}
        }})");
    // Stops here on failure, since the prototype is dereferenced next.
    ASSERT_TRUE(loaded.ok()) << loaded.errors.front().ToString();
    eng::GameObject* level = world.Instantiate(*loaded.prototype);
    eng::GameObject& answer = Find(*level, "Answer2");
    Gadget* gadget = answer.GetComponent<Gadget>();
    EXPECT_EQ(gadget->label, "penguin");
    EXPECT_EQ(gadget->speed, 2.0f) << "a field left alone is the prefab's";
    // "Picture" is looked up from the copy that holds the gadget, so it must be this copy's own
    // child and not the one under the plain button.
    EXPECT_EQ(gadget->target.get(), &Find(answer, "Picture")) << "a reference from the copy";
    // The level gives two numbers, [1, 2], and z comes out as 0.
    EXPECT_EQ(answer.transform().localPosition(), eng::Vec3(1, 2, 0));
    EXPECT_EQ(Find(answer, "Picture").transform().localPosition(), eng::Vec3(0, 0.5f, 0));
    EXPECT_EQ(Find(answer, "Picture").GetComponent<Marker>()->id, 7);
    EXPECT_TRUE(Find(answer, "Tick").activeSelf());
    // Reached by index, because the star no longer goes by its old name.
    EXPECT_EQ(Find(answer, "Tick").transform().GetChild(0)->gameObject().name(), "Big Star");
    auto twice = Find(answer, "Twice").GetComponents<Gadget>();
    ASSERT_EQ(twice.size(), 2u);
    EXPECT_EQ(twice[0]->label, "a");
    EXPECT_EQ(twice[1]->label, "second");

    // The other copy, and the prefab itself, are untouched.
    eng::GameObject& plain = level->transform().GetChild(1)->gameObject();
    EXPECT_EQ(plain.name(), "Button");
    EXPECT_EQ(plain.GetComponent<Gadget>()->label, "?");
    EXPECT_EQ(Find(plain, "Picture").GetComponent<Marker>()->id, 1);
    EXPECT_FALSE(Find(plain, "Tick").activeSelf());
    // One parse for the level and one for the prefab; reading the prefab anew for each copy would
    // give 3.
    EXPECT_EQ(resources.parseCount(), 2u) << "the prefab is read once for both copies";
}

struct BadOverride {
    const char* overrides;
    std::vector<std::string> expected;  // "<pointer>: <reason>"
    // GoogleTest finds this by argument-dependent lookup and prints the JSON text of a failing
    // case instead of the raw bytes of the struct.
    friend void PrintTo(const BadOverride& c, std::ostream* os) { *os << c.overrides; }
};

// Joins the fixture with a parameter, so the table can use LoadLevel and Problems while the plain
// TEST_F tests of PrefabTest stay without one.
class PrefabErrors : public PrefabTest, public ::testing::WithParamInterface<BadOverride> {};

TEST_P(PrefabErrors, NameThePointerAndTheReason) {
    // Compares the complete list, so a second error that follows from the first fails the case
    // too.
    EXPECT_EQ(Problems(GetParam().overrides), GetParam().expected);
}

// Answer2 is the first child of the level's root, hence index 0.
const std::string kAt = "/root/children/0/overrides";

// Each case makes one mistake and expects one error at the key that caused it. Marker is a known
// type the button lacks, Wobbler is not a type at all, and the two get different reasons. A missed
// path such as "Tick/Moon" is written Tick~1Moon in the pointer but plainly in the reason, which
// lists the direct children of Answer2. "Twice" has two Gadgets, so a bare "Gadget" is ambiguous
// and "Gadget[2]" is one past the last. In the final case the whole value is wrong, so the pointer
// ends at "overrides" itself.
INSTANTIATE_TEST_SUITE_P(
    Table, PrefabErrors,
    ::testing::Values(
        BadOverride{R"({"children": {"Nope": {}}})",
                    {kAt + "/children/Nope: \"Answer2\" has no child \"Nope\" (it has Picture, "
                           "Tick, Twice)"}},
        BadOverride{R"({"children": {"Tick/Moon": {"active": false}}})",
                    {kAt + "/children/Tick~1Moon: \"Answer2\" has no child \"Tick/Moon\" (it "
                           "has Picture, Tick, Twice)"}},
        BadOverride{R"({"components": {"Marker": {"id": 3}}})",
                    {kAt + "/components/Marker: \"Answer2\" has no Marker (it has Gadget)"}},
        BadOverride{R"({"components": {"Wobbler": {}}})",
                    {kAt + "/components/Wobbler: unknown component type \"Wobbler\""}},
        BadOverride{R"({"components": {"Gadget": {"speeed": 3}}})",
                    {kAt + "/components/Gadget/speeed: Gadget has no field \"speeed\" (fields: "
                           "speed, count, armed, label, offset, target, partner, onWin)"}},
        BadOverride{R"({"components": {"Gadget": {"speed": "fast"}}})",
                    {kAt + "/components/Gadget/speed: expected a number, found a string"}},
        BadOverride{R"({"colour": "red"})",
                    {kAt + "/colour: an override changes name, tag, layer, active, position, "
                           "rotation, scale, components and children, not \"colour\""}},
        BadOverride{R"({"children": {"Twice": {"components": {"Gadget": {"label": "c"}}}}})",
                    {kAt + "/children/Twice/components/Gadget: \"Twice\" has 2 Gadget "
                           "components: say which, Gadget[0] to Gadget[1]"}},
        BadOverride{R"({"children": {"Twice": {"components": {"Gadget[2]": {}}}}})",
                    {kAt + "/children/Twice/components/Gadget[2]: \"Twice\" has 2 Gadget "
                           "components"}},
        BadOverride{R"({"components": {"Gadget[one]": {}}})",
                    {kAt + "/components/Gadget[one]: \"Gadget[one]\" is not a component: a "
                           "type, or a type and its place among those of the object, "
                           "\"SpriteRenderer[1]\""}},
        BadOverride{R"({"components": {"Gadget": {"type": "Marker"}}})",
                    {kAt + "/components/Gadget/type: an override changes fields; the type is "
                           "the key above"}},
        BadOverride{R"([1, 2])",
                    {kAt + ": expected an override {\"position\": ..., "
                           "\"components\": {...}, \"children\": {...}}, found a "
                           "list"}}));

TEST_F(PrefabTest, OverridesNeedAPrefabAndOnePrefabIsCopied) {
    content.Write("levels/A.json", Scene(R"({"children": [{"name": "x", "overrides": {}}]})"));
    // Has both keys at once. The only error expected is the clash, at "template"; that no "Other"
    // is written here goes unreported.
    content.Write("levels/B.json", Scene(R"({"prefab": "prefabs/Button", "template": "Other"})"));
    content.Write("levels/C.json", Scene(R"({"children": [{"prefab": 3}]})"));
    // Like Problems, but loads a file the test wrote itself instead of building a level around
    // overrides.
    auto problems = [&](const char* path) {
        std::vector<std::string> out;
        for (const auto& e : resources.Load(path).errors)
            out.push_back(e.pointer + ": " + e.reason);
        return out;
    };
    EXPECT_EQ(problems("A"), std::vector<std::string>{
                                 "/root/children/0/overrides: \"overrides\" change the objects of "
                                 "a prefab, and this object has no \"prefab\""});
    EXPECT_EQ(problems("B"),
              std::vector<std::string>{"/root/template: an object copies one prefab: "
                                       "\"prefab\" and \"template\" both given"});
    // The value's kind is checked before it is used as a path, so the error names the integer and
    // not a missing file.
    EXPECT_EQ(problems("C"),
              std::vector<std::string>{
                  "/root/children/0/prefab: expected a resource path, found an integer"});
}

TEST_F(PrefabTest, APrefabThatLeadsBackToItselfIsRefused) {
    // Row copies Cell and Cell copies Row. Loading has to notice this and return errors, or it
    // would never end.
    content.Write("prefabs/Row.json", Scene(R"({"children": [{"prefab": "prefabs/Cell"}]})"));
    content.Write("prefabs/Cell.json", Scene(R"({"children": [{"prefab": "prefabs/Row",
                                                               "overrides": {"name": "Inner"}}]})"));
    eng::Resources::Loaded loaded = resources.Load("prefabs/Row");
    // The outer error comes first, then its cause. Both pointers read the same because in each of
    // the two files the reference sits in the first child: the first error is about Row's
    // reference to Cell, the second about Cell's reference back to Row.
    ASSERT_EQ(loaded.errors.size(), 2u);
    EXPECT_EQ(loaded.errors[0].pointer, "/root/children/0/prefab");
    EXPECT_EQ(loaded.errors[0].reason, "template \"prefabs/Cell\" has errors");
    EXPECT_EQ(loaded.errors[1].pointer, "/root/children/0/prefab");
    // The chain starts at the resource that was asked for and ends where it repeats, so the reader
    // can follow each step.
    EXPECT_EQ(loaded.errors[1].reason,
              "template cycle: prefabs/Row -> prefabs/Cell -> prefabs/Row");
}

TEST_F(PrefabTest, TheValidatorChecksPrefabsEvenWhenNoLevelUsesThem) {
    content.Write("prefabs/Broken.json", Scene(R"({"components": [{"type": "Wobbler"}]})"));
    eng::ValidationReport report = eng::ValidateContent(content.root());
    // No level is written in this test, so the error can only come from checking the prefab folder
    // itself. The button from SetUp is checked with the same report and must add nothing.
    ASSERT_EQ(report.errors.size(), 1u);
    EXPECT_EQ(report.errors[0].pointer, "/root/components/0/type");
}

}  // namespace
