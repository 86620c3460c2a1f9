// The study of techniques.
#include "standin/actions.h"
#include "standin/speedUps.h"

using namespace standin;

namespace {

// The TbBuilding type whose level 10202 compares with the TechLevel in a study's UnlockCondition.
constexpr int researchHallType = 2;
constexpr int researchSpeedBuff = 38;

// A technique that was never studied has no row in TbTech and counts as level 0.
int levelOf(Game& game, const Value& techId) {
    const Value* study = findRow(game.data["TbTech"], {{"TechId", techId}});
    return study ? study->get("TechLevel").asInt() : 0;
}

/// Absent for level 0 and above the highest.
const Value& levelRow(const Value& techId, int level) {
    // Ids and levels count from 1 and the lists from 0, so technique 3 at level 1 is at(2).at(0).
    // This holds only while the table lists the techniques in the order of their ids.
    return table("TcTechLevel").at(techId.asInt() - 1).at(level - 1);
}

// Returns the stored row itself, so what the callers change in it stays. Once finishStudy clears
// IsDoingUpgrade the row no longer matches, and the same study can't be finished twice.
Value& requireStudy(Game& game, const Value& request) {
    return requireRow(game.data["TbTech"], {{"TechId", request["TechId"]}, {"IsDoingUpgrade", 1}}, "该秘籍不在研究中");
}

void finishStudy(Game& game, Value& study, Value& reply) {
    const int level = above(study["TechLevel"].asInt());
    const auto valueAt = [&](int each) { return levelRow(study["TechId"], each)["AddValue"].asNumber(); };
    const int buffType = tableRow("TcTechnology", pick(study, {"TechId"}))["BuffType"].asInt();
    // AddValue is the total at a level, so only the difference is added: going from a level worth
    // 5 to one worth 8 adds 3.
    addBuff(game, buffType, valueAt(level) - valueAt(level - 1));
    merge(study, {{"TechLevel", level}, {"IsDoingUpgrade", 0}, {"IsAskHelp", 0}});
    reply["NowLevel"] = level;
}

}  // namespace

ACTION(10202) {
    const Value& techId = request["TechId"];
    const int level = levelOf(game, techId);
    const Value& next = levelRow(techId, above(level));
    // Above the highest level the row is absent and has no UpgradeSecond, which is how the end of
    // the table shows.
    require(next.has("UpgradeSecond"), "秘籍已达到最高等级");
    require(!findRow(game.data["TbTech"], {{"IsDoingUpgrade", 1}}), "当前研究队列已满");
    const Value& condition = next["UnlockCondition"];
    require(buildingLevel(game, researchHallType) >= condition["TechLevel"].asInt(), "藏经阁等级不足");
    // A group is two parallel lists, ids and levels: {{3, 7}, {2, 5}} asks for technique 3 at
    // level 2 and technique 7 at level 5. All groups must hold.
    for (const Value& group : condition["PreTechList"].items()) {
        for (std::size_t i = 0; i < group.at(0).items().size(); ++i) {
            require(levelOf(game, group.at(0).at(i)) >= group.at(1).at(i).asInt(), "前置秘籍等级不足");
        }
    }

    chargeResources(game, next["Need"]);
    reply["UpgradeEndTime"] = game.timeIn(buff(game, researchSpeedBuff).shorten(next["UpgradeSecond"].asNumber()));
    // A first study gets its row here. TechLevel stays at the old level until finishStudy raises
    // it.
    merge(ensureRow(game.data["TbTech"], {{"TechId", techId.asInt()}}),
          {{"TechLevel", level}, {"IsDoingUpgrade", 1}, {"IsAskHelp", 0}, {"UpgradeEndTime", reply["UpgradeEndTime"]}});
}

ACTION(10204) {
    Value& study = requireStudy(game, request);
    reply["GameGold"] = chargeMinutesLeft(game, study["UpgradeEndTime"]);
    finishStudy(game, study, reply);
}

ACTION(10205) {
    // Asked again, after a lost reply or a finish that crossed the question.
    if (const int level = levelOf(game, request["TechId"]); level > request["Level"].asInt()) {
        // With level 4 stored and 3 in the request, the study is already done: the reply names 4
        // and no buff is added again.
        reply["NowLevel"] = level;
        return;
    }
    Value& study = requireStudy(game, request);
    require(game.secondsUntil(study["UpgradeEndTime"]) <= 0, "研究尚未完成");
    finishStudy(game, study, reply);
}

ACTION(10210) {
    Value& study = requireStudy(game, request);
    if (useSpeedItems(game, request, study["UpgradeEndTime"])) finishStudy(game, study, reply);
}
