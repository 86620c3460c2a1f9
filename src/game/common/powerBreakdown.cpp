/*
 * Turns the lord's figures into six titled sections of label and text, ready for display. Plain
 * numbers go through figures, while the bonuses are described by tables of label and type that
 * buffs looks up one by one. Only the battle statistics come from the card passed in; the other
 * values are asked for without naming a lord. The card must therefore be the own lord's, or the
 * sections would describe two different people.
 */
#include "game/common/powerBreakdown.h"

#include <fmt/format.h>

#include <span>

#include "game/role/model/buffMod.h"
#include "game/role/model/fightPowerMod.h"
#include "game/role/model/queueLimits.h"

namespace powerBreakdown {
namespace {

// Gives the flag a name in the tables below, where a bare `true` would say nothing.
constexpr bool withPlus = true;

// One row of a bonus section. The type is the key handed to buffMod::getBuffAddition, so label and
// type must be changed together.
struct BuffLine {
    const char* label;
    int type;
    /// Whether a fixed value is written with a plus sign, as a percentage always is.
    bool hasPlus = false;
};

// The rows appear in the order of this table, and a row whose bonus is 0 is shown as well. The two
// columns here are only a way of writing; each entry becomes a line of its own.
constexpr BuffLine battleBuffs[] = {
    {"出战队列", 21},         {"驻防部队上限", 105, withPlus},
    {"所有侍卫血量", 48},     {"所有侍卫攻击", 47},
    {"力士攻击", 1},          {"力士攻城攻击", 57},
    {"力士守城攻击", 90},     {"力士血量", 5},
    {"力士攻城血量", 86},     {"力士守城血量", 53},
    {"剑客攻击", 3},          {"剑客攻城攻击", 59},
    {"剑客守城攻击", 92},     {"剑客血量", 7},
    {"剑客攻城血量", 88},     {"剑客守城血量", 55},
    {"毒师攻击", 4},          {"毒师攻城攻击", 60},
    {"毒师守城攻击", 93},     {"毒师血量", 8},
    {"毒师攻城血量", 89},     {"毒师守城血量", 56},
    {"刺客攻击", 2},          {"刺客攻城攻击", 58},
    {"刺客守城攻击", 91},     {"刺客血量", 6},
    {"刺客攻城血量", 87},     {"刺客守城血量", 54},
    {"侍卫命中", 9},          {"侍卫攻城命中", 94},
    {"侍卫守城命中", 98},     {"力士命中", 63},
    {"剑客命中", 65},         {"毒师命中", 66},
    {"刺客命中", 64},         {"侍卫闪避", 10},
    {"侍卫攻城闪避", 97},     {"侍卫守城闪避", 101},
    {"力士闪避", 75},         {"剑客闪避", 77},
    {"毒师闪避", 78},         {"刺客闪避", 76},
    {"侍卫暴击", 11},         {"侍卫攻城暴击", 95},
    {"侍卫守城暴击", 99},     {"力士暴击", 67},
    {"剑客暴击", 69},         {"毒师暴击", 70},
    {"刺客暴击", 68},         {"侍卫坚韧", 12},
    {"侍卫攻城坚韧", 96},     {"侍卫守城坚韧", 100},
    {"力士坚韧", 71},         {"剑客坚韧", 73},
    {"毒师坚韧", 74},         {"刺客坚韧", 72},
    {"攻城先手", 62},         {"除魔先手", 61},
    {"侍卫招募速度", 34},     {"行军速度", 17},
    {"攻城行军速度", 80},     {"减少敌军攻城速度", 52},
    {"打魔教徒行军速度", 18}, {"驻防行军速度", 106},
    {"侍卫秘境伤害", 103},    {"打魔教徒经验", 16},
    {"霸道经验", 49},         {"武道经验", 40},
    {"诅咒概率及效果", 108},
};

constexpr BuffLine resourceBuffs[] = {
    {"仓库保护量", 33},
    {"木材产量", 23},
    {"粮食产量", 24},
    {"铁矿产量", 25},
    {"秘银产量", 26},
    {"所有资源产量", 43},
    {"所有资源库存", 44},
    {"侍卫负重", 15},
    {"资源采集速度", 46},
    {"减少被掠夺资源", 50},
    {"增加征收资源(概率触发)", 85},
};

// The unit in a label belongs to the text alone: buffs writes the fixed value without converting
// it.
constexpr BuffLine developmentBuffs[] = {
    {"免费建筑时间(分钟)", 42},     {"联盟帮助减少时间（秒）", 104, withPlus},
    {"建筑建造速度", 32},           {"秘籍研究速度", 38, withPlus},
    {"医馆容量", 35, withPlus},     {"体力恢复速度", 39},
    {"减少治疗时间(概率触发)", 84},
};

// Keeps the order of the values as given, so the total that a caller puts first stays on top.
Section figures(std::string title, const std::vector<playerCard::Statistic>& values) {
    Section section{.title = std::move(title)};
    for (const auto& [label, value] : values) section.lines.push_back({label, std::to_string(value)});
    return section;
}

// The span takes its length from the array passed in, so a table can grow without a count being
// kept elsewhere.
Section buffs(std::string title, std::span<const BuffLine> lines) {
    Section section{.title = std::move(title)};
    for (const auto& [label, type, hasPlus] : lines) {
        const auto buff = buffMod::getBuffAddition(type);
        const bool isPercent = buff.valueType == addValueType::percent;
        // The kind of value decides the form. A percentage of 12.5 reads "+12.5%", and ten
        // significant digits hide binary rounding noise. A fixed 5 reads "+5" in a row marked
        // withPlus and "5" in the others.
        section.lines.push_back({label, isPercent ? fmt::format("+{:.10g}%", buff.percent)
                                                  : fmt::format("{}{}", hasPlus ? "+" : "", buff.fixed)});
    }
    return section;
}

}  // namespace

std::vector<Section> sections(const PlayerCard& card) {
    using namespace fightPowerMod;
    using namespace logicMod;
    // Held in a variable because the section below copies it through begin and end, which must
    // come from the same object.
    const auto statistics = playerCard::statistics(card);
    return {figures("战力组成", {{"总战力", getTotalFightPower()},
                                 {"城主战斗力", getRoleFightPower()},
                                 {"侍卫战斗力", getDiscipleFightPower()},
                                 {"建筑战斗力", getBuildingFightPower()},
                                 {"秘籍战斗力", getTechFightPower()},
                                 {"侍卫绝学战斗力", getLostSkillFightPower()},
                                 {"灵兽战斗力", getPetFightPower()}}),
            figures("统率组成", {{"总统率", getTotalLeadershipArmyNum()},
                                 {"城主等级", getBaseArmyNum()},
                                 {"演武场", getYanWuAddLeadership()},
                                 {"天道", getTianDaoAddLeadership()},
                                 {"武道", getWuDaoAddLeadership()},
                                 {"霸道", getBaDaoAddLeadership()}}),
            figures("战斗状态", {statistics.begin(), statistics.end()}),
            buffs("战斗增益", battleBuffs),
            buffs("资源增益", resourceBuffs),
            buffs("发展增益", developmentBuffs)};
}

}  // namespace powerBreakdown
