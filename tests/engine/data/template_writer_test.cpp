// Writing templates back: what was read comes back out, and the round trip shows any loss.
#include <gtest/gtest.h>

#include <string>

#include "engine/core/world.h"
#include "engine/data/template_builder.h"
#include "engine/data/template_writer.h"
#include "tests/engine/data/test_components.h"

namespace {

/// Two numbers of which a careless codec writes only the first.
struct Span {
    int from = 0;
    int to = 0;
    // Compares both numbers, so {2, 9} and {2, 0} are different values.
    bool operator==(const Span&) const = default;
};

}  // namespace

// Stands outside the unnamed namespace because a specialization must be declared in a namespace
// that encloses eng, and ahead of Ruler because Ruler::Reflect uses Span as a field type.
template <>
struct eng::FieldCodec<Span> {
    static constexpr const char* kKind = "span";
    static bool Read(const Json& j, Span& out, LoadContext& ctx) {
        // The comma operator reports the error and then returns false, whatever Error() itself
        // returns.
        if (!j.is_array() || j.empty() || j.size() > 2)
            return ctx.Error("expected [from] or [from, to]"), false;
        out.from = j[0].get<int>();
        // A missing second number reads as 0, so [2] gives {2, 0} and [2, 9] gives {2, 9}.
        out.to = j.size() > 1 ? j[1].get<int>() : 0;
        return true;
    }
    // The one-number form is valid input for Read, so {2, 9} is written as [2] and loads without
    // an error as {2, 0}. Only comparing the values can reveal the loss.
    static Json Write(const Span& v) { return Json::array({v.from}); }  // loses `to`
    // Span holds plain numbers and no object references, so there is nothing to redirect.
    static void Remap(Span&, const RemapTable&) {}
};

namespace {

// Carries the lossy field in a type of its own, so the tests that expect a faithful round trip
// with Gadget and Marker are unaffected.
class Ruler : public eng::Component {
  public:
    Span span;
    static void Reflect(eng::TypeBuilder<Ruler>& t) { t.Field("span", &Ruler::span); }
};

class TemplateWriterTest : public ::testing::Test {
  protected:
    void SetUp() override {
        datatest::RegisterTestComponents();
        eng::Registry::Global().Register<Ruler>();
    }
    // Takes the JSON of the root object, which has to be a valid template because the prototype is
    // dereferenced on return. EXPECT is used since ASSERT macros do not compile in a function that
    // returns a value.
    eng::GameObject& Build(const std::string& root) {
        eng::TemplateResult result =
            eng::BuildTemplateFromText(world, datatest::Scene(root), "fixture.json");
        EXPECT_TRUE(result.ok()) << (result.errors.empty() ? "" : result.errors[0].ToString());
        // Remembered for TearDown, which destroys this one prototype; a test is meant to call
        // Build once.
        built = result.prototype;
        return *built;
    }
    void TearDown() override {
        if (built) world.DestroyImmediate(built);
    }
    /// The written JSON of the first component of the object at `path` below the root.
    eng::Json WrittenComponent(const eng::Json& document, const std::string& path) {
        eng::Json node = document["root"];
        // Walks one name per round. For "Hall/Switch" the first slash is at 4, giving "Hall" and a
        // new start of 5; then no slash is found, substr stops at the end with "Switch", and `at`
        // becomes 11, the path's length. An empty path skips the loop and stays at the root.
        for (size_t at = 0; at < path.size();) {
            const size_t slash = path.find('/', at);
            const std::string name = path.substr(at, slash - at);
            for (const eng::Json& child : node["children"])
                if (child["name"] == name) {
                    // This replaces the node whose children are being walked, so the loop has to
                    // stop right after it.
                    node = child;
                    break;
                }
            at = slash == std::string::npos ? path.size() : slash + 1;
        }
        return node["components"][0];
    }

