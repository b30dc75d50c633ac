// The schema tools read: every registered type with its fields, defaults, hints and methods.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/registry.h"
#include "engine/core/scene.h"
#include "engine/data/component_schema.h"

namespace schema_test {

// Registers one sample component, turns the registry into schema JSON and compares the parsed
// result with what the component declares. Bell has fields of several kinds, this enum among them,
// and its Reflect names them for the registry. The fixture registers Bell, then its alias, and
// only then builds the schema, so each test reads a finished document. A change to Bell's
// initialisers, fields or method signatures has to be matched in the expected tables below.
enum class Mood { Calm, Angry, Sleepy };

}  // namespace schema_test

// Names stand in the order of the enumerators. The macro is used outside any namespace, which is
// why schema_test is closed and opened again around it.
ENG_ENUM_NAMES(schema_test::Mood, "Calm", "Angry", "Sleepy");

namespace schema_test {

class Bell : public eng::Component {
  public:
    float volume = 0.5f;
    Mood mood = Mood::Angry;
    eng::Ref<eng::GameObject> rope;
    // A reference to a component type, unlike one to a GameObject, must also tell in its hints
    // which type it accepts, here Bell itself.
    eng::Ref<Bell> echo;
    std::vector<eng::Ref<eng::GameObject>> clappers;
    std::vector<Mood> moods;
    std::string label = "ding";
    // No test calls this; its signature is what counts, and it must come out as the arguments
    // "float" and "int".
    void Ring(float loudness, int times) { volume = loudness * static_cast<float>(times); }
    void Stop() {}
    static void Reflect(eng::TypeBuilder<Bell>& t) {
        // Range belongs to the field named just before it, so it has to stay directly after
        // "volume".
        t.Field("volume", &Bell::volume)
            .Range(0, 1)
            .Field("mood", &Bell::mood)
            .Field("rope", &Bell::rope)
            .Field("echo", &Bell::echo)
            .Field("clappers", &Bell::clappers)
            .Field("moods", &Bell::moods)
            .Field("label", &Bell::label)
            .Method("Ring", &Bell::Ring)
            .Method("Stop", &Bell::Stop);
    }
};

}  // namespace schema_test

namespace {

class ComponentSchema : public ::testing::Test {
  protected:
    void SetUp() override {
        registry.Register<schema_test::Bell>();
        registry.Alias("Gong", "Bell");
        schema = eng::Json::parse(eng::ComponentSchemaJson(registry));
    }
    // Searches the fields by name and returns a reference into the schema. For an unknown name it
    // gives a null value, static so that the reference outlives the call.
    const eng::Json& Field(const std::string& name) {
        for (const eng::Json& f : schema["types"][0]["fields"])
            if (f["name"] == name) return f;
        static const eng::Json kNone;
        return kNone;
    }
    eng::Registry registry;
    eng::Json schema;
};

TEST_F(ComponentSchema, ListsTheTypeWithItsNamesAndAliases) {
    EXPECT_EQ(schema["format"], "pondra-schema/1");
    ASSERT_EQ(schema["types"].size(), 1u);
    const eng::Json& bell = schema["types"][0];
    EXPECT_EQ(bell["name"], "Bell");
    // The list holds Bell alone, although the class derives from eng::Component.
    EXPECT_EQ(bell["is"], eng::Json::array({"Bell"}));
    EXPECT_EQ(bell["creatable"], true);
    EXPECT_EQ(schema["aliases"], eng::Json::parse(R"({"Gong": "Bell"})"));
}

TEST_F(ComponentSchema, GivesEachFieldItsKindDefaultAndHints) {
    struct Case {
        const char* field;
        const char* kind;
        // JSON text, so a string default carries its own quotes: R"("ding")" parses to the string
        // ding.
        const char* defaultValue;
        const char* hints;  // "" for none
    };
    const Case cases[] = {
        {"volume", "float", "0.5", R"({"range": [0, 1]})"},
        {"mood", "enum", R"("Angry")", R"({"values": ["Calm", "Angry", "Sleepy"]})"},
        {"rope", "object", "null", R"({"path": "object"})"},
        {"echo", "component", "null", R"({"path": "component", "component": "Bell"})"},
        {"clappers", "list", "[]", R"({"items": "object", "path": "object"})"},
        {"moods", "list", "[]", R"({"items": "enum", "values": ["Calm", "Angry", "Sleepy"]})"},
        {"label", "string", R"("ding")", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.field);
        const eng::Json& f = Field(c.field);
        EXPECT_EQ(f["type"], c.kind);
        // Bell's 0.5f is exact in both float and double, so it equals the parsed 0.5 without a
        // tolerance.
        EXPECT_EQ(f["default"], eng::Json::parse(c.defaultValue));
        if (*c.hints)
            EXPECT_EQ(f["hints"], eng::Json::parse(c.hints));
        else
            EXPECT_FALSE(f.contains("hints"));
    }
    // The loop finds only fields that the table names; the count also catches one the schema has
    // in addition.
    EXPECT_EQ(schema["types"][0]["fields"].size(), std::size(cases));
}

TEST_F(ComponentSchema, ListsTheCallableMethodsWithTheirArguments) {
    const eng::Json expected = eng::Json::parse(R"([
        {"name": "Ring", "args": ["float", "int"]},
        {"name": "Stop", "args": []},
        {"name": "SetEnabled", "args": ["bool"]}])");
    // The whole list is compared, so order counts: Bell's own methods first, then SetEnabled,
    // which Reflect does not mention.
    EXPECT_EQ(schema["types"][0]["methods"], expected);
    EXPECT_EQ(schema["objectMethods"], eng::Json::parse(R"([
        {"name": "SetActive", "args": ["bool"]}, {"name": "Destroy", "args": []}])"));
}

}  // namespace
