// Headless runs of the game and every command of the tool, with the loopback guard
// preloaded: not one connection, datagram or name lookup for anything but this machine,
// even with the outside services' addresses set.
#include <gtest/gtest.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

extern char** environ;

namespace {

namespace fs = std::filesystem;

class NoOutsideTrafficTest : public ::testing::Test {
  protected:
    void SetUp() override {
        folder = fs::temp_directory_path() /
                 ("pondra-net-" + std::to_string(::getpid()) + "-" +
                  ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(folder);
        fs::create_directories(folder);
        log = folder / "attempts.log";
    }
    void TearDown() override {
        std::error_code ec;
        fs::remove_all(folder, ec);
    }

    /// Runs `args` with the guard preloaded and `extraEnv` added; returns the exit code.
    int Run(const std::vector<std::string>& args, const std::vector<std::string>& extraEnv = {}) {
        std::vector<std::string> env;
        for (char** e = environ; *e; ++e) {
            const std::string entry = *e;
            // The guard goes first; a sanitizer runtime must not insist on being first.
            if (entry.rfind("LD_PRELOAD=", 0) == 0 || entry.rfind("ASAN_OPTIONS=", 0) == 0 ||
                entry.rfind("PONDRA_NET_GUARD_", 0) == 0)
                continue;
            env.push_back(entry);
        }
        env.push_back("LD_PRELOAD=" + std::string(PONDRA_LOOPBACK_GUARD));
        env.push_back("PONDRA_NET_GUARD_LOG=" + log.string());
        env.push_back("ASAN_OPTIONS=verify_asan_link_order=0");
        env.push_back("SDL_VIDEODRIVER=offscreen");
        env.push_back("SDL_AUDIODRIVER=dummy");
        env.push_back("XDG_DATA_HOME=" + (folder / "data").string());
        for (const std::string& e : extraEnv) env.push_back(e);
        std::vector<char*> argv, envp;
        for (const std::string& a : args) argv.push_back(const_cast<char*>(a.c_str()));
        argv.push_back(nullptr);
        for (const std::string& e : env) envp.push_back(const_cast<char*>(e.c_str()));
        envp.push_back(nullptr);
        pid_t pid = 0;
        if (::posix_spawn(&pid, argv[0], nullptr, nullptr, argv.data(), envp.data()) != 0)
            return -1;
        int status = 0;
        ::waitpid(pid, &status, 0);
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }
    std::string Attempts() const {
        std::ifstream in(log);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }

    fs::path folder;
    fs::path log;
    const fs::path content = fs::path(PONDRA_SOURCE_DIR) / "content";
};

// Without this the other tests would prove nothing: the guard does see a real attempt.
TEST_F(NoOutsideTrafficTest, TheGuardSeesAndRefusesAConnectionOffTheMachine) {
    EXPECT_NE(Run({"/bin/bash", "-c", "exec 3<>/dev/tcp/192.0.2.1/9"}), 0);
    EXPECT_NE(Attempts().find("refused a connection to 192.0.2.1 port 9"), std::string::npos)
        << Attempts();
}

TEST_F(NoOutsideTrafficTest, AHeadlessGameWithEveryServiceAddressSetStaysOnTheMachine) {
    // Long enough for the connectivity probe (after 2 s), the resolver pings, the remote
    // settings fetch and an analytics upload.
    EXPECT_EQ(Run({PONDRA_GAME_BINARY, "--offscreen", "--frames", "1500", "--store",
                   (folder / "progress.db").string(), "--level", "VizirIrav/1"},
                  {"PONDRA_REMOTE_SETTINGS_URL=http://settings.pondra.example/remote.json",
                   "PONDRA_ANALYTICS_URL=http://192.0.2.7/events"}),
              0);
    EXPECT_EQ(Attempts(), "");
}

TEST_F(NoOutsideTrafficTest, TheToolsCommandsStayOnTheMachine) {
    const std::string solution = (content / "solutions/VizirIrav/Level 1.replay").string();
    EXPECT_EQ(Run({PONDRA_CLI_BINARY, "play", "VizirIrav/1", "--replay", solution}), 0);
    EXPECT_EQ(Run({PONDRA_CLI_BINARY, "validate", content.string()}), 0);
    EXPECT_EQ(Attempts(), "");
}

}  // namespace
