// Building prototypes from scene documents: the tree, fields and references of a good
// template, and the error (file, pointer, reason) of each kind of bad one.
#include "engine/data/template_builder.h"

#include <gtest/gtest.h>

#include "engine/core/scene.h"
#include "tests/engine/data/test_components.h"

namespace {

using datatest::Gadget;
using datatest::Scene;

// Turns scene JSON into prototype trees, then checks what a good document yields and what a bad
// one reports. Good text runs from kLevel through BuildTemplateFromText, or through
// TemplateBuilder in steps, and the prototype is then instantiated and its callbacks invoked, with
// Gadget.Record leaving its trace in the shared Calls() list. Bad text comes from a table or from
// generated nesting, and those tests look at the errors and often at the world's object count,
// which has to be zero afterwards. SetUp comes first because the documents name component types as
// strings and rely on their registration.
class TemplateBuilderTest : public ::testing::Test {
  protected:
    void SetUp() override {
        datatest::RegisterTestComponents();
        // Calls() is one static list for the whole process, so notes left by an earlier test would
        // otherwise end up in the exact comparison of the callback test.
        datatest::Calls().clear();
    }
    // Built anew for each test, so objectCount() reflects just what the running test left behind.
    eng::World world;
};

// A path without a leading slash starts at the object that holds the component; a leading slash
// starts at the root. Door's "../../Static" climbs to Dynamic, then to the root, then goes down to
// Static. The root's Gadget names objects that come later in the text, so its references cannot be
// resolved before those objects exist. The sliced build test depends on the tree having five
// objects: the root, Dynamic, Door, Static and Sun.
const char* kLevel = R"({
  "format": "pondra-scene/1",
  "root": {
    "name": "Level 12", "tag": "Level", "layer": "UI",
    "components": [{
      "type": "Gadget", "speed": 2.5, "count": 3, "armed": true, "label": "lever", "offset": [1, 2],
      "target": "Dynamic/Door", "partner": "/Static/Sun",
      "onWin": [
        {"target": "Dynamic/Door", "call": "Gadget.Record", "args": ["first"]},
        {"target": "/Static/Sun", "call": "Gadget.Record", "args": ["second"]},
        {"target": "/Static/Sun", "call": "GameObject.SetActive", "args": [false]},
        {"call": "Gadget.Boost", "args": [0.5, 2]}
      ]
    }],
    "children": [
      {"name": "Dynamic", "position": [1, 2], "children": [
        {"name": "Door", "layer": 8, "rotation": 90, "scale": 2,
         "components": [{"type": "Gadget", "enabled": false, "target": "../../Static"}]}
      ]},
      {"name": "Static", "active": false, "position": [0, -3, 5], "scale": [2, 3], "children": [
        {"name": "Sun", "components": [{"type": "Gadget", "label": "sun"}]}
      ]}
    ]
  }
})";

// Throws when the path leads nowhere, so a wrong tree ends the test with the path in the message
// instead of a null dereference. The path is relative to `root`, which lets the same helper look
// into a prototype and into an instance of it.
eng::GameObject& At(eng::GameObject& root, std::string_view path) {
    eng::Transform* t = root.transform().Find(path);
    if (!t) throw std::runtime_error("no object at " + std::string(path));
    return t->gameObject();
}

