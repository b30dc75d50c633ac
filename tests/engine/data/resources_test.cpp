// Resources: resource paths to files, the content folder as a wall, one parse per
// template, nested templates and their cycles, broken files refused without a trace.
#include "engine/data/resources.h"

#include <gtest/gtest.h>

#include "engine/core/scene.h"
#include "tests/engine/data/temp_content.h"
#include "tests/engine/data/test_components.h"

namespace {

using datatest::Gadget;
using datatest::Scene;

// Checks how eng::Resources turns a resource path into a template and a template into live
// objects. Tests write JSON documents into a temporary content folder, load or instantiate them by
// path, then compare the objects and errors that come back. Component types are registered before
// a test body runs, because a template naming an unregistered type is an error. The parse count
// shows when a cached prototype was reused, and the world's object and root counts show what a
// load left behind.
class ResourcesTest : public ::testing::Test {
  protected:
    // The registry is global while this runs before each test, so registering the same types again
    // has to be harmless.
    void SetUp() override { datatest::RegisterTestComponents(); }
    // The name is pasted into the JSON without escaping, so it must not hold quotes or
    // backslashes. Named("outside") gives a document whose root is {"name": "outside"}.
    std::string Named(const std::string& name) { return Scene(R"({"name": ")" + name + R"("})"); }
    std::string ErrorText(const eng::Resources::Loaded& loaded) {
        std::string text;
        for (const auto& e : loaded.errors) text += e.ToString() + "\n";
        return text;
    }

