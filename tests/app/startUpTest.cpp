#include <httplib.h>

#include <thread>

#include "app/app.h"
#include "base/fault.h"
#include "game/account/model/sdkConfig.h"
#include "platform/http.h"
#include "platform/scene.h"
#include "platform/texture.h"
#include "platform/tween.h"
#include "platform/tweenWatch.h"
#include "tests/core/coreTest.h"

namespace {

// The start wires the engine's hooks and switches the account screens' tracking on for a first run; the next test, and
// this one run again, start without them and from the shipped config.
class StartUp : public CoreTest {
protected:
    void TearDown() override {
        CoreTest::TearDown();
        tween::setEmptyTagListener({});
        display::Texture::setPathHook({});
        sdkConfig() = shippedConfig_;
    }

private:
    const SdkConfig shippedConfig_ = sdkConfig();
};

// The engine's hooks come with the game, once the update has handed it over: a development build notes a transition
// cancelled without a tag from then on, and not while the update scene stands.
TEST_F(StartUp, TheEngineHooksComeAfterTheUpdate) {
    httplib::Server server;
    server.Get("/update/patcher/1.7/patchList.json", [](const httplib::Request&, httplib::Response& response) {
        response.body = R"({"version": 1.7, "minVersion": 1, "res": []})";
    });
    server.set_keep_alive_max_count(1);
    const int port = server.bind_to_any_port("127.0.0.1");
    ASSERT_GT(port, 0);
    std::thread serving([&] { server.listen_after_bind(); });

    std::vector<std::string> seen;
    const auto cancelWithoutTag = [&] {
        const auto log = folders::document("log.txt");
        tween::cancelTag("");
        seen.push_back(scenes::currentName() + (files::exists(log) ? " noted" : " unnoted"));
        files::remove(log);
    };
    app::start({.services = "http://127.0.0.1:" + std::to_string(port),
                .documents = documents,
                .isDevelopment = true,
                .simulatesChannel = true,
                .seed = 1});
    engine::step();
    cancelWithoutTag();
    for (int frame = 0; frame < 600 && scenes::currentName() == "updater.scene"; ++frame) {
        http::wait(1ms);
        engine::step();
    }
    cancelWithoutTag();
    engine::shutDown();
    server.stop();
    serving.join();

    EXPECT_THAT(seen, testing::ElementsAre("updater.scene unnoted", "scene.login.sdkScene noted"));
}

}  // namespace
