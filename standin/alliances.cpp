/*
 * Builds the world's ranking of alliances from those in the hidden data and a hundred invented
 * ones. The invented set is made once from a fixed seed and then shared by all callers. For each
 * request, worldAlliances joins both sets, walks the lords once to gather totals by alliance id,
 * and adds the player. Only then does it write the totals into the rows, sort them and number
 * them, since the rank depends on the finished power.
 */
#include "standin/alliances.h"

#include <algorithm>
#include <array>
#include <map>
#include <set>
#include <string>

#include "standin/lord.h"
#include "standin/lords.h"
#include "standin/rows.h"
#include "standin/seeded.h"

namespace standin {
namespace {

constexpr std::uint64_t alliancesSeed = 7'300'118;
constexpr int madeUpCount = 100;
constexpr int flags = 18;
constexpr int levelsPerStage = 3;
constexpr int topLevel = 6;

constexpr std::array colours{"青", "玄", "赤", "白", "紫", "金", "铁", "云", "风", "雪", "龙", "虎", "碧", "苍", "银"};
constexpr std::array places{"松", "竹", "梅", "剑", "刀", "枪", "月", "星", "山", "河", "海", "霞", "峰", "影", "川"};
constexpr std::array halls{"门", "派", "帮", "盟", "阁", "堂", "宗", "府", "庄", "寨"};
constexpr std::array notices{"同心协力，共闯江湖。", "广纳贤才，共图大业。", "以武会友，不问出身。",
                             "活跃者优先，三日不上线者清退。"};

Value makeAlliances() {
    // The names, levels and flags all follow from this sequence, so another seed, or one draw more
    // or less, changes the alliances that come after it.
    Seeded random(alliancesSeed);
    // The saves' own alliances keep their names.
    std::set<std::string> shortNames{"听雨", "狂沙"};
    Value alliances = Value::list();
    // Counts accepted alliances, not attempts. The 15 colours and 15 places give 225 short names,
    // enough for the 100 needed, so the redraws come to an end.
    while (std::ssize(alliances.items()) < madeUpCount) {
        const std::string shortName =
            std::string(colours[random.below(colours.size())]) + places[random.below(places.size())];
        if (!shortNames.insert(shortName).second) continue;
        // The draws add 0 to 3 and 0 to 2 to 1, which gives levels 1 to 6 with 3 and 4 the
        // likeliest. Levels 1 to 3 then fall into stage 1, and 4 to 6 into stage 2.
        const int level = std::min(topLevel, 1 + random.below(4) + random.below(3));
        alliances.push({{"AllianceId", "alliance-g" + std::to_string(alliances.size() + 1)},
                        {"Name", shortName + halls[random.below(halls.size())]},
                        {"ShortName", shortName},
                        {"FlagId", random.from(1, flags)},
                        {"Stage", (level - 1) / levelsPerStage + 1},
                        {"Level", level},
                        {"OutNotice", notices[random.below(notices.size())]}});
    }
    return alliances;
}

struct Figures {
    int members = 0;
    std::int64_t power = 0;
    std::string leader;
};

}  // namespace

const Value& madeUpAlliances() {
    static const Value alliances = makeAlliances();
    return alliances;
}

Value worldAlliances(Game& game) {
    Value all = game.hidden.get("Alliances");
    for (const Value& alliance : madeUpAlliances().items()) all.push(alliance);

    std::map<std::string, Figures, std::less<>> figures;
    const Value lords = worldLords(game);
    for (const Value& lord : lords.items()) {
        // Lords without an alliance gather under the empty id.
        Figures& counted = figures[lord["AllianceId"].asText()];
        ++counted.members;
        counted.power += lord["FightPower"].asInt64();
        if (lord["AuthLv"].asInt() == leaderRank) counted.leader = lord["NickName"].asText();
    }
    const Value& member = game.data.get("TbAllianceMember");
    const std::string ownId = member["AllianceId"].asText();
    // The player is added on top of the lords, so worldLords must not list the player as well, or
    // the own alliance would count one member twice.
    if (!ownId.empty()) {
        Figures& own = figures[ownId];
        ++own.members;
        own.power += fightPower(game);
        if (member["AuthLv"].asInt() == leaderRank) own.leader = game.role("NickName").asText();
        // The own alliance shows its present names and level.
        if (Value* record = findRow(all, {{"AllianceId", ownId}})) {
            merge(*record, pick(game.data.get("TbAlliance"), {"Name", "ShortName", "FlagId", "Stage", "Level"}));
            if (const Value& notice = game.hidden.get("AllianceHall")["OutNotice"]; notice.isText()) {
                (*record)["OutNotice"] = notice;
            }
        }
    }
    for (Value& alliance : all.editItems()) {
        // An alliance without any lord gets a fresh entry here: no members, no power and an empty
        // leader name.
        const Figures& counted = figures[alliance["AllianceId"].asText()];
        merge(alliance,
              {{"MemberCount", counted.members}, {"FightPower", counted.power}, {"LeaderName", counted.leader}});
    }
    auto& items = all.editItems();
    // The sort is stable, so alliances of equal power keep their order, the hidden data's before
    // the invented ones. They still get different ranks, because Rank is the position.
    std::ranges::stable_sort(items, std::greater{}, [](const Value& a) { return a["FightPower"].asInt64(); });
    for (std::size_t i = 0; i < items.size(); ++i) items[i]["Rank"] = static_cast<int>(i) + 1;
    return all;
}

}  // namespace standin
