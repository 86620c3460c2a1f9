/*
 * Downloads the configuration tables from a local HTTP server through the development tool and
 * checks which files reach the resource folder. The server answers on its own thread while the
 * test thread pumps the client until no request is pending. The written table is then loaded back
 * as a module and compared with what was sent.
 */
#include <httplib.h>

#include <thread>

#include "app/dev/downConfigUtils.h"
#include "platform/http.h"
#include "platform/native/alert.h"
#include "tests/core/coreTest.h"

namespace {

using TableDownload = CoreTest;

// Of the three entries only TcSample becomes a file: "../evil" would climb out of the folder, and
// TcText holds a text instead of a list.
TEST_F(TableDownload, WritesTheServersTablesAndNothingElse) {
    httplib::Server server;
    server.Post("/frontend", [](const httplib::Request& request, httplib::Response& response) {
        EXPECT_THAT(request.body, testing::HasSubstr("10040"));
        response.body = R"({"Stat": 0, "ConfigData": {"TcSample": [{"Name": "it's"}], "../evil": [1], "TcText": "x"}})";
    });
    const int port = server.bind_to_any_port("127.0.0.1");
    ASSERT_GT(port, 0);
    std::thread serving([&] { server.listen_after_bind(); });

    buildSettings().BUILDVER = false;
    buildSettings().DOWNCONFIG = true;
    buildSettings().tableServer = "http://127.0.0.1:" + std::to_string(port) + "/frontend";
    native::showAlert({.message = "?"});  // Loads the font while the shipped resources can still be found.
    const auto resources = documents + "/resources";
    folders::setResources(resources);
    downConfigUtils::run();
    while (http::pending() > 0) {
        http::wait(10ms);
        http::poll();
    }
    server.stop();
    serving.join();

    EXPECT_THAT(files::listTree(resources), testing::ElementsAre("config/settings/TcSample.lua"));
    const auto table = loaderMod::load("config.settings.TcSample");
    folders::setResources({});
    EXPECT_EQ(*table, parse(R"([{"Name": "it's"}])"));
}

}  // namespace
