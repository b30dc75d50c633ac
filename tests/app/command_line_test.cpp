// The game's command line as a user meets it: options that cannot work are refused with a
// message, and a headless run that did not get where it was sent exits with an error.
#include <gtest/gtest.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fcntl.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

extern char** environ;

namespace {

namespace fs = std::filesystem;

struct Outcome {
    int exitCode = -1;
    std::string errors;  // what it wrote to stderr
};

class CommandLineTest : public ::testing::Test {
  protected:
    void SetUp() override {
        folder = fs::temp_directory_path() /
                 ("pondra-app-" + std::to_string(::getpid()) + "-" +
                  ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(folder);
        fs::create_directories(folder);
    }
    void TearDown() override {
        std::error_code ec;
        fs::remove_all(folder, ec);
    }

    /// Runs the game with `args` (and a store of its own) and waits for it.
    Outcome Game(std::vector<std::string> args) {
        args.insert(args.begin(), {PONDRA_GAME_BINARY, "--store", (folder / "p.db").string()});
        const fs::path errors = folder / "stderr.txt";
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, errors.c_str(),
                                         O_WRONLY | O_CREAT | O_TRUNC, 0644);
        std::vector<char*> argv;
        for (std::string& a : args) argv.push_back(a.data());
        argv.push_back(nullptr);
        pid_t pid = 0;
        Outcome outcome;
        if (::posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), environ) == 0) {
            int status = 0;
            ::waitpid(pid, &status, 0);
            outcome.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
        }
        posix_spawn_file_actions_destroy(&actions);
        std::ifstream in(errors);
        outcome.errors.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
        return outcome;
    }

    fs::path folder;
};

struct RefusedCase {
    const char* name;
    std::vector<std::string> args;
    const char* message;  // part of what it says
};

void PrintTo(const RefusedCase& c, std::ostream* out) {
    *out << c.name;
}

class RefusedOptionTest : public CommandLineTest,
                          public ::testing::WithParamInterface<RefusedCase> {};

TEST_P(RefusedOptionTest, EndsAtOnceWithAMessage) {
    const Outcome outcome = Game(GetParam().args);
    EXPECT_EQ(outcome.exitCode, 2);
    EXPECT_NE(outcome.errors.find(GetParam().message), std::string::npos) << outcome.errors;
}

INSTANTIATE_TEST_SUITE_P(
    Options, RefusedOptionTest,
    ::testing::Values(
        RefusedCase{"FillDelayNotANumber", {"--ad-fill-delay", "nan"}, "--ad-fill-delay needs"},
        RefusedCase{"FillDelayInfinite", {"--ad-fill-delay", "inf"}, "--ad-fill-delay needs"},
        RefusedCase{"FillDelayOfYears", {"--ad-fill-delay", "1e12"}, "from 0 to 3600"},
        RefusedCase{"FillDelayNegative", {"--ad-fill-delay", "-1"}, "--ad-fill-delay needs"},
        RefusedCase{"FramesInAWindow", {"--frames", "10"}, "--frames needs --offscreen"},
        RefusedCase{
            "PictureOfAWindow", {"--screenshot", "a.png"}, "--screenshot needs --offscreen"}),
    [](const auto& info) { return std::string(info.param.name); });

struct HeadlessCase {
    const char* name;
    std::vector<std::string> args;
    int exitCode;
    const char* message;  // part of what it says; empty: nothing in particular
};

void PrintTo(const HeadlessCase& c, std::ostream* out) {
    *out << c.name;
}

class HeadlessRunTest : public CommandLineTest,
                        public ::testing::WithParamInterface<HeadlessCase> {};

TEST_P(HeadlessRunTest, ExitsWithWhatHappened) {
    const HeadlessCase& c = GetParam();
    std::vector<std::string> args = {"--offscreen"};
    args.insert(args.end(), c.args.begin(), c.args.end());
    const Outcome outcome = Game(args);
    EXPECT_EQ(outcome.exitCode, c.exitCode) << outcome.errors;
    EXPECT_NE(outcome.errors.find(c.message), std::string::npos) << outcome.errors;
}

