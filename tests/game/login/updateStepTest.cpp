#include <httplib.h>

#include <mutex>
#include <thread>

#include "base/files.h"
#include "base/rc4.h"
#include "core/updater/loaderMod.h"
#include "core/updater/patchCache.h"
#include "core/updater/patchCodec.h"
#include "core/updater/updateStep.h"
#include "game/login/sceneNames.h"
#include "platform/http.h"
#include "platform/timer.h"
#include "tests/core/coreTest.h"

namespace {

/// The update server on loopback. Each answer to a file is taken from the front of `fileAnswers` (the last one stays):
/// a status, and whether the size is told.
class UpdateServer {
public:
    struct Answer {
        int status = 200;
        bool toldSize = true;
    };

    UpdateServer() {
        server_.Get(R"(/update/.*)", [this](const httplib::Request& request, httplib::Response& response) {
            const std::scoped_lock lock(mutex_);
            paths.push_back(request.path);
            headers.push_back(request.get_header_value("Content-Type") + "|" +
                              request.get_header_value("Accept-Language"));
            if (request.path.ends_with("patchList.json")) {
                const auto answer = lists.size() > 1 ? lists.front() : lists.back();
                if (lists.size() > 1) lists.erase(lists.begin());
                if (answer.empty()) {  // the connection is cut: a network error
                    response.set_content_provider(100, "application/json",
                                                  [](std::size_t, std::size_t, httplib::DataSink&) { return false; });
                    return;
                }
                response.set_content(answer, "application/json");
                return;
            }
            const auto answer = fileAnswers.size() > 1 ? fileAnswers.front() : fileAnswers.back();
            if (fileAnswers.size() > 1) fileAnswers.erase(fileAnswers.begin());
            response.status = answer.status;
            if (answer.status != 200) return;
            if (answer.toldSize) {
                response.set_content(fileBytes, "application/octet-stream");
            } else {
                response.set_chunked_content_provider("application/octet-stream",
                                                      [bytes = fileBytes](std::size_t, httplib::DataSink& sink) {
                                                          sink.write(bytes.data(), bytes.size());
                                                          sink.done();
                                                          return true;
                                                      });
            }
        });
        server_.set_keep_alive_max_count(1);
        port_ = server_.bind_to_any_port("127.0.0.1");
        serving_ = std::thread([this] { server_.listen_after_bind(); });
        buildSettings().updateServer = buildSettings().testUpdateServer =
            "http://127.0.0.1:" + std::to_string(port_) + "/update/";
    }

    ~UpdateServer() {
        server_.stop();
        serving_.join();
    }

    UpdateServer(const UpdateServer&) = delete;
    UpdateServer& operator=(const UpdateServer&) = delete;

    std::vector<std::string> lists;  ///< JSON texts; an empty one cuts the connection.
    std::vector<Answer> fileAnswers{{}};
    std::string fileBytes;
    std::vector<std::string> paths;
    std::vector<std::string> headers;

private:
    httplib::Server server_;
    std::mutex mutex_;
    int port_ = 0;
    std::thread serving_;
};

class UpdateStep : public CoreTest {
protected:
    void SetUp() override {
        CoreTest::SetUp();
        server_.fileBytes = rc4::crypt(patchCodec::contentKey(), R"({"TcBuilding": []})");
        server_.fileBytes.resize(2600, ' ');  // two whole kilobytes and a part
    }

    static std::string listOf(double version, const std::string& hash) {
        return R"({"version": )" + std::to_string(version) + R"(, "minVersion": 1, "res": [{"name": ")" +
               patchCodec::encodeName("TcBuilding.json") + R"(", "hash": ")" + hash + R"("}]})";
    }

    std::string goodList(double version = 1.9) const { return listOf(version, patchCodec::digest(server_.fileBytes)); }

    /// Starts the step; every prompt is answered by OK after its lines are noted.
    void start() {
        updateStep::start({
            .setStatus = [this](const std::string& text) { statuses.push_back(text); },
            .prompt =
                [this](const std::string& problem, const std::string& advice, std::function<void()> retry) {
                    prompts.push_back(problem + " " + advice);
                    timer::after(noOwner, 0ms, std::move(retry));
                },
            .onFinished = [this] { finished = true; },
        });
    }

    /// Runs the engine until the step is over: in steps of a millisecond while a transfer is under way, else of a tenth
    /// of a second.
    void runUntilFinished() {
        for (int frame = 0; frame < 20'000 && !finished; ++frame) {
            if (http::pending() > 0) {
                http::wait(1ms);
                engine::step(1ms);
            } else {
                engine::step(100ms);
            }
        }
    }

    /// Runs frames until no transfer is under way.
    static void settle() {
        for (int frame = 0; frame < 5000 && http::pending() > 0; ++frame) {
            http::wait(1ms);
            engine::step(1ms);
        }
        engine::step(0ms);
    }

    void TearDown() override {
        engine::shutDown();
        CoreTest::TearDown();
    }

    UpdateServer server_;
    std::vector<std::string> statuses;
    std::vector<std::string> prompts;
    bool finished = false;
};