TEST_F(TemplateBuilderTest, GoodTemplateBuildsTheTreeItDescribes) {
    eng::TemplateResult result = eng::BuildTemplateFromText(world, kLevel, "level.json");
    // ASSERT leaves the test on failure, since everything below dereferences the prototype. The
    // message is evaluated only then, and its empty() check covers a failed result that lists no
    // error.
    ASSERT_TRUE(result.ok()) << (result.errors.empty() ? "" : result.errors[0].ToString());
    eng::GameObject& root = *result.prototype;
    EXPECT_TRUE(root.isPrototype());
    EXPECT_EQ(root.name(), "Level 12");
    EXPECT_EQ(root.tag(), "Level");
    // The template gives this layer by name, so the expected number is looked up in the world;
    // Door gives its layer directly as 8.
    EXPECT_EQ(root.layer(), world.layers().NameToLayer("UI"));

    eng::GameObject& door = At(root, "Dynamic/Door");
    eng::GameObject& staticPart = At(root, "Static");
    eng::GameObject& sun = At(root, "Static/Sun");
    EXPECT_EQ(root.transform().GetChild(0)->gameObject().name(), "Dynamic");
    // Two numbers set x and y and leave z at 0; Static below gives three and keeps its z of 5.
    EXPECT_EQ(At(root, "Dynamic").transform().localPosition(), eng::Vec3(1, 2, 0));
    EXPECT_EQ(door.layer(), 8);
    EXPECT_FLOAT_EQ(door.transform().localRotation(), 90.0f);
    // A single number scales x and y alike and leaves z at 1, so 2 becomes (2, 2, 1).
    EXPECT_EQ(door.transform().localScale(), eng::Vec3(2, 2, 1));
    EXPECT_EQ(staticPart.transform().localPosition(), eng::Vec3(0, -3, 5));
    EXPECT_EQ(staticPart.transform().localScale(), eng::Vec3(2, 3, 1));
    EXPECT_FALSE(staticPart.activeSelf());
    // activeSelf() is the object's own flag: Sun stays true although its parent Static is
    // inactive.
    EXPECT_TRUE(sun.activeSelf());
    EXPECT_EQ(door.tag(), "Untagged");

    auto* lever = root.GetComponent<Gadget>();
    ASSERT_NE(lever, nullptr);
    EXPECT_FLOAT_EQ(lever->speed, 2.5f);
    EXPECT_EQ(lever->count, 3);
    EXPECT_TRUE(lever->armed);
    EXPECT_EQ(lever->label, "lever");
    EXPECT_EQ(lever->offset, eng::Vec2(1, 2));
    EXPECT_EQ(lever->target.get(), &door);
    // partner is a reference to a Gadget, not to an object, so the path finds Sun and the
    // reference then holds Sun's Gadget.
    EXPECT_EQ(lever->partner.get(), sun.GetComponent<Gadget>());
    EXPECT_FALSE(door.GetComponent<Gadget>()->enabled());
    EXPECT_EQ(door.GetComponent<Gadget>()->target.get(), &staticPart);
    EXPECT_EQ(lever->awakeCalls, 0) << "a prototype is never awakened";

    eng::GameObject* holder = world.CreateObject("Levels");
    eng::GameObject* level = world.Instantiate(root, &holder->transform());
    auto* liveLever = level->GetComponent<Gadget>();
    EXPECT_EQ(liveLever->awakeCalls, 1);
    // References inside the tree must follow the copy: the live lever points at the Door under
    // `level`, not at the prototype's Door.
    EXPECT_EQ(liveLever->target.get(), &At(*level, "Dynamic/Door"));
    EXPECT_EQ(At(*level, "Static/Sun").GetComponent<Gadget>()->awakeCalls, 0)
        << "it sits under an inactive object";

    // Runs the four entries in list order: Record on Door, Record on Sun, SetActive(false) on Sun,
    // then Boost. Boost has no target and so acts on the lever's own object, adding 0.5 * 2 to a
    // speed of 2.5, which gives the 3.5 checked below.
    liveLever->onWin.Invoke();
    EXPECT_EQ(datatest::Calls(), (std::vector<std::string>{"Door:first", "Sun:second"}));
    EXPECT_FALSE(At(*level, "Static/Sun").activeSelf());
    EXPECT_TRUE(sun.activeSelf()) << "the prototype is untouched";
    EXPECT_FLOAT_EQ(liveLever->speed, 3.5f);
}

TEST_F(TemplateBuilderTest, SlicedBuildGetsTheSameTreeAProgressAtATime) {
    auto document = nlohmann::json::parse(kLevel);
    eng::TemplateBuilder builder(world, document, "level.json");
    // Progress is noted only after a step that leaves work to do. With five objects the steps
    // handle 2, 4 and then 5, and the third returns true, so two values are recorded and both lie
    // below 1.
    std::vector<float> progress;
    while (!builder.Step(2)) progress.push_back(builder.progress());
    ASSERT_TRUE(builder.ok());
    EXPECT_EQ(progress.size(), 2u) << "five objects, two at a time";
    EXPECT_TRUE(std::is_sorted(progress.begin(), progress.end()));
    EXPECT_LT(progress.back(), 1.0f);
    eng::GameObject* root = builder.TakePrototype();
    EXPECT_EQ(root->GetComponent<Gadget>()->target.get(), &At(*root, "Dynamic/Door"));
}

struct BadCase {
    const char* label;
    std::string text;
    // A JSON Pointer into the document; "" stands for the document as a whole.
    const char* pointer;
    const char* reason;  // a part of the message
};

// `fields` is pasted straight after the type, so it has to start with a comma: `, "sped": 1` gives
// {"type": "Gadget", "sped": 1}. The component is the root's first, which is why the pointers of
// these cases begin with /root/components/0.
std::string Comp(const std::string& fields) {
    return Scene(R"({"components": [{"type": "Gadget")" + fields + "}]}");
}

