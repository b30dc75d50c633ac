// Finding the content folder: what was asked for first, then beside the program, then
// the source checkout.
#include "engine/data/content_root.h"

#include <gtest/gtest.h>

#include <cstdlib>

#include "tests/engine/data/temp_content.h"

namespace {

class ContentRootTest : public ::testing::Test {
  protected:
    void SetUp() override {
        if (const char* env = std::getenv("PONDRA_CONTENT")) savedEnv = env;
        ::unsetenv("PONDRA_CONTENT");
        std::filesystem::create_directories(content.base() / "bin");
    }
    void TearDown() override {
        if (savedEnv.empty())
            ::unsetenv("PONDRA_CONTENT");
        else
            ::setenv("PONDRA_CONTENT", savedEnv.c_str(), 1);
    }
    std::string Exe() const { return (content.base() / "bin" / "pondra").string(); }
    datatest::TempContent content;
    std::string savedEnv;
};

TEST_F(ContentRootTest, AskedForBeatsFoundAndFoundFollowsTheProgram) {
    const std::filesystem::path source = content.base() / "checkout";
    std::filesystem::create_directories(source / "content");

    // The executable's folder holds no content, one folder up does (a build folder).
    EXPECT_EQ(eng::FindContentRoot({"", Exe(), source.string()}),
              content.root().lexically_normal());

    ::setenv("PONDRA_CONTENT", "/from/env", 1);
    EXPECT_EQ(eng::FindContentRoot({"", Exe(), source.string()}), "/from/env");
    EXPECT_EQ(eng::FindContentRoot({"/from/flag", Exe(), source.string()}), "/from/flag");
    ::unsetenv("PONDRA_CONTENT");

    std::filesystem::remove_all(content.root());
    EXPECT_EQ(eng::FindContentRoot({"", Exe(), source.string()}),
              (source / "content").lexically_normal());
}

}  // namespace