// The list comes from the folder of the build's patch level in its shortest form, with the form's content type and
// the Chinese language; a file is asked for as its entry name in the same folder.
TEST_F(UpdateStep, AsksForTheListAndItsFilesInTheFolderOfTheBuildsLevel) {
    server_.lists = {goodList()};
    start();
    runUntilFinished();
    ASSERT_TRUE(finished);
    ASSERT_EQ(server_.paths.size(), 2U);
    EXPECT_EQ(server_.paths[0], "/update/patcher/1.7/patchList.json");
    EXPECT_EQ(server_.paths[1], "/update/patcher/1.7/" + patchCodec::encodeName("TcBuilding.json"));
    EXPECT_EQ(server_.headers[0], "application/x-www-form-urlencoded|zh-CN");
}

// While the size is told, the status counts whole kilobytes received of those expected; at the end it tells that the
// update is done, and the installed level becomes the list's.
TEST_F(UpdateStep, CountsKilobytesWhileTheSizeIsKnownAndRaisesTheLevelAtTheEnd) {
    server_.lists = {goodList(1.9)};
    start();
    runUntilFinished();
    ASSERT_TRUE(finished);
    ASSERT_GE(statuses.size(), 3U);
    EXPECT_EQ(statuses.front(), "正在获取第1个文件");
    EXPECT_EQ(statuses[statuses.size() - 2], "2KB / 2KB");
    EXPECT_EQ(statuses.back(), "更新完成。");
    EXPECT_EQ(patchCache::loadLevel(), 1.9);
    EXPECT_EQ(loaderMod::configLoader().count("TcBuilding"), 1U);
}

TEST_F(UpdateStep, LeavesTheStatusAloneWhileTheSizeIsNotKnown) {
    server_.lists = {goodList()};
    server_.fileAnswers = {{.toldSize = false}};
    start();
    runUntilFinished();
    ASSERT_TRUE(finished);
    EXPECT_THAT(statuses, testing::ElementsAre("正在获取第1个文件", "更新完成。"));
}

// A file that did not arrive is asked for again four seconds later; the fourth attempt brings the prompt instead,
// whose OK fetches the list again and gives the file fresh attempts.
TEST_F(UpdateStep, TriesAMissingFileAgainAfterFourSecondsAndPromptsAtTheFourthAttempt) {
    server_.lists = {goodList()};
    server_.fileAnswers = {{.status = 404}};
    start();
    settle();
    ASSERT_EQ(server_.paths.size(), 2U);
    engine::step(3999ms);
    settle();
    EXPECT_EQ(server_.paths.size(), 2U);
    engine::step(1ms);
    settle();
    EXPECT_EQ(server_.paths.size(), 3U);
    engine::step(4s);
    settle();
    EXPECT_EQ(server_.paths.size(), 4U);
    EXPECT_TRUE(prompts.empty());
    engine::step(4s);
    settle();
    EXPECT_THAT(prompts, testing::ElementsAre("下载更新文件失败 请重新下载"));
    engine::step(1ms);
    settle();
    ASSERT_EQ(server_.paths.size(), 6U);  // the list again, and the file's first attempt of three afresh
    EXPECT_TRUE(server_.paths[4].ends_with("patchList.json"));
    EXPECT_EQ(server_.paths[5], server_.paths[1]);
}

