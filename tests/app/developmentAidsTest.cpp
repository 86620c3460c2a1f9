#include "app/dev/cannedReplies.h"
#include "app/dev/downConfigUtils.h"
#include "app/dev/templateAction.h"
#include "core/common/dates.h"
#include "core/common/localFiles.h"
#include "core/log/logManager.h"
#include "platform/script.h"
#include "tests/core/coreTest.h"

namespace {

using DevelopmentAids = CoreTest;

TEST_F(DevelopmentAids, OnlyADevelopmentBuildAnswersFromTheCannedReplies) {
    hooks.cannedReply = cannedReplies::handle;
    int sent = 0;
    netModule::setTransport([&](const Value&, auto) { ++sent; });
    std::vector<int> remaining;
    for (const bool isRelease : {true, false}) {
        buildSettings().BUILDVER = isRelease;
        templateAction::request_12202(5, 1, [&](const auto& reply) { remaining.push_back(reply.RemainNum); });
    }
    EXPECT_EQ(sent, 1);
    EXPECT_THAT(remaining, testing::ElementsAre(30));
}

TEST_F(DevelopmentAids, ADownloadedTableLoadsAsItWasSentWhateverItsTextsHold) {
    const auto table = parse(R"([{"Name": "a'} os.exit() --\n\\1", "end": -1.5, "a']": [1, [2, "江"]]}])");
    EXPECT_EQ(script::run(downConfigUtils::toModule(table), "table").value, table);
}

TEST_F(DevelopmentAids, TheLogGroupsEntriesByCategoryAndDate) {
    files::write(folders::document("log.txt"), "not JSON");
    logManager::add("transition", 1);
    logManager::add("transition", 2);
    EXPECT_EQ(common::readJsonFile("log.txt")["transition"][common::secToDate(deviceClock::now())], parse("[1, 2]"));
}

}  // namespace