    // Members are built in this order: the folder must exist before Resources is given its root,
    // and the world before Resources is installed into it. Destruction runs backwards, so the
    // world goes before the folder is deleted.
    datatest::TempContent content;
    eng::World world;
    eng::Resources& resources = eng::Resources::Install(world, content.root());
};

TEST_F(ResourcesTest, ResourcePathsFindLevelsThenScenesThenTheRoot) {
    content.Write("levels/VizirIrav/Level 12.json", Named("from levels"));
    content.Write("scenes/Main.json", Named("from scenes"));
    content.Write("Common/Box.json", Named("from the root"));
    // Only this path exists in two places, so it is the one that proves levels is searched before
    // scenes. The other files exist once each and prove that every place is searched.
    content.Write("levels/Both.json", Named("levels wins"));
    content.Write("scenes/Both.json", Named("scenes loses"));
    // A resource path names neither the search folder nor the extension: "VizirIrav/Level 12"
    // becomes levels/VizirIrav/Level 12.json, while "Common/Box" is found directly under the root.
    const std::pair<const char*, const char*> cases[] = {
        {"VizirIrav/Level 12", "from levels"},
        {"Main", "from scenes"},
        {"Common/Box", "from the root"},
        {"Both", "levels wins"},
    };
    for (const auto& [path, name] : cases) {
        SCOPED_TRACE(path);
        eng::Resources::Loaded loaded = resources.Load(path);
        ASSERT_TRUE(loaded.ok()) << ErrorText(loaded);
        EXPECT_EQ(loaded.prototype->name(), name);
    }
    // A path found nowhere gives a single error quoting the path as asked for, not one error for
    // each folder searched.
    eng::Resources::Loaded missing = resources.Load("VizirIrav/Level 13");
    EXPECT_FALSE(missing.ok());
    ASSERT_EQ(missing.errors.size(), 1u);
    EXPECT_NE(missing.errors[0].reason.find("no template \"VizirIrav/Level 13\""),
              std::string::npos);
}

TEST_F(ResourcesTest, PathsThatLeaveTheContentFolderAreRefused) {
    // A real template waits outside the content root, so only the refusal can stop it.
    datatest::TempContent::WriteAt(content.base() / "outside.json", Named("outside"));
    datatest::TempContent::WriteAt(content.base() / "levels" / "outside.json", Named("outside"));
    // Joining an absolute path to a folder with std::filesystem drops the folder, so this path
    // would reach the outside file if it were simply appended to the root.
    const std::string absolute = (content.base() / "outside").string();
    // Counting folders shows why the second path leaves: levels goes down one, the first ".."
    // returns to the root, the second climbs above it. The backslash and drive forms are plain
    // file names on POSIX, so they are refused by rule and not by the file system.
    const std::vector<std::string> unsafe = {
        "../outside", "levels/../../outside", "..", absolute, "", "..\\outside", "C:/outside"};
    for (const std::string& path : unsafe) {
        SCOPED_TRACE(path);
        // The same verdict has to show at three levels: the path check says no, Locate gives an
        // empty path, and Load returns one error without a prototype.
        EXPECT_FALSE(eng::IsSafeResourcePath(path));
        EXPECT_TRUE(resources.Locate(path).empty());
        eng::Resources::Loaded loaded = resources.Load(path);
        EXPECT_EQ(loaded.prototype, nullptr);
        ASSERT_EQ(loaded.errors.size(), 1u);
        EXPECT_NE(loaded.errors[0].reason.find("stay inside the content folder"),
                  std::string::npos);
    }
    // Still zero after seven refused paths: the refusal comes before any file is parsed.
    EXPECT_EQ(resources.parseCount(), 0u);
    EXPECT_TRUE(eng::IsSafeResourcePath("VizirIrav/Level 12"));
    // Two dots inside a longer segment do not climb, so a plain search for ".." in the text would
    // refuse too much.
    EXPECT_TRUE(eng::IsSafeResourcePath("a..b/c"));
}

TEST_F(ResourcesTest, ATemplateIsParsedOnceAndEachInstanceIsAFreshClone) {
    // The target path "Part" starts from the object that carries the Gadget, so it names that
    // object's own child.
    content.Write("levels/emoji/Level 3.json",
                  Scene(R"({"name": "Level 3", "components": [{"type": "Gadget", "target": "Part"}],
                            "children": [{"name": "Part"}]})"));
    eng::Resources::Loaded first = resources.Load("emoji/Level 3");
    eng::Resources::Loaded second = resources.Load("emoji/Level 3");
    ASSERT_TRUE(first.ok()) << ErrorText(first);
    // Equal pointers mean the second load handed out the cached prototype and did not build
    // another.
    EXPECT_EQ(first.prototype, second.prototype);

    eng::GameObject* holder = world.CreateObject("Holder");
    eng::GameObject* a = resources.Instantiate("emoji/Level 3", &holder->transform());
    eng::GameObject* b = resources.Instantiate("emoji/Level 3", &holder->transform());
    ASSERT_NE(a, nullptr);
    ASSERT_NE(b, nullptr);
    EXPECT_NE(a, b);
    EXPECT_FALSE(a->isPrototype());
    // References are remapped for each clone: a points at its own Part and b at its own, neither
    // at the prototype's.
    EXPECT_EQ(a->GetComponent<Gadget>()->target.get(), &a->transform().GetChild(0)->gameObject());
    EXPECT_EQ(b->GetComponent<Gadget>()->target.get(), &b->transform().GetChild(0)->gameObject());
    // Two loads and two instantiations so far, all served by one parse.
    EXPECT_EQ(resources.parseCount(), 1u);

    resources.Forget("emoji/Level 3");
    EXPECT_TRUE(resources.Load("emoji/Level 3").ok());
    EXPECT_EQ(resources.parseCount(), 2u) << "a forgotten template is read again";
}

TEST_F(ResourcesTest, ABrokenTemplateIsRefusedEachTimeAndLeavesNothing) {
    // The fault sits in a component of a child, so by the time it is met there may already be
    // objects to clean up.
    content.Write("levels/Bad.json",
                  Scene(R"({"children": [{"components": [{"type": "Gadget", "speed": "x"}]}]})"));
    // The second attempt shows that a failure is not remembered as an empty success: the full
    // error comes back again.
    for (int attempt = 0; attempt < 2; ++attempt) {
        std::vector<eng::LoadError> errors;
        EXPECT_EQ(resources.Instantiate("Bad", nullptr, &errors), nullptr);
        ASSERT_EQ(errors.size(), 1u);
        // The file is reported as a normalised path with forward slashes, so the expected value is
        // put in the same form before comparing.
        EXPECT_EQ(errors[0].file,
                  (content.root() / "levels/Bad.json").lexically_normal().generic_string());
        EXPECT_EQ(errors[0].pointer, "/root/children/0/components/0/speed");
    }
    EXPECT_EQ(world.objectCount(), 0u);
}

TEST_F(ResourcesTest, NestedTemplateIsCopiedWithItsPartsAndOverridden) {
    // Each value here serves as a default to be kept or overridden: the first copy below changes
    // the name and position, the second changes nothing.
    content.Write("Common/Box.json", Scene(R"({"name": "Box", "tag": "Block", "position": [9, 9],
                            "components": [{"type": "Gadget", "label": "box", "target": "Lid"}],
                            "children": [{"name": "Lid"}]})"));
    // "Crate/Lid" can only resolve once the box has been copied in and renamed, because this file
    // itself has no object called Lid.
    content.Write("levels/VizirIrav/Level 1.json", Scene(R"({"name": "Level 1",
                            "components": [{"type": "Gadget", "target": "Crate/Lid"}],
                            "children": [
                              {"template": "Common/Box", "name": "Crate", "position": [1, 2],
                               "components": [{"type": "Marker", "id": 7}],
                               "children": [{"name": "Label"}]},
                              {"template": "Common/Box"}]})"));
    eng::Resources::Loaded loaded = resources.Load("VizirIrav/Level 1");
    ASSERT_TRUE(loaded.ok()) << ErrorText(loaded);
    eng::GameObject* level = world.Instantiate(*loaded.prototype);
    eng::GameObject& crate = level->transform().GetChild(0)->gameObject();
    eng::GameObject& plainBox = level->transform().GetChild(1)->gameObject();

    EXPECT_EQ(crate.name(), "Crate");
    EXPECT_EQ(crate.tag(), "Block") << "keys not given are the template's";
    // The given position replaces the template's [9, 9] and is not added to it; two numbers leave
    // z at 0.
    EXPECT_EQ(crate.transform().localPosition(), eng::Vec3(1, 2, 0));
    // One Gadget from the box plus the Marker added here make two. Children follow the same rule:
    // the template's Lid first, then the added Label.
    ASSERT_EQ(crate.components().size(), 2u);
    EXPECT_EQ(crate.components()[0]->type()->name, "Gadget")
        << "the template's components come first";
    EXPECT_EQ(crate.GetComponent<datatest::Marker>()->id, 7);
    ASSERT_EQ(crate.transform().childCount(), 2);
    EXPECT_EQ(crate.transform().GetChild(0)->gameObject().name(), "Lid");
    EXPECT_EQ(crate.transform().GetChild(1)->gameObject().name(), "Label");
    EXPECT_EQ(crate.GetComponent<Gadget>()->target.get(),
              &crate.transform().GetChild(0)->gameObject())
        << "the template's own references follow each copy";
    EXPECT_EQ(level->GetComponent<Gadget>()->target.get(),
              &crate.transform().GetChild(0)->gameObject())
        << "the outer template reaches into the copy";
    EXPECT_EQ(plainBox.name(), "Box");
    EXPECT_EQ(plainBox.transform().localPosition(), eng::Vec3(9, 9, 0));
    EXPECT_EQ(resources.parseCount(), 2u) << "the box is parsed once for both copies";
}

TEST_F(ResourcesTest, TheRootItselfMayBeACopyOfATemplate) {
    content.Write("Common/Box.json", Scene(R"({"name": "Box", "children": [{"name": "Lid"}]})"));
    content.Write("Big Box.json",
                  Scene(R"({"template": "Common/Box", "name": "Big Box", "scale": 3})"));
    eng::Resources::Loaded loaded = resources.Load("Big Box");
    ASSERT_TRUE(loaded.ok()) << ErrorText(loaded);
    EXPECT_TRUE(loaded.prototype->isPrototype());
    // The copy stands in for the root itself and does not hang below a wrapper object.
    EXPECT_EQ(loaded.prototype->transform().parent(), nullptr);
    EXPECT_EQ(loaded.prototype->name(), "Big Box");
    EXPECT_EQ(loaded.prototype->transform().childCount(), 1);
    // Prototypes count as world roots, so Box and Big Box account for both.
    EXPECT_EQ(world.roots().size(), 2u) << "the two prototypes, and no helper left over";
}

TEST_F(ResourcesTest, TemplateCyclesAreReportedWhereTheyClose) {
    // Loading A starts B, and B's second child asks for A while A is still being built. That
    // request closes the cycle.
    content.Write("A.json", Scene(R"({"children": [{"template": "B"}]})"));
    content.Write("B.json", Scene(R"({"children": [{"name": "x"}, {"template": "A"}]})"));
    content.Write("Self.json", Scene(R"({"template": "Self"})"));
    content.Write("Uses Missing.json", Scene(R"({"children": [{"template": "Nope"}]})"));

    eng::Resources::Loaded a = resources.Load("A");
    EXPECT_EQ(a.prototype, nullptr);
    // Errors run from the outside in: first the entry in A that uses B, then the entry in B that
    // caused the failure, with its own file and the whole chain.
    ASSERT_EQ(a.errors.size(), 2u) << ErrorText(a);
    EXPECT_EQ(a.errors[0].pointer, "/root/children/0/template");
    EXPECT_EQ(a.errors[0].reason, "template \"B\" has errors");
    EXPECT_NE(a.errors[1].file.find("B.json"), std::string::npos);
    EXPECT_EQ(a.errors[1].pointer, "/root/children/1/template");
    EXPECT_EQ(a.errors[1].reason, "template cycle: A -> B -> A");

    eng::Resources::Loaded self = resources.Load("Self");
    // One error is enough here, since the file that closes the cycle is also the one that opened
    // it.
    ASSERT_EQ(self.errors.size(), 1u) << ErrorText(self);
    EXPECT_EQ(self.errors[0].pointer, "/root/template");
    EXPECT_EQ(self.errors[0].reason, "template cycle: Self -> Self");

    eng::Resources::Loaded missing = resources.Load("Uses Missing");
    // A nested template that does not exist has no errors of its own to pass on, so only the entry
    // that names it is reported.
    ASSERT_EQ(missing.errors.size(), 1u) << ErrorText(missing);
    EXPECT_EQ(missing.errors[0].pointer, "/root/children/0/template");
    EXPECT_NE(missing.errors[0].reason.find("no template \"Nope\""), std::string::npos);
    EXPECT_EQ(world.objectCount(), 0u);
}

}  // namespace
