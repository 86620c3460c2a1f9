/*
 * Tests the aids of a development build through their public calls: canned replies in place of the
 * server, downloaded tables turned into script modules, and the local log. Build settings, hooks
 * and the plaintext flag are shared state, which the tests set before the calls that depend on
 * them.
 */
#include "app/dev/cannedReplies.h"
#include "app/dev/downConfigUtils.h"
#include "app/dev/templateAction.h"
#include "core/common/dates.h"
#include "core/common/localFiles.h"
#include "core/log/logManager.h"
#include "core/runtime/serverClock.h"
#include "platform/script.h"
#include "tests/core/coreTest.h"

namespace {

using DevelopmentAids = CoreTest;

TEST_F(DevelopmentAids, OnlyADevelopmentBuildAnswersFromTheCannedReplies) {
    hooks.cannedReply = cannedReplies::handle;
    int sent = 0;
    // This transport counts the requests and never answers, so a number in `remaining` can only
    // come from a canned reply.
    netModule::setTransport([&](const Value&, auto) { ++sent; });
    std::vector<int> remaining;
    for (const bool isRelease : {true, false}) {
        buildSettings().BUILDVER = isRelease;
        templateAction::request_12202(5, 1, [&](const auto& reply) { remaining.push_back(reply.RemainNum); });
    }
    // The release round is the one sent, and the development round the one answered, with 30.
    EXPECT_EQ(sent, 1);
    EXPECT_THAT(remaining, testing::ElementsAre(30));
}

TEST_F(DevelopmentAids, ABossStrikeTellsTheTimeOfItsOwnKindOnly) {
    const auto strike = [](int type) { return parse(cannedReplies::handle({{"actionId", 12505}, {"Type", type}})); };
    const auto now = common::secToDate(serverClock::now());
    const Value attack = strike(0);
    EXPECT_EQ(attack["LastAttackTime"], Value(now));
    EXPECT_FALSE(attack.has("LastSkillAttackTime") || attack.has("GameGold"));
    const Value skill = strike(1);
    EXPECT_EQ(skill["LastSkillAttackTime"], Value(now));
    EXPECT_EQ(skill["GameGold"], Value(100));
    EXPECT_FALSE(skill.has("LastAttackTime"));
    const Value other = strike(2);
    EXPECT_FALSE(other.has("LastAttackTime") || other.has("LastSkillAttackTime") || other.has("GameGold"));
    for (const Value& reply : {attack, skill, other}) {
        const int damage = reply["Damage"].asInt();
        // The damage is held to a range and to steps of 100 rather than to one value.
        EXPECT_TRUE(damage >= 100 && damage <= 10'000 && damage % 100 == 0) << damage;
        EXPECT_EQ(reply["Stat"], Value(0));
    }
}

TEST_F(DevelopmentAids, ADownloadedTableLoadsAsItWasSentWhateverItsTextsHold) {
    // Written into a script unescaped, these texts would end a string early, start a comment or
    // run a call; `end` is a reserved word in Lua and cannot stand as a bare key.
    const auto table = parse(R"([{"Name": "a'} os.exit() --\n\\1", "end": -1.5, "a']": [1, [2, "江"]]}])");
    EXPECT_EQ(script::run(downConfigUtils::toModule(table), "table").value, table);
}

// The log is plain JSON, in the simulator too, where the other local files are read enciphered.
TEST_F(DevelopmentAids, TheLogGroupsEntriesByCategoryAndDate) {
    for (const bool isSimulator : {false, true}) {
        runtime::isLocalDataPlaintext = isSimulator;
        // Each round starts from a file that does not parse, so the log must begin afresh instead
        // of failing.
        files::write(folders::document("log.txt"), "not JSON");
        logManager::add("transition", 1);
        logManager::add("transition", 2);
        // Both rounds read the file back under the same setting, so only the writing differs.
        runtime::isLocalDataPlaintext = false;
        const auto log = json::decode(common::readFile("log.txt").value_or(""));
        ASSERT_TRUE(log) << isSimulator;
        EXPECT_EQ((*log)["transition"][common::secToDate(deviceClock::now())], parse("[1, 2]")) << isSimulator;
    }
}

}  // namespace
