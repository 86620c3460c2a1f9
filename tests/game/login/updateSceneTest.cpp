/*
 * Runs the update scene against a server on loopback, or against an address where a connection is
 * expected to fail, and looks at what reaches the screen. Each test sets the server's address
 * before it enters the scene, then alternates short waits for the transfer with engine steps until
 * the awaited text or callback comes. What it needs is kept in plain numbers, so the engine is
 * shut down before the checks.
 */
#include <httplib.h>

#include <thread>

#include "game/login/sceneNames.h"
#include "platform/http.h"
#include "platform/inspect.h"
#include "platform/shapes.h"
#include "tests/core/coreTest.h"

namespace {

using UpdateScene = CoreTest;

bool isShown(std::string_view text) {
    return std::ranges::any_of(inspect::visibleItems(), [&](const auto& item) { return item.name == text; });
}

// Once the update has nothing more to fetch, the game goes on in the same frame that tells the update is done.
TEST_F(UpdateScene, TheGameGoesOnAsSoonAsTheUpdateIsDone) {
    httplib::Server server;
    // The list names no files, so the update has nothing to download after it.
    server.Get(R"(/update/patcher/.*/patchList\.json)", [](const httplib::Request&, httplib::Response& response) {
        response.body = R"({"version": 1.7, "minVersion": 1, "res": []})";
    });
    // One request per connection keeps an idle connection from holding up the server's stop.
    server.set_keep_alive_max_count(1);
    // The port is bound before the thread starts, so it is known for the address below, and an
    // early connection waits in the queue.
    const int port = server.bind_to_any_port("127.0.0.1");
    ASSERT_GT(port, 0);
    std::thread serving([&] { server.listen_after_bind(); });
    buildSettings().updateServer = buildSettings().testUpdateServer =
        "http://127.0.0.1:" + std::to_string(port) + "/update/";

    int frame = 0;
    int doneAt = -1;
    int wentOnAt = -1;
    loginScenes::update.go({.listener = [&] { wentOnAt = frame; }});
    // The frame number rises only after the body, so a callback from the step and the text found
    // right after it get the same number. Text shown one frame earlier would leave doneAt one
    // lower than wentOnAt.
    for (; frame < 3000 && wentOnAt < 0; ++frame) {
        http::wait(1ms);
        engine::step(1ms);
        if (doneAt < 0 && isShown("更新完成。")) doneAt = frame;
    }
    engine::shutDown();
    server.stop();
    serving.join();

    // The checks wait until the thread is joined, because a failing ASSERT returns at once and
    // destroying a joinable std::thread ends the program.
    ASSERT_GE(doneAt, 0);
    EXPECT_EQ(wentOnAt, doneAt);
}

// The status stands on a strip of six tenths across the middle; a prompt darkens the whole screen by seven tenths.
TEST_F(UpdateScene, TheStripAndThePromptDarkenByTheirOwnShades) {
    buildSettings().updateServer = buildSettings().testUpdateServer = "http://127.0.0.1:1/update/";
    loginScenes::update.go({.listener = [] {}});
    for (int frame = 0; frame < 5000 && !isShown("无法连接到服务器"); ++frame) {
        http::wait(1ms);
        engine::step(1ms);
    }
    ASSERT_TRUE(isShown("无法连接到服务器"));
    std::vector<std::array<double, 3>> shades;  // width, height, darkness
    display::forEachLeaf(display::stage(), [&](display::DisplayObject& object) {
        const auto* shape = dynamic_cast<const display::ShapeObject*>(&object);
        // Only pure black shapes count. The fill's own alpha is multiplied by the object's, so the
        // shade comes out the same whichever of them carries it.
        if (shape && shape->isVisible && shape->fill.r == 0 && shape->fill.g == 0 && shape->fill.b == 0) {
            shades.push_back({shape->width(), shape->height(), shape->fill.a * shape->alpha});
        }
    });
    engine::shutDown();
    ASSERT_EQ(shades.size(), 2U);
    EXPECT_EQ(shades[0], (std::array<double, 3>{SCREEN_W, 80, 0.6}));
    EXPECT_EQ(shades[1], (std::array<double, 3>{SCREEN_W, SCREEN_H, 0.7}));
}

}  // namespace
