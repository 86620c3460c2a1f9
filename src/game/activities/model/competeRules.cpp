/*
 * Works out what the competition screens show from the server's records: bar fill, reached steps,
 * titles, rank texts and the lines of the point rules. Nearly all of it is computed afresh from
 * the arguments. The exceptions are the point rules, which also read the design tables, and the
 * rank awards, which live in a map shared by the whole program. A caller looks there first with
 * keptRankAwards, and stores a fetched list with keepRankAwards under the same activityKey text.
 */
#include "game/activities/model/competeRules.h"

#include <algorithm>
#include <map>
#include <set>

#include "core/common/text.h"
#include "game/activities/model/activityTables.h"
#include "game/rules/resourceTables.h"

namespace competeRules {
namespace {

/// Kept for the whole run, across logins: each event's list is asked once.
std::map<std::string, std::vector<RankAwardEntry>> rankAwards;

enum Behavior : int {
    build = 101,
    upgrade = 102,
    recruit = 201,
    gather = 406,
    bandits = 407,
    attacking = 408,
    defending = 409,
    skillPower = 601,
};

// The attribute's meaning depends on the behaviour: a tier for guards, a level for bandits, a
// resource type for gathering. A resource type that the table lacks gives an empty text, and an
// unlisted behaviour shows the bare attribute.
std::string behaviourText(int behaviorId, int attr) {
    const auto a = std::to_string(attr);
    switch (behaviorId) {
        case build:
            return "建筑建造获得1点战斗力";
        case upgrade:
            return "建筑升级获得1点战斗力";
        case recruit:
            return "招募1个" + a + "阶侍卫";
        case gather: {
            const auto resource = getSetting::TcResourceType.find(&ResourceTypeRow::Type, attr);
            return resource ? "采集1单位" + resource->Name : std::string();
        }
        case bandits:
            return "击杀1个" + a + "级土匪";
        case attacking:
            return "进攻击杀1个" + a + "阶侍卫";
        case defending:
            return "防守击杀1个" + a + "阶侍卫";
        case skillPower:
            return "获得1点秘籍战斗力";
        default:
            return a;
    }
}

}  // namespace

bool listsHegemony(const CompeteCalendarReply& calendar) {
    const Value& hegemony = calendar.LongMenActivity;
    return (hegemony.isMap() || hegemony.isList()) && hegemony.size() > 0;
}

// Thresholds are expected in rising order. With thresholds 100 and 300 and 150 points, the first
// step adds 1/2, and the second adds 50/200 of its half, 0.125, so the result is 0.625. With no
// thresholds the loop does not run and the sliver is returned.
double fillRatio(std::int64_t points, const std::vector<std::int64_t>& thresholds) {
    const double n = double(thresholds.size());
    double ratio = 0;
    // Differences are taken in doubles: the server's figures may lie far enough apart to overflow.
    double previous = 0;
    for (const auto threshold : thresholds) {
        if (points <= threshold) {
            const double span = double(threshold) - previous;
            // A step no higher than the one before is reached with it, and fills its segment at once.
            ratio += span > 0 ? (double(points) - previous) / span / n : 1 / n;
            break;
        }
        ratio += 1 / n;
        previous = double(threshold);
    }
    // Adding 1/n repeatedly can round to just above 1, and negative points can give a negative
    // share; both ends are held here.
    if (ratio > 1) return 1;
    return ratio <= 0 ? sliver : ratio;
}

std::int64_t pointsOf(const CompeteDetailReply& detail) {
    return detail.Point.value_or(detail.AlliancePoint);
}

// The two lists may differ in length. A step beyond IsAwardOpen falls back to comparing points
// with its threshold, and one beyond both lists counts as not reached.
bool isStepReached(const CompeteDetailReply& detail, std::size_t index) {
    if (index < detail.IsAwardOpen.size()) return detail.IsAwardOpen[index] != 0;
    return index < detail.PointList.size() && pointsOf(detail) >= detail.PointList[index];
}

std::string startLine(CompeteKind kind, CompeteSide side) {
    if (kind == CompeteKind::competition) return "个人赛事即将开启 : ";
    return side == CompeteSide::alliance ? "联盟目标即将开启 : " : "个人目标即将开启 : ";
}

std::string sideWord(CompeteSide side) {
    return side == CompeteSide::personal ? "个人" : "联盟";
}

std::string kindWord(CompeteKind kind) {
    return kind == CompeteKind::target ? "目标" : "赛事";
}

// Only the personal side is told apart, so a hegemony target gets "text_tile_target_alliance", as
// an alliance's does.
std::string titleFrame(CompeteKind kind, CompeteSide side) {
    return std::string("text_tile_") + (kind == CompeteKind::target ? "target" : "compete") + "_" +
           (side == CompeteSide::personal ? "person" : "alliance");
}

std::string sideLabelFrame(CompeteSide side) {
    switch (side) {
        case CompeteSide::personal:
            return "text_compete_person";
        case CompeteSide::alliance:
            return "text_compete_alliance";
        default:
            return "text_compete_hegemony";
    }
}

// {4, 10} gives "第4名-10名", while {1} and {1, 1} both give "第1名". An empty range gives an empty
// text.
std::string rankRangeText(const std::vector<int>& rankRange) {
    if (rankRange.empty()) return {};
    const auto first = "第" + std::to_string(rankRange[0]) + "名";
    if (rankRange.size() > 1 && rankRange[1] != rankRange[0]) return first + "-" + std::to_string(rankRange[1]) + "名";
    return first;
}

std::string rankedName(const CompeteRankRow& row) {
    // A present AllianceName wins over the other two fields, so a row that carries it never shows
    // the lord's Name.
    if (row.AllianceName) return *row.AllianceName;
    if (row.ShortName) return "(" + *row.ShortName + ")" + row.Name;
    return row.Name;
}

std::vector<PointRuleLine> pointRuleLines(const std::map<std::string, std::string>& behaviorCfg) {
    std::vector<PointRuleLine> lines;
    // Keys such as "201" and "0201" name one behaviour, which lists its lines once: the lines stay within the table.
    std::set<int> listed;
    // The map runs in the order of its key texts, not of their numbers: "1001" would come before
    // "201". The lines are grouped in that order.
    for (const auto& [id, attributes] : behaviorCfg) {
        const int behaviorId = Value(id).asInt();
        if (!listed.insert(behaviorId).second) continue;
        const auto pieces = common::split(attributes, ",");
        for (const auto& row : getSetting::TcActivityBehaviorPoint) {
            // Attributes are compared as text, so a piece "02" does not pick the row whose Attr is
            // 2. A behaviour without an attribute has to name "0" to get its line.
            if (row.BehaviorId != behaviorId || std::ranges::find(pieces, std::to_string(row.Attr)) == pieces.end()) {
                continue;
            }
            lines.push_back({behaviorId, behaviourText(behaviorId, row.Attr), row.UnitPoint});
        }
    }
    return lines;
}

bool needsBuildingNote(const std::vector<PointRuleLine>& lines) {
    return std::ranges::any_of(
        lines, [](const PointRuleLine& line) { return line.behaviorId == build || line.behaviorId == upgrade; });
}

// Null means that no list was kept for this id; a kept list that is empty still gives a pointer.
// The pointer leads into the map and stays valid when other ids are added, but keeping the same id
// again replaces the contents behind it.
const std::vector<RankAwardEntry>* keptRankAwards(const std::string& activityId) {
    const auto kept = rankAwards.find(activityId);
    return kept == rankAwards.end() ? nullptr : &kept->second;
}

void keepRankAwards(const std::string& activityId, std::vector<RankAwardEntry> awards) {
    rankAwards[activityId] = std::move(awards);
}

// An id may arrive as a number or a text, so both the lookup and the storing need this one text
// form.
std::string activityKey(const Value& id) {
    return id.asText();
}

}  // namespace competeRules