const BadCase kBadCases[] = {
    {"unknown component type", Scene(R"({"components": [{"type": "Gizmo"}]})"),
     "/root/components/0/type", "unknown component type \"Gizmo\""},
    {"component without type", Scene(R"({"components": [{"speed": 1}]})"), "/root/components/0",
     "needs \"type\""},
    {"unknown field", Comp(R"(, "sped": 1)"), "/root/components/0/sped",
     "Gadget has no field \"sped\""},
    {"field key escaped in the pointer", Comp(R"(, "a/b": 1)"), "/root/components/0/a~1b",
     "no field \"a/b\""},
    {"bad value", Comp(R"(, "speed": "fast")"), "/root/components/0/speed", "expected a number"},
    {"bad enabled", Comp(R"(, "enabled": "yes")"), "/root/components/0/enabled", "true or false"},
    {"unresolved reference", Comp(R"(, "target": "Nowhere")"), "/root/components/0/target",
     "no object at path \"Nowhere\""},
    {"reference above the root", Comp(R"(, "target": "../Outside")"), "/root/components/0/target",
     "no object"},
    {"unknown callback method", Comp(R"(, "onWin": [{"call": "Gadget.Fly"}])"),
     "/root/components/0/onWin/0/call", "no callable method \"Fly\""},
    {"wrong arity", Comp(R"(, "onWin": [{"call": "Gadget.Record", "args": []}])"),
     "/root/components/0/onWin/0/call", "does not take 0 argument(s)"},
    {"bad callback argument", Comp(R"(, "onWin": [{"call": "Gadget.Boost", "args": ["a", 1]}])"),
     "/root/components/0/onWin/0/args/0", "expected a number"},
    {"callback target missing",
     Comp(R"(, "onWin": [{"target": "Ghost", "call": "Gadget.Record", "args": ["x"]}])"),
     "/root/components/0/onWin/0/target", "no object at path \"Ghost\""},
    {"unknown object key", Scene(R"({"name": "x", "colour": "red"})"), "/root/colour",
     "unknown object key"},
    {"unknown layer", Scene(R"({"layer": "Sky"})"), "/root/layer", "unknown layer \"Sky\""},
    {"layer out of range", Scene(R"({"layer": 32})"), "/root/layer", "outside 0..31"},
    {"bad position", Scene(R"({"position": [1]})"), "/root/position",
     "expected [x, y] or [x, y, z]"},
    {"bad scale", Scene(R"({"scale": "big"})"), "/root/scale",
     "expected a number, [x, y] or [x, y, z]"},
    {"child not an object", Scene(R"({"children": [{"name": "a"}, 3]})"), "/root/children/1",
     "expected an object"},
    {"deep error", Scene(R"({"children": [{"children": [{"active": 1}]}]})"),
     "/root/children/0/children/0/active", "true or false"},
    {"nested template without resources", Scene(R"({"template": "Common/Box"})"), "/root/template",
     "Resources"},
    {"missing format", R"({"root": {}})", "", "missing \"format\""},
    {"wrong format", R"({"format": "pondra-scene/2", "root": {}})", "/format",
     "unsupported format"},
    {"missing root", R"({"format": "pondra-scene/1"})", "", "missing \"root\""},
    {"unknown top-level key", R"({"format": "pondra-scene/1", "root": {}, "extra": 1})", "/extra",
     "unknown key"},
    {"malformed json", "{\n  \"format\": \"pondra-scene/1\",\n  \"root\": {,}\n}", "",
     "line 3, column 12"},
    {"number too large for a double", Comp(R"(, "speed": 1e400)"), "", "number overflow"},
    {"number too large for a float field", Comp(R"(, "speed": 1e39)"), "/root/components/0/speed",
     "too large"},
    {"integer too large for an int field", Comp(R"(, "count": 4294967297)"),
     "/root/components/0/count", "outside"},
    {"rotation too large for a float", Scene(R"({"rotation": 1e39})"), "/root/rotation",
     "too large"},
    {"absurd rotation", Scene(R"({"rotation": 1e7})"), "/root/rotation", "an angle of 1e+07"},
    {"position far off", Scene(R"({"position": [0, -2e6]})"), "/root/position/1", "outside"},
    {"absurd scale", Scene(R"({"scale": [1, 1e5]})"), "/root/scale/1", "a scale of 100000"},
    {"scale too large for a float", Scene(R"({"scale": -1e300})"), "/root/scale", "too large"},
    {"key given twice", Scene(R"({"name": "a", "name": "b"})"), "/root/name",
     "given twice in the same object"},
    {"format quoted briefly", R"({"format": ")" + std::string(5000, 'f') + R"(", "root": {}})",
     "/format", "unsupported format \"fffff"},
};