// The failed lists are counted over the whole run: two failures, a list whose file never arrives, and after the
// download's prompt a third failure ends the step without patches and without a prompt.
TEST_F(UpdateStep, CountsFailedListsOverTheWholeRun) {
    server_.lists = {"", "<html>", goodList(), ""};
    server_.fileAnswers = {{.status = 404}};
    start();
    runUntilFinished();
    ASSERT_TRUE(finished);
    EXPECT_THAT(prompts, testing::ElementsAre("无法连接到服务器 请重新连接", "获取更新数据失败 请重新获取",
                                              "下载更新文件失败 请重新下载"));
    EXPECT_EQ(std::ranges::count_if(server_.paths, [](const auto& path) { return path.ends_with("patchList.json"); }),
              4);
    EXPECT_EQ(patchCache::loadLevel(), 1.7);
}

}  // namespace

class UpdateStepWithCache : public UpdateStep {
protected:
    void cacheTheFile() const {
        files::write(patchCodec::cachePath(patchCodec::encodeName("TcBuilding.json")), server_.fileBytes);
    }

    static bool isCached(std::string_view name) { return files::read(patchCodec::cachePath(name)).has_value(); }

    std::size_t fetchedFiles() const {
        return std::ranges::count_if(server_.paths, [](const auto& path) { return !path.ends_with("patchList.json"); });
    }
};

// A list older than the installed level deletes every cached file, the record and its check too, and is not taken.
TEST_F(UpdateStepWithCache, AListOlderThanTheInstalledLevelDeletesTheCache) {
    patchCache::saveLevel(1.8);
    cacheTheFile();
    server_.lists = {goodList(1.75)};
    start();
    runUntilFinished();
    ASSERT_TRUE(finished);
    EXPECT_EQ(fetchedFiles(), 0U);
    EXPECT_FALSE(isCached(patchCodec::encodeName("TcBuilding.json")));
    EXPECT_FALSE(isCached("cfg"));
    EXPECT_FALSE(isCached("ch"));
    EXPECT_TRUE(loaderMod::configLoader().empty());
}

// An installed level below the list's lowest takes nothing and deletes nothing.
TEST_F(UpdateStepWithCache, AnInstalledLevelBelowTheListsLowestTakesNothing) {
    buildSettings().UPDATERVERSION = 1.1;
    patchCache::saveLevel(1.2);
    cacheTheFile();
    server_.lists = {R"({"version": 1.9, "minVersion": 1.3, "res": [{"name": ")" +
                     patchCodec::encodeName("TcBuilding.json") + R"(", "hash": ")" +
                     patchCodec::digest(server_.fileBytes) + R"("}]})"};
    start();
    runUntilFinished();
    ASSERT_TRUE(finished);
    EXPECT_EQ(fetchedFiles(), 0U);
    EXPECT_TRUE(isCached(patchCodec::encodeName("TcBuilding.json")));
    EXPECT_EQ(patchCache::loadLevel(), 1.2);
    EXPECT_TRUE(loaderMod::configLoader().empty());
}

// A list of the installed level is taken again from the cache, as is one after a record whose check was changed.
TEST_F(UpdateStepWithCache, IntactCachedFilesAreTakenWithoutADownload) {
    for (const bool isCheckChanged : {false, true}) {
        SCOPED_TRACE(isCheckChanged);
        finished = false;
        statuses.clear();
        server_.paths.clear();
        patchCache::saveLevel(1.9);
        if (isCheckChanged) files::write(patchCodec::cachePath("ch"), "0");
        cacheTheFile();
        server_.lists = {goodList(1.9)};
        start();
        runUntilFinished();
        ASSERT_TRUE(finished);
        EXPECT_EQ(fetchedFiles(), 0U);
        EXPECT_THAT(statuses, testing::ElementsAre("更新完成。"));
        EXPECT_EQ(loaderMod::configLoader().count("TcBuilding"), 1U);
        EXPECT_EQ(patchCache::loadLevel(), 1.9);
    }
}

namespace {

// The update scene asks for the list 10 ms after it has shown.
TEST_F(UpdateStep, TheSceneStartsTheUpdateTenMillisecondsAfterItShows) {
    server_.lists = {goodList()};
    loginScenes::update.go({.listener = [] {}});
    engine::step(0ms);
    int frames = 0;
    while (http::pending() == 0 && frames < 100) {
        engine::step(1ms);
        ++frames;
    }
    EXPECT_EQ(frames, 10);
}

}  // namespace
