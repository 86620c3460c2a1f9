// The lord's own growth: level awards, talents, the daily training, portrait, tags, titles and gift codes.
#include <algorithm>

#include "base/json.h"
#include "core/enums/city.h"
#include "core/enums/goods.h"
#include "standin/actions.h"

using namespace standin;
using enum enums::goodsType;

namespace {

// A talent's BuffType up to this number is a plain buff. Above it, the rest is the TalentId of a
// personal skill, so 1003 stands for skill 3.
constexpr int specialBuffBase = 1000;
constexpr auto personalSkill = enums::activeSkillType::PERSONAL_SKILL;

Value triple(enums::goodsType type, int id, int count) {
    return Value::list({type, id, count});
}

// Only goods for the bag: the client credits each level as it celebrates it, after the common fields have come.
Value levelAwards(int level) {
    constexpr int heavenBook = 50;
    // The divisions drop the remainder: level 4 brings one of each, level 10 three speed items,
    // two of the first value item and one of the second.
    return Value::list({triple(SPEED_ITEM, 1, 1 + level / 5), triple(VALUE_ITEM, 1, 1 + level / 10),
                        triple(VALUE_ITEM, heavenBook, 1)});
}

/// The lord's last level: none above it has a row, so none above it has awards.
int lastLevel() {
    // An empty table leaves 0, and then 10070 pays nothing.
    int last = 0;
    for (const Value& row : table("TcRoleUpgrade").items()) last = std::max(last, row["Level"].asInt());
    return last;
}

// Pays each level from the one after the last paid up to the level reached, within the levels that exist, so that a
// level at the top of an int costs no more than the table is long.
ACTION(10070) {
    // The level in the request can only lower the result: the stored level and the end of the
    // table cap it.
    const int reached = std::min({request["RoleLevel"].asInt(), game.role("RoleLevel").asInt(), lastLevel()});
    reply["AwardDict"] = Value::map();
    // The mark moves up with each level paid, so a repeated request finds nothing left and gets an
    // empty map. With 3 paid and 5 reached, the keys are "4" and "5".
    for (int level = game.role("UpgradeAwardLevel").asInt(); level < reached;) {
        ++level;
        reply["AwardDict"][std::to_string(level)] = grantAll(game, levelAwards(level));
        game.role("UpgradeAwardLevel") = level;
    }
}

// A talent without a row in TbRoleSkill has not been learned and counts as level 0.
int talentLevel(Game& game, const Value& skillId) {
    const Value* learned = findRow(game.data["TbRoleSkill"], {{"SkillId", skillId}});
    return learned ? learned->get("Level").asInt() : 0;
}

// Needs both enough points spent on talents of the same MainType and one satisfied group of
// earlier talents.
bool isUnlocked(Game& game, const Value& talent) {
    int spent = 0;
    for (const Value& other : table("TcRoleSkill").items())
        if (other["MainType"] == talent["MainType"]) spent += talentLevel(game, other["SkillId"]);

    // Ids and levels lie in two parallel lists. Each talent of the group must have its level, but
    // one such group is enough.
    const auto isMet = [&game](const Value& group) {
        for (std::size_t index = 0; index < group.at(0).size(); ++index)
            if (talentLevel(game, group.at(0).at(index)) < group.at(1).at(index).asInt()) return false;
        return true;
    };
    const Value& condition = talent["UnlockCondition"];
    // A missing PreSkillList asks for nothing, whereas an empty one would fail, since any_of finds
    // no match in an empty list.
    return spent >= condition["SumPoint"].asInt() &&
           (!condition.has("PreSkillList") || std::ranges::any_of(condition["PreSkillList"].items(), isMet));
}

/// Gives what that many levels of the talent bring, or with a negative number takes it back.
void applyTalent(Game& game, const Value& talent, int levels, Value& reply) {
    const int buffType = talent["BuffType"].asInt();
    // AddValue is the gain of a single level here, unlike the totals in the table of techniques. A
    // talent of level 3 is taken back with -3 times its AddValue.
    if (buffType <= specialBuffBase) return addBuff(game, buffType, talent["AddValue"].asNumber() * levels);

    const Value skill{{"TalentType", personalSkill}, {"TalentId", buffType - specialBuffBase}};
    // Taking back ends with this removal; learning goes on to put in a new row, so there are never
    // two for one skill.
    removeRows(game.data["TbSkill"], skill);
    if (levels > 0) ensureRow(game.data["TbSkill"], skill)["Available"] = 1;
    // Sends the whole list with Rewrite set. During a reset each such talent overwrites the one
    // before, so the last leaves the final list in the reply.
    reply["NewSkill"] = {{"SkillList", game.data["TbSkill"]}, {"Rewrite", 1}};
}

ACTION(10020) {
    const Value& talent = tableRow("TcRoleSkill", pick(request, {"SkillId"}));
    const int level = talentLevel(game, talent["SkillId"]) + 1;
    // The limit belongs to the lord's level and covers all points spent so far, not the points
    // gained at that level.
    const int points = tableRow("TcRoleUpgrade", {{"Level", game.role("RoleLevel")}})["SkillPointLimit"].asInt();
    require(level <= talent["MaxLevel"].asInt(), "该天赋已达到最高等级");
    require(game.role("UseSkillPoint").asInt() < points, "天赋点数不足");
    require(isUnlocked(game, talent), "该天赋尚未解锁");

    ensureRow(game.data["TbRoleSkill"], pick(talent, {"SkillId"}))["Level"] = level;
    add(game.role("UseSkillPoint"), 1);
    applyTalent(game, talent, 1, reply);
    merge(reply, {{"SkillLv", level}, {"UsePointNum", game.role("UseSkillPoint")}});
}

ACTION(10021) {
    require(game.role("UseSkillPoint").asInt() > 0, "无天赋可重置");
    // The price comes before anything is taken back, so a refusal here leaves the talents as they
    // were.
    reply["RemainGameGold"] = chargeIngots(game, env("ResetRoleSkill").asInt());
    // Empties the stored list and keeps the old rows, whose levels tell how much the loop has to
    // take back.
    const Value talents = std::exchange(game.data["TbRoleSkill"], Value::list());
    for (const Value& learned : talents.items())
        applyTalent(game, tableRow("TcRoleSkill", pick(learned, {"SkillId"})), -learned["Level"].asInt(), reply);
    reply["UsePointNum"] = game.role("UseSkillPoint") = 0;
}

ACTION(10022) {
    require(game.role("TianDaoLevel").asInt() < game.role("RoleLevel").asInt(), "天道等级已达上限");
    require(game.role("TodayAddTianDaoTimes").asInt() < env("GoldAddTianDaoTimes").asInt(), "今日已经修炼过了");
    // The remainder lies between 0 and 60, so the gain lies between 60 and 120. A new number of 5
    // gives 185 % 61 = 2 and a gain of 62.
    const int exp = 60 + game.newNumber() * 37 % 61;
    reply["RemainGameGold"] = chargeIngots(game, env("AddTianDaoNeedGold").asInt());
    grant(game, static_cast<int>(TIANDAO_EXP), 0, exp);
    add(game.role("TodayAddTianDaoTimes"), 1);
    merge(reply, {{"AddType", TIANDAO_EXP}, {"AddNum", exp}, {"TodayAddTimes", game.role("TodayAddTianDaoTimes")}});
}

ACTION(10016) {
    const int head = request["MasterId"].asInt();
    const Value& range = dataModule("config.controlSetting")["headIdRange"];
    // Both ends of the range are included. Outside it, only the head equal to the lord's RegionId
    // is allowed.
    const bool isFree = head >= range["beginId"].asInt() && head <= range["endId"].asInt();
    require(isFree || head == game.role("RegionId").asInt(), "无法使用该头像");
    game.role("MasterId") = head;
}

ACTION(10092) {
    const Value tags = decoded(request["TagList"]);
    // The list comes as encoded text, and isMap is tested before its entries are read.
    require(tags.isMap() && tags["System"].size() <= 3, "标签有误");
    // The size is unsigned and the slot count signed, hence the comparison from the library. A
    // lord without a stored count has 3 slots, as in 10093.
    require(std::cmp_less_equal(tags["Custom"].size(), game.role("CustomTagNum").asInt(3)), "标签槽不足");
    game.role("TagList") = json::encode(tags);
}

ACTION(10093) {
    const int slots = game.role("CustomTagNum").asInt(3);
    require(slots < env("UnlockCustomTagNum").asInt(), "标签槽已全部解锁");
    reply["GameGold"] = chargeIngots(game, env("UnlockCustomTagCost").asInt());
    // The first unlocking stores 4, because an absent count was read as 3.
    game.role("CustomTagNum") = slots + 1;
}

ACTION(19902) {
    require(request["exCode"].asText() == "JIANGHU", "兑换码无效");
    require(!game.hidden["HasRedeemedCode"].asBool(), "该兑换码已被使用");
    // One mark for the whole game state: after the first success the code is refused.
    game.hidden["HasRedeemedCode"] = true;
    reply["AwardList"] =
        grantAll(game, Value::list({triple(GAME_GOLD, 0, 100), triple(SPEED_ITEM, 1, 5), triple(VALUE_ITEM, 49, 1)}));
}

}  // namespace
