/*
 * Sets up the alliances and the neighbours' ranks on load, and plays the allies who answer the
 * player's call for help. A call marks the running job as asked and schedules one "allyHelps" job
 * for each ally; each of these finds the running job again, brings its end nearer and pushes the
 * news to the client. The login schedules the opposite direction, the allies' own calls. The saved
 * job records are the shared state, and their IsAskHelp flag ties the two steps together.
 */
#include <algorithm>
#include <set>
#include <string>

#include "standin/actions.h"
#include "standin/lords.h"

using namespace standin;

namespace {

constexpr int allianceHallType = 9;
constexpr int helpSecondsBuff = 104;

constexpr Seconds helpInterval = 20;
constexpr Seconds untilAlliesAsk = 300;

enum HelpType { construction = 1, research = 2, cure = 3 };

const std::set<std::string, std::less<>> founders{"neighbour-2", "neighbour-4"};

std::string ownAllianceId(Game& game) {
    return game.data.get("TbAllianceMember")["AllianceId"].asText();
}

void requireMembership(Game& game) {
    require(!ownAllianceId(game).empty(), "你还没有加入联盟");
}

// Works on a copy of the list, so the erasing leaves the save alone. The test for an empty own id
// matters: without it, a player outside any alliance would count the lords without one as allies.
Value::List allies(Game& game) {
    auto members = game.hidden.get("Neighbours").items();
    const auto own = ownAllianceId(game);
    std::erase_if(members, [&](const Value& lord) { return own.empty() || lord["AllianceId"].asText() != own; });
    return members;
}

/// The record of the job, while it runs.
Value* runningJob(Game& game, const Value& help) {
    if (help["Type"].asInt() == cure) {
        Value& queue = game.data["TbDiscipleCureQueue"];
        return queue.get("EndTime").asText().empty() ? nullptr : &queue;
    }
    // Research is found by its running flag alone; the Position of the request plays no part.
    if (help["Type"].asInt() == research) return findRow(game.data["TbTech"], {{"IsDoingUpgrade", 1}});
    Value* building = findBuilding(game, help["Position"].asInt());
    return building && building->get("IsDoingUpgrade").asInt() == 1 ? building : nullptr;
}

// The base, the hall's addition at its present level and the fixed part of the buff are summed, so
// 60, 30 and 10 would make 100 seconds.
Seconds secondsPerHelp(Game& game) {
    const Value& hall = buildingLevelRow(allianceHallType, buildingLevel(game, allianceHallType));
    return env("AllianceInitHelpReduceSecond").asInt() + hall["SpecialCfg"]["ReduceSecondAdd"].asInt() +
           static_cast<Seconds>(buff(game, helpSecondsBuff).fixed);
}

}  // namespace

ON_LOAD {
    setDefault(game.hidden["Alliances"], Value::list({{{"AllianceId", "alliance-1"},
                                                       {"Name", "听雨楼"},
                                                       {"ShortName", "听雨"},
                                                       {"FlagId", 3},
                                                       {"Stage", 2},
                                                       {"Level", 4},
                                                       {"OutNotice", "小楼一夜听春雨，广邀天下同道。"}},
                                                      {{"AllianceId", "alliance-2"},
                                                       {"Name", "狂沙帮"},
                                                       {"ShortName", "狂沙"},
                                                       {"FlagId", 15},
                                                       {"Stage", 2},
                                                       {"Level", 5},
                                                       {"OutNotice", "大碗喝酒，大块吃肉，犯我狂沙者虽远必诛！"}}}));
    // The neighbours who founded these lead them, unless the save gives their ranks.
    if (!game.hidden["Neighbours"].isList()) return;
    for (Value& lord : game.hidden["Neighbours"].editItems()) {
        if (lord.has("AuthLv") || lord["AllianceId"].asText().empty()) continue;
        const bool isFounder = founders.contains(lord["Rid"].asText());
        lord["AuthLv"] = isFounder ? leaderRank : memberRank;
    }
}

ON_LOGIN {
    game.cancel("alliesAskForHelp");
    game.schedule(untilAlliesAsk, "alliesAskForHelp");
}

AFTER(10050) {
    reply["CanHelpNum"] = game.data.get("CanHelpNum");
}

ACTION(11102) {
    requireMembership(game);
    Value* job = runningJob(game, request);
    require(job != nullptr, "没有可以请求帮助的队列");
    require(job->get("IsAskHelp").asInt() == 0, "已经请求过帮助");
    (*job)["IsAskHelp"] = 1;

    Seconds wait = 0;
    for (const Value& ally : allies(game)) {
        // The helps come one after another: the first ally after 20 seconds, the third after 60.
        wait += helpInterval;
        game.schedule(wait, "allyHelps",
                      {{"Type", request["Type"]}, {"Position", request["Position"]}, {"HelperName", ally["NickName"]}});
    }
}

JOB("allyHelps") {
    // The job is looked up anew because it may have ended since the call; a late help then does
    // nothing.
    Value* job = runningJob(game, request);
    if (!job || job->get("IsAskHelp").asInt() == 0) return;
    Value& end = (*job)[request["Type"].asInt() == cure ? "EndTime" : "UpgradeEndTime"];
    // The remaining time stops at zero. At 100 seconds a help, 250 seconds left become 150, and 60
    // left make the job end now.
    end = game.timeIn(std::max<Seconds>(game.secondsUntil(end) - secondsPerHelp(game), 0));
    game.push(10303, {{"HelpType", request["Type"].asInt()},
                      {"HelperName", request["HelperName"]},
                      {"HelpItem", pick(*job, {"Position", "BuildingType", "TechId"})}});
}