INSTANTIATE_TEST_SUITE_P(
    Runs, HeadlessRunTest,
    ::testing::Values(
        HeadlessCase{"LevelStarted", {"--frames", "600", "--level", "VizirIrav/2"}, 0, ""},
        HeadlessCase{"LevelThatDoesNotShip",
                     {"--frames", "600", "--level", "VizirIrav/200"},
                     1,
                     "VizirIrav/200 could not be started"},
        HeadlessCase{"LevelNotReachedInTheFramesRun",
                     {"--frames", "20", "--level", "VizirIrav/2"},
                     1,
                     "VizirIrav/2 was not started"},
        HeadlessCase{"LevelOutsideTheMode", {"--level", "emoji/0"}, 1, "emoji has levels 1 to"}),
    [](const auto& info) { return std::string(info.param.name); });

/// The checkout's content under `folder`/content, with `relative` replaced by `text`.
fs::path ContentWith(const fs::path& folder, const fs::path& relative, const std::string& text) {
    const fs::path checkout = fs::path(PONDRA_SOURCE_DIR) / "content";
    const fs::path content = folder / "content";
    const fs::path replaced = content / relative;
    fs::create_directories(replaced.parent_path());
    for (const auto& entry : fs::directory_iterator(checkout))
        if (entry.path().filename() != *relative.begin())
            fs::create_directory_symlink(entry.path(), content / entry.path().filename());
    for (const auto& entry : fs::directory_iterator(checkout / relative.parent_path()))
        if (entry.path().filename() != relative.filename())
            fs::create_symlink(entry.path(), replaced.parent_path() / entry.path().filename());
    std::ofstream(replaced) << text;
    return content;
}

// A content folder whose main scene is broken: the loader says so and the run fails.
TEST_F(CommandLineTest, AMainSceneThatCannotLoadFailsTheRun) {
    const fs::path content =
        ContentWith(folder, "scenes/Main.json", R"({"format": "pondra-scene/1", "root": {)");
    const Outcome outcome = Game({"--offscreen", "--frames", "300", "--content", content.string()});
    EXPECT_EQ(outcome.exitCode, 1);
    EXPECT_NE(outcome.errors.find("the main scene could not be loaded"), std::string::npos)
        << outcome.errors;
}

// A language file with a number no double holds: the file, the place and the reason are
// logged, and the game goes on in English.
TEST_F(CommandLineTest, ABrokenLanguageFileLeavesTheGameInEnglish) {
    const fs::path content =
        ContentWith(folder, "i18n/fr.json", R"({"/Common/LevelText": "Niveau", "/Count": 1e400})");
    const Outcome outcome = Game({"--offscreen", "--frames", "600", "--lang", "fr", "--level",
                                  "VizirIrav/1", "--content", content.string()});
    EXPECT_EQ(outcome.exitCode, 0) << outcome.errors;
    EXPECT_NE(outcome.errors.find("fr.json:/: line 1, column 43: number overflow"),
              std::string::npos)
        << outcome.errors;
    EXPECT_NE(outcome.errors.find("showing English"), std::string::npos) << outcome.errors;
}

// Replay errors quote the file's words escaped: a binary file named by mistake cannot
// send control bytes to the terminal.
TEST_F(CommandLineTest, AReplayWithControlBytesIsRefusedPrintably) {
    std::ofstream(folder / "bad.replay") << "pondra-replay/1\n30 \x1b]0;owned\x07 0 1 2\n";
    const Outcome outcome =
        Game({"--offscreen", "--frames", "5", "--replay", (folder / "bad.replay").string()});
    EXPECT_EQ(outcome.exitCode, 1);
    EXPECT_NE(outcome.errors.find("unknown event \"\\x1b]0;owned\\x07\""), std::string::npos)
        << outcome.errors;
    EXPECT_EQ(outcome.errors.find('\x1b'), std::string::npos) << "a raw escape byte was printed";
}

}  // namespace
