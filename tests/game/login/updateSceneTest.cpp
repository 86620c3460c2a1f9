#include <httplib.h>

#include <thread>

#include "game/login/sceneNames.h"
#include "platform/http.h"
#include "platform/inspect.h"
#include "tests/core/coreTest.h"

namespace {

using UpdateScene = CoreTest;

bool isShown(std::string_view text) {
    return std::ranges::any_of(inspect::visibleItems(), [&](const auto& item) { return item.name == text; });
}

// Once the update has nothing more to fetch, the game goes on in the same frame that tells the update is done.
TEST_F(UpdateScene, TheGameGoesOnAsSoonAsTheUpdateIsDone) {
    httplib::Server server;
    server.Get(R"(/update/patcher/.*/patchList\.json)", [](const httplib::Request&, httplib::Response& response) {
        response.body = R"({"version": 1.7, "minVersion": 1, "res": []})";
    });
    server.set_keep_alive_max_count(1);
    const int port = server.bind_to_any_port("127.0.0.1");
    ASSERT_GT(port, 0);
    std::thread serving([&] { server.listen_after_bind(); });
    buildSettings().updateServer = buildSettings().testUpdateServer =
        "http://127.0.0.1:" + std::to_string(port) + "/update/";

    int frame = 0;
    int doneAt = -1;
    int wentOnAt = -1;
    loginScenes::update.go({.listener = [&] { wentOnAt = frame; }});
    for (; frame < 3000 && wentOnAt < 0; ++frame) {
        http::wait(1ms);
        engine::step(1ms);
        if (doneAt < 0 && isShown("更新完成。")) doneAt = frame;
    }
    engine::shutDown();
    server.stop();
    serving.join();

    ASSERT_GE(doneAt, 0);
    EXPECT_EQ(wentOnAt, doneAt);
}

}  // namespace
