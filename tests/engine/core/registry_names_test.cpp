// The registry's names: taken from the class, given once, and never two types under one.
#include <gtest/gtest.h>

#include <string>

#include "engine/core/registry.h"
#include "engine/core/scene.h"

namespace registry_names {

// Registers small component classes and checks the names they get and the errors raised when a
// name is already taken. Each test uses its own Registry, so entries and aliases do not leak
// between tests. The classes are chosen for their names: two are called Lamp in different
// namespaces, one sits in an unnamed namespace, and one has a field that clashes with a reserved
// key. Error texts are caught by a helper and searched for the names they must mention.
class Lamp : public eng::Component {};
class Switch : public eng::Component {};

/// Its field's name is the key a template gives the component's type.
class Dial : public eng::Component {
  public:
    int type = 0;
    static void Reflect(eng::TypeBuilder<Dial>& t) { t.Field("type", &Dial::type); }
};

namespace other {
class Lamp : public eng::Component {};
}  // namespace other

}  // namespace registry_names

namespace {

class Door : public eng::Component {};

using registry_names::Lamp;
using registry_names::Switch;

/// The message of the RegistryError that `register_` throws, or "" when it throws none.
template <typename F>
std::string RegistryErrorOf(F register_) {
    // An exception of another type passes through and fails the test. When nothing is thrown the
    // result is empty, so a search for a name in it finds nothing and the caller's check fails
    // too.
    try {
        register_();
    } catch (const eng::RegistryError& e) {
        return e.what();
    }
    return "";
}

TEST(RegistryNames, ATypeIsRegisteredUnderItsClassName) {
    eng::Registry registry;
    EXPECT_EQ(registry.Register<Lamp>().name, "Lamp");
    EXPECT_EQ(registry.Register<Door>().name, "Door");  // a class of an unnamed namespace
    EXPECT_EQ(registry.Find("Lamp")->cppName, "registry_names::Lamp");
    ASSERT_NE(registry.Find("Door"), nullptr);
    // Looking up by C++ type and by name must reach the same entry, so the two pointers are
    // compared.
    EXPECT_EQ(registry.Find(std::type_index(typeid(Door))), registry.Find("Door"));
}

TEST(RegistryNames, RegisteringTheSameTypeAgainKeepsTheOneEntry) {
    eng::Registry registry;
    eng::ComponentType& first = registry.Register<Lamp>();
    // Compares addresses, since an equal copy would not prove that the entry was reused.
    EXPECT_EQ(&registry.Register<Lamp>(), &first);
    EXPECT_EQ(registry.types().size(), 1u);
}

TEST(RegistryNames, ASecondTypeUnderATakenNameIsAnErrorNamingBoth) {
    eng::Registry registry;
    registry.Register<Lamp>();
    const std::string sameClassName =
        RegistryErrorOf([&] { registry.Register<registry_names::other::Lamp>(); });
    EXPECT_NE(sameClassName.find("\"Lamp\""), std::string::npos) << sameClassName;
    // This text does not occur within "registry_names::other::Lamp", so the two checks prove
    // separately that both types are named.
    EXPECT_NE(sameClassName.find("registry_names::Lamp"), std::string::npos) << sameClassName;
    EXPECT_NE(sameClassName.find("registry_names::other::Lamp"), std::string::npos)
        << sameClassName;

    // The class name Switch is still free here; the clash comes from the explicitly given name,
    // and it gets the same kind of error.
    const std::string standIn = RegistryErrorOf([&] { registry.RegisterAs<Switch>("Lamp"); });
    EXPECT_NE(standIn.find("registry_names::Switch"), std::string::npos) << standIn;
    // The first type keeps its name and nothing was added.
    EXPECT_EQ(registry.Find("Lamp")->cppName, "registry_names::Lamp");
    EXPECT_EQ(registry.types().size(), 1u);
}

TEST(RegistryNames, AnOldNameLeadsToItsTypeAndCannotBeTaken) {
    eng::Registry registry;
    registry.Register<Lamp>();
    registry.Register<Switch>();
    registry.Alias("Light", "Lamp");
    registry.Alias("Light", "Lamp");  // said again: the same
    EXPECT_EQ(registry.Find("Light"), registry.Find("Lamp"));
    EXPECT_EQ(registry.aliases().at("Light"), "Lamp");

    // An alias cannot be pointed at another type; the message names the target it already has.
    EXPECT_NE(RegistryErrorOf([&] { registry.Alias("Light", "Switch"); }).find("Lamp"),
              std::string::npos);
    // The reverse clash: a name that belongs to a registered type cannot become an alias for
    // another.
    EXPECT_NE(
        RegistryErrorOf([&] { registry.Alias("Switch", "Lamp"); }).find("registry_names::Switch"),
        std::string::npos);
    // Aliases also block registration, so an old name keeps leading to one type.
    EXPECT_NE(RegistryErrorOf([&] { registry.RegisterAs<Door>("Light"); }).find("Door"),
              std::string::npos);
    // The refused alias has not redirected the name Switch.
    EXPECT_EQ(registry.Find("Switch")->cppName, "registry_names::Switch");
}

TEST(RegistryNames, AFieldCannotTakeTheNameOfAComponentKey) {
    eng::Registry registry;
    const std::string error = RegistryErrorOf([&] { registry.Register<registry_names::Dial>(); });
    EXPECT_NE(error.find("Dial cannot have a field \"type\""), std::string::npos) << error;
    // The refused type leaves no entry behind, so the name is not half registered.
    EXPECT_EQ(registry.Find("Dial"), nullptr);
}

}  // namespace
