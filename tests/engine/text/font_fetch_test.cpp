// Faces brought on demand (the web page's CJK collection): asked for once on first use while
// texts fall back meanwhile, usable once arrived, reported missing when they cannot be had,
// and never counted missing at start-up.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

#include "engine/text/font_library.h"

namespace eng {
namespace {

/// Keeps every request until the test answers it.
class HeldFetcher final : public FontFetcher {
  public:
    // One held request. The test plays the network by calling arrived, with a path for success or
    // an empty string for failure.
    struct Request {
        std::string fileName;
        std::function<void(const std::string&)> arrived;
    };
    // The library takes ownership of the fetcher, so the requests live in the fixture's vector and
    // are only referenced here. The test can then read and answer them even after the library is
    // destroyed.
    explicit HeldFetcher(std::vector<Request>& requests) : requests_(requests) {}
    bool CanFetch(std::string_view fileName) const override {
        return fileName == "NotoSansCJK-Regular.ttc";
    }
    void Fetch(std::string_view fileName,
               std::function<void(const std::string&)> arrived) override {
        // The name is copied because a view need not outlive the call.
        requests_.push_back({std::string(fileName), std::move(arrived)});
    }

  private:
    std::vector<Request>& requests_;
};

/// A font folder with every face of the game but the CJK collection.
class FontFetchTest : public ::testing::Test {
  protected:
    void SetUp() override {
        FontLocator system;
        cjkPath = system.Find(FontFaceId::CjkJapanese);
        // A fatal failure in SetUp keeps the test body from running without the file it needs.
        ASSERT_FALSE(cjkPath.empty()) << "the CJK fonts are installed with the game's packages";
        // The process id and test name keep tests running side by side out of each other's
        // folders.
        folder = std::filesystem::temp_directory_path() /
                 ("pondra-fonts-" + std::to_string(::getpid()) + "-" +
                  ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::create_directories(folder);
        for (FontFaceId face : {FontFaceId::Latin, FontFaceId::Arabic, FontFaceId::Devanagari}) {
            const std::filesystem::path file = system.Find(face);
            // The link keeps the original file name, since the locator is given only the folder to
            // search.
            std::filesystem::create_symlink(file, folder / file.filename());
        }
    }
    void TearDown() override { std::filesystem::remove_all(folder); }

    std::filesystem::path folder;
    std::string cjkPath;
    std::vector<HeldFetcher::Request> requests;
};

TEST_F(FontFetchTest, AFetchableFaceIsNotMissingAtStartUp) {
    FontLibrary fonts{FontLocator({folder.string()})};
    EXPECT_EQ(fonts.locator().MissingFonts().size(), 1u);  // the one CJK file
    fonts.SetFetcher(std::make_unique<HeldFetcher>(requests));
    EXPECT_TRUE(fonts.CanFetch(FontFaceId::CjkKorean));
    EXPECT_FALSE(fonts.CanFetch(FontFaceId::Latin));
    // The predicate exempts faces that can be fetched, which removes the one entry counted above.
    EXPECT_TRUE(
        fonts.locator().MissingFonts([&](FontFaceId f) { return fonts.CanFetch(f); }).empty());
}

TEST_F(FontFetchTest, TheFileIsAskedForOnceAndItsFacesOpenOnceItArrives) {
    FontLibrary fonts{FontLocator({folder.string()})};
    fonts.SetFetcher(std::make_unique<HeldFetcher>(requests));
    // The first use returns null and sends the request. The next two calls differ in face or size
    // but need the same file, so the count stays at one.
    EXPECT_EQ(fonts.Get(FontFaceId::CjkJapanese, 24), nullptr);
    EXPECT_EQ(fonts.Get(FontFaceId::CjkKorean, 24), nullptr);  // the same collection
    EXPECT_EQ(fonts.Get(FontFaceId::CjkJapanese, 30), nullptr);
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_EQ(requests[0].fileName, "NotoSansCJK-Regular.ttc");
    EXPECT_NE(fonts.Get(FontFaceId::Latin, 24), nullptr);
    // Opening a face already on disk does not advance the generation; only an answer to a request
    // does.
    EXPECT_EQ(fonts.generation(), 0u);

    requests[0].arrived(cjkPath);

    EXPECT_EQ(fonts.generation(), 1u);
    Font* japanese = fonts.Get(FontFaceId::CjkJapanese, 24);
    ASSERT_NE(japanese, nullptr);
    // The glyph check shows that the arrived file is really in use, not a Latin fallback.
    EXPECT_TRUE(japanese->HasGlyph(U'日'));
    EXPECT_NE(fonts.Get(FontFaceId::CjkKorean, 24), nullptr);
    EXPECT_EQ(requests.size(), 1u);
}

TEST_F(FontFetchTest, AFileThatCannotBeHadIsReportedMissingAndNotAskedAgain) {
    FontLibrary fonts{FontLocator({folder.string()})};
    fonts.SetFetcher(std::make_unique<HeldFetcher>(requests));
    EXPECT_EQ(fonts.Get(FontFaceId::CjkKorean, 24), nullptr);
    ASSERT_EQ(requests.size(), 1u);
    // An empty path means the file could not be had. The generation advances for this answer too,
    // and the later Get must fail without a second request.
    requests[0].arrived("");
    EXPECT_EQ(fonts.generation(), 1u);
    EXPECT_EQ(fonts.Get(FontFaceId::CjkKorean, 24), nullptr);
    EXPECT_NE(fonts.lastError().find("fonts-noto-cjk"), std::string::npos) << fonts.lastError();
    EXPECT_EQ(requests.size(), 1u);
}

TEST_F(FontFetchTest, AnArrivalAfterTheLibraryIsGoneIsDropped) {
    {
        FontLibrary fonts{FontLocator({folder.string()})};
        fonts.SetFetcher(std::make_unique<HeldFetcher>(requests));
        // The result is ignored: the call is made only to leave a request pending when the library
        // goes.
        fonts.Get(FontFaceId::CjkJapanese, 24);
    }
    ASSERT_EQ(requests.size(), 1u);
    // The callback outlives the library because the vector still holds it. No expectation follows,
    // so the test passes by getting through this call unharmed.
    requests[0].arrived(cjkPath);  // must not touch the destroyed library
}

}  // namespace
}  // namespace eng
