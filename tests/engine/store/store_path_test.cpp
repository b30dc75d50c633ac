// Where the progress file lives: the command line first, then the environment, then the
// XDG data folder, then the home folder.
#include "engine/store/store_path.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>

namespace {

// Checks how the progress file's path is chosen and how the choices are gathered from the process
// environment. The table-driven test passes ready-made sources to ResolveStorePath and never
// touches the environment. The second test sets real variables through a guard object and reads
// them with FromEnvironment.
struct PathCase {
    const char* why;
    eng::StorePathSources sources;
    std::filesystem::path expected;
};

class StorePathTest : public ::testing::TestWithParam<PathCase> {};

TEST_P(StorePathTest, FirstGivenPlaceWins) {
    EXPECT_EQ(eng::ResolveStorePath(GetParam().sources), GetParam().expected) << GetParam().why;
}

// The sources are listed from strongest to weakest, and each row blanks those above the one it
// tests. The XDG rules accept absolute paths only, so "xdg" falls through to the home folder. With
// nothing given the result is an empty path.
INSTANTIATE_TEST_SUITE_P(
    Sources, StorePathTest,
    ::testing::Values(
        PathCase{"flag", {"run/test.db", "/env/p.db", "/xdg", "/home/ana"}, "run/test.db"},
        PathCase{"variable", {"", "/env/p.db", "/xdg", "/home/ana"}, "/env/p.db"},
        PathCase{"xdg", {"", "", "/xdg", "/home/ana"}, "/xdg/pondra/progress.db"},
        PathCase{"relative xdg is ignored",
                 {"", "", "xdg", "/home/ana"},
                 "/home/ana/.local/share/pondra/progress.db"},
        PathCase{"home", {"", "", "", "/home/ana"}, "/home/ana/.local/share/pondra/progress.db"},
        PathCase{"nowhere", {"", "", "", ""}, ""}));

// Sets a variable for the lifetime of the object and then puts the old state back, even when a
// test returns early. It keeps the name pointer without copying it, so the name must outlive the
// object, as a string literal does.
class EnvironmentVariable {
  public:
    EnvironmentVariable(const char* name, const char* value) : name_(name) {
        if (const char* old = std::getenv(name)) old_ = old;
        ::setenv(name, value, 1);
    }
    ~EnvironmentVariable() {
        if (old_)
            ::setenv(name_, old_->c_str(), 1);
        else
            ::unsetenv(name_);
    }

  private:
    const char* name_;
    // Empty means the variable was not set at all, which differs from set to an empty string: the
    // first is unset again, the second restored.
    std::optional<std::string> old_;
};

TEST(StorePathSourcesTest, ReadsTheProcessEnvironment) {
    EnvironmentVariable store("PONDRA_STORE", "/env/p.db");
    EnvironmentVariable xdg("XDG_DATA_HOME", "/xdg");
    EnvironmentVariable home("HOME", "/home/ana");
    const auto sources = eng::StorePathSources::FromEnvironment("flag.db");
    EXPECT_EQ(sources.flag, "flag.db");
    EXPECT_EQ(sources.storeFile, "/env/p.db");
    EXPECT_EQ(sources.xdgDataHome, "/xdg");
    EXPECT_EQ(sources.home, "/home/ana");
}

}  // namespace