TEST_F(TemplateBuilderTest, EachKindOfErrorNamesFilePointerAndReason) {
    for (const BadCase& c : kBadCases) {
        SCOPED_TRACE(c.label);
        eng::TemplateResult result = eng::BuildTemplateFromText(world, c.text, "case.json");
        EXPECT_EQ(result.prototype, nullptr);
        // Leaves the whole test, not just this case, because the message further down reads
        // errors[0].
        ASSERT_FALSE(result.errors.empty());
        bool found = false;
        for (const auto& e : result.errors) {
            EXPECT_EQ(e.file, "case.json");
            // One entry with the right pointer and reason is enough, so a bad document may report
            // other errors too, but every entry has to name the file.
            found =
                found || (e.pointer == c.pointer && e.reason.find(c.reason) != std::string::npos);
        }
        EXPECT_TRUE(found) << "first error: " << result.errors[0].ToString();
        for (const auto& e : result.errors)
            EXPECT_LT(e.reason.size(), 300u) << "no message quotes a file at length";
        // All cases share one world, so an object left by one case would be counted in the
        // following ones as well.
        EXPECT_EQ(world.objectCount(), 0u) << "a failed template leaves nothing behind";
    }
}

TEST_F(TemplateBuilderTest, EveryErrorOfAFileIsReportedNotJustTheFirst) {
    eng::TemplateResult result = eng::BuildTemplateFromText(
        world,
        Scene(
            R"({"colour": 1, "children": [{"components": [{"type": "Gizmo"}, {"type": "Gadget", "speed": true}]}]})"),
        "many.json");
    std::vector<std::string> pointers;
    for (const auto& e : result.errors) pointers.push_back(e.pointer);
    // Compares the full list, so a missing, extra or reordered error fails. The expected order is
    // that of the document: the root's own key, then the child's components 0 and 1.
    EXPECT_EQ(pointers,
              (std::vector<std::string>{"/root/colour", "/root/children/0/components/0/type",
                                        "/root/children/0/components/1/speed"}));
}

TEST_F(TemplateBuilderTest, RunawayNestingIsRefusedRatherThanOverflowingTheStack) {
    const int depth = 20000;
    std::string root;
    // Each round opens an object and an array, so 20000 rounds nest the JSON about 40000 levels
    // deep.
    for (int i = 0; i < depth; ++i) root += R"({"children": [)";
    root += "{}";
    for (int i = 0; i < depth; ++i) root += "]}";
    eng::TemplateResult result = eng::BuildTemplateFromText(world, Scene(root), "deep.json");
    EXPECT_EQ(result.prototype, nullptr);
    ASSERT_EQ(result.errors.size(), 1u);
    EXPECT_NE(result.errors[0].reason.find("nested deeper than 300"), std::string::npos)
        << result.errors[0].reason;
    EXPECT_EQ(world.objectCount(), 0u);
}

TEST_F(TemplateBuilderTest, ObjectsNestedBeyondTheTreeLimitAreRefused) {
    // Shallow enough for the JSON reader, one object too deep for the tree.
    auto nested = [](int depth) {
        // `depth` counts the objects above the innermost one. The JSON is 2 * depth + 2 levels
        // deep, so 129 gives 260, still under the reader's limit of 300, and the tree's own limit
        // is the one that answers.
        std::string root;
        for (int i = 0; i < depth; ++i) root += R"({"children": [)";
        root += "{}";
        for (int i = 0; i < depth; ++i) root += "]}";
        return Scene(root);
    };
    eng::TemplateResult deepest = eng::BuildTemplateFromText(world, nested(128), "ok.json");
    EXPECT_TRUE(deepest.ok()) << (deepest.errors.empty() ? "" : deepest.errors[0].ToString());
    // The accepted tree has to go first, or the object count at the end would include it.
    if (deepest.prototype) world.DestroyImmediate(deepest.prototype);

    eng::TemplateResult result = eng::BuildTemplateFromText(world, nested(129), "deep.json");
    EXPECT_EQ(result.prototype, nullptr);
    ASSERT_EQ(result.errors.size(), 1u);
    EXPECT_NE(result.errors[0].reason.find("nested more than 128 deep"), std::string::npos)
        << result.errors[0].reason;
    EXPECT_EQ(world.objectCount(), 0u);
}

}  // namespace