    eng::World world;
    eng::GameObject* built = nullptr;
};

// A tree where references go up, down, across and to the root, and a callback list calls
// methods with arguments of every kind.
constexpr const char* kWired = R"({"name": "Level", "children": [
    {"name": "Door", "components": [{"type": "Marker", "id": 7}]},
    {"name": "Hall", "tag": "Player", "active": false, "position": [1, 2, 0.5],
     "rotation": 30, "scale": [2, 3], "children": [
        {"name": "Switch", "components": [{"type": "Gadget", "speed": 2.5, "count": 3,
            "armed": true, "label": "go", "offset": [0.5, -1],
            "target": "../../Door", "partner": "../Twin",
            "onWin": [{"target": "/Door", "call": "GameObject.SetActive", "args": [false]},
                      {"call": "Gadget.Boost", "args": [1.5, 2]},
                      {"target": "../Twin", "call": "Gadget.Record", "args": ["won"]}]}]},
        {"name": "Twin", "components": [{"type": "Gadget", "enabled": false, "target": "/",
                                          "partner": "."}]}]}]})";

TEST_F(TemplateWriterTest, ReferencesAreWrittenAsPathsFromTheirObject) {
    const eng::Json written = eng::WriteTemplate(Build(kWired));
    const eng::Json sw = WrittenComponent(written, "Hall/Switch");
    EXPECT_EQ(sw["target"], "../../Door");
    EXPECT_EQ(sw["partner"], "../Twin");
    const eng::Json twin = WrittenComponent(written, "Hall/Twin");
    // The template said "/", but references are written relative to their object: Twin to Hall,
    // Hall to the root. A reference to the object itself becomes ".".
    EXPECT_EQ(twin["target"], "../..");
    EXPECT_EQ(twin["partner"], ".");
    EXPECT_EQ(twin["enabled"], false);
}

TEST_F(TemplateWriterTest, CallbackListsKeepTheirTargetsCallsAndArguments) {
    const eng::Json onWin =
        WrittenComponent(eng::WriteTemplate(Build(kWired)), "Hall/Switch")["onWin"];
    // The first target was read as "/Door" and comes back as "../../Door". Boost was given without
    // a target and is written without one.
    const eng::Json expected = eng::Json::parse(R"([
        {"target": "../../Door", "call": "GameObject.SetActive", "args": [false]},
        {"call": "Gadget.Boost", "args": [1.5, 2]},
        {"target": "../Twin", "call": "Gadget.Record", "args": ["won"]}])");
    EXPECT_EQ(onWin, expected);
}

TEST_F(TemplateWriterTest, WhatIsWrittenLoadsIntoTheSameTree) {
    eng::GameObject& level = Build(kWired);
    const eng::RoundTripReport report = eng::RoundTrip(world, level);
    // The message is evaluated only when the list is not empty, so errors[0] exists whenever it is
    // read.
    EXPECT_TRUE(report.errors.empty()) << report.errors[0].ToString();
    EXPECT_TRUE(report.differences.empty()) << report.differences[0];
}

TEST_F(TemplateWriterTest, ALossyWriteFailsTheRoundTrip) {
    eng::GameObject& level = Build(R"({"name": "Board", "children": [
        {"name": "Ruler", "components": [{"type": "Ruler", "span": [2, 9]}]}]})");
    const eng::RoundTripReport report = eng::RoundTrip(world, level);
    ASSERT_EQ(report.differences.size(), 1u);
    // Objects are located by child index, with the name in parentheses, followed by the type and
    // field that differ.
    EXPECT_EQ(report.differences[0], "root/children/0 (Ruler): Ruler.span differs");
}

TEST_F(TemplateWriterTest, AReferenceNoPathCanReachFailsTheRoundTrip) {
    // Two siblings share a name: a path by names reaches only the first of them.
    eng::GameObject& level = Build(R"({"name": "Row", "children": [
        {"name": "Cell"}, {"name": "Cell", "components": [{"type": "Marker"}]},
        {"name": "Pointer", "components": [{"type": "Gadget"}]}]})");
    auto* pointer =
        level.transform().Find("Pointer")->gameObject().GetComponent<datatest::Gadget>();
    // Set by hand, since a path such as "../Cell" finds the first Cell and no template text could
    // name the second. Written out and loaded again, the reference cannot lead back to this
    // object.
    pointer->target = &level.transform().children()[1]->gameObject();
    const eng::RoundTripReport report = eng::RoundTrip(world, level);
    ASSERT_EQ(report.differences.size(), 1u);
    EXPECT_EQ(report.differences[0], "root/children/2 (Pointer): Gadget.target differs");
}

}  // namespace
