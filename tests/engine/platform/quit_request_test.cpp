// A quit asked for by the game ends the host's loop after the frame that asked.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "engine/core/scene.h"
#include "engine/platform/host.h"

namespace {

/// Asks the host to quit on its third update.
class QuitOnThirdFrame : public eng::Component {
  public:
    eng::Host* host = nullptr;
    int updates = 0;

  protected:
    void Update() override {
        if (++updates == 3) host->RequestQuit();
    }
};

TEST(QuitRequest, EndsAHeadlessRunAfterTheFrameThatAsked) {
    eng::HostOptions options;
    options.offscreen = true;
    options.audio = false;
    options.contentRoot = std::filesystem::path(PONDRA_SOURCE_DIR) / "content";
    std::string error;
    auto host = eng::Host::Create(options, error);
    ASSERT_TRUE(host) << error;
    auto* quitter = host->world().CreateObject("Quitter")->AddComponent<QuitOnThirdFrame>();
    quitter->host = host.get();
    EXPECT_FALSE(host->quitRequested());
    EXPECT_EQ(host->RunHeadless(100), 3);
    EXPECT_TRUE(host->quitRequested());
    EXPECT_EQ(quitter->updates, 3);
}

}  // namespace
