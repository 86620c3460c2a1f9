/*
 * Turns report records into the words, icons and results that the list and the viewers show. The
 * sentences depend on the kind of report, on which side the player was and on what was attacked;
 * combinations without wording of their own give an empty text or a general sentence. The
 * remaining functions read packed spoils, pick resource icons and decide whether a battle counts
 * as won.
 */
#include "game/mail/model/reportTexts.h"

#include "core/common/text.h"
#include "core/tables/clientContent.h"
#include "game/rules/resourceOrder.h"

namespace reportTexts {
namespace {

using enum enums::reportType;
using enum enums::reportReturnType;

constexpr int gatheredIngots = -1;

std::optional<std::int64_t> wholeNumber(const std::string& text) {
    const auto number = Value(text).toNumber();
    // Converting to an integer and back exposes a fraction: "12" passes, while "12.5" becomes 12,
    // differs and gives nothing.
    if (!number || *number != static_cast<double>(static_cast<std::int64_t>(*number))) return {};
    return static_cast<std::int64_t>(*number);
}

std::string resourceIconPath(int type) {
    return "assets/unpack/icon/resource/" + std::to_string(type) + ".png";
}

}  // namespace

std::string description(const ReportEntry& entry) {
    const ReportExtra& extra = entry.Extra;
    const bool atMine = entry.TargetType == 1;
    const std::string& name = entry.TargetName;
    switch (entry.ReportType) {
        case SPY_REPORT:
            // A mine with an empty Name in its extra is described as unoccupied; otherwise Name is
            // its holder. A TargetType other than 0 and 1 gives an empty line.
            if (atMine) return extra.Name.empty() ? "侦察野矿" : "侦察" + extra.Name + "占领的野矿";
            return entry.TargetType == 0 ? "侦察" + name + "的主城" : "";
        case BATTLE_REPORT:
            if (entry.IsAttacker == 1) {
                if (atMine) return extra.Name.empty() ? "进攻野矿" : "进攻" + extra.Name + "占领的野矿";
                return entry.TargetType == 0 ? "进攻" + name + "的主城" : "";
            }
            if (atMine) return "占领的野矿受到" + name + "的攻击";
            if (entry.TargetType != 0) return "";
            // For an attacked garrison the names change roles: TargetName is the player whose city
            // is garrisoned, and the attacker comes from the extra.
            if (extra.IsDefendBeAtk == 1) return "驻防" + name + "的部队受到" + extra.Name + "的攻击";
            return "主城受到" + name + "的攻击";
        case BE_SPY_REPORT:
            return atMine ? "占领的野矿被" + name + "侦察" : "主城被" + name + "侦察";
        case SPY_DYN_MONSTER_REPORT:
            return "侦察了" + name;
        case CURSE_REPORT:
            return entry.IsAttacker == 1 ? "成功对" + name + "释放了诅咒" : "主城受到了" + name + "的诅咒";
        case TOWER_FIGHT_REPORT:
            return entry.IsAttacker == 1 ? "攻击了" + name + "的哨塔" : "哨塔遭到了" + name + "的攻击";
        case WORLD_BOSS_CHALLENGE_REPORT:
            return entry.IsAttacker == 1 ? "攻打魔王时,对" + name + "发起挑战" : "攻打魔王时,遭到" + name + "的挑战";
        case MONSTER_REPORT:
            // Without a monster level the whole line is left empty.
            return extra.MLv ? "进攻 " + name + "LV." + std::to_string(*extra.MLv) : "";
        default:
            return "";
    }
}

std::vector<Run> battleSentence(const Sides& o) {
    using enum enums::battleType;
    const std::string& self = o.selfName;
    const std::string& target = o.targetName;
    const std::string& enemy = o.enemyName;
    if (o.isAttacker == 1) {
        switch (o.battleType) {
            case WM_RESOURCE_BATTLE:
                // When enemy and target are the same name, no separate defender is named, and the
                // mine is shown with its level: level 3 adds "Lv.3" to its name. Otherwise the
                // defender and the mine are named apart.
                if (enemy == target) return {{"我方攻打了"}, {target + "Lv." + std::to_string(o.targetLv), 8}};
                return {{"我方攻打了"}, {enemy, 8}, {"驻防的"}, {target, 6}};
            case WORLD_TOWER_ATK:
                return {{"我方攻打了"}, {target, 8}, {"的哨塔"}};
            case SELF_DEFEND_FRIEND:
                return {{"我方攻打了"}, {target, 8}, {","}, {enemy, 8}, {"驻防"}, {target}, {",抵御本次进攻"}};
            case WORLD_BOSS_CHALLENGE_REPORT:
                return {{"我方在魔王战中,对"}, {enemy, 8}, {"发起挑战"}};
            default:
                break;
        }
    } else if (o.isAttacker == 0) {
        switch (o.battleType) {
            case WM_BASE_BATTLE:
                // The attacked city is the player's own when both names match; otherwise the
                // player's troops were stationed in someone else's city.
                if (self == target) return {{"我方主城被"}, {enemy, 8}, {"攻打了"}};
                return {{"我们的驻军遭到"}, {enemy, 8}, {"攻击了"}};
            case WM_RESOURCE_BATTLE:
                return {{"我方"}, {target, 6}, {"被"}, {enemy, 8}, {"攻打了"}};
            case SELF_DEFEND_FRIEND:
                // If the viewer is the defender, his troops garrison the target's city. If not,
                // the city is the viewer's own and selfName names the garrison that defended it.
                if (o.owerId == o.defendId) return {{"驻防"}, {target, 6}, {"部队,受到"}, {enemy, 8}, {"攻击"}};
                return {{"我方主城被"}, {enemy, 6}, {"攻打,驻防部队"}, {self, 8}, {"抵御本次进攻"}};
            case WORLD_BOSS_CHALLENGE_REPORT:
                return {{"我方在魔王战中,遭遇"}, {enemy, 8}, {"的挑战"}};
            default:
                break;
        }
    }
    // Reached by battle types without a case above and by isAttacker values other than 0 and 1.
    return {{"我方攻打了"}, {target, 8}};
}

std::string returnLine(const ReturnReport& d) {
    const auto& texts = clientContent->returnReport;
    const auto found = texts.find(d.ReturnType);
    // A return type without a text in the table gives an empty reason, so the line still builds
    // from the remaining parts.
    const std::string reason = found == texts.end() ? std::string() : found->second;
    switch (d.ReturnType) {
        case STAY:
            return d.TargetName + "Lv." + std::to_string(d.TargetLv) + "(" + std::to_string(d.X) + "," +
                   std::to_string(d.Y) + ")" + reason;
        case TARGET_LEAVE:
        case WAR_PROTECT:
        case TOWER_NO_EXIST:
            return d.TargetName + reason;
        case SEND_BACK:
            // Uses its own fixed wording here, not the reason from the table.
            return d.TargetName + "卫城已建设完成";
        default:
            return reason;
    }
}

std::optional<std::string> gainIconPath(int resType) {
    // The -1 of a gathering is no resource number, so it is translated to the ingots icon before
    // the range check would reject it.
    if (resType == gatheredIngots) return resourceIconPath(resourceType::ingots);
    if (resType >= resourceType::crystal && resType <= resourceType::mithril) return resourceIconPath(resType);
    return {};
}

std::vector<Award> parseSpoils(const std::string& spoils) {
    std::vector<Award> awards;
    if (spoils.empty()) return awards;
    for (const auto& entry : common::split(spoils, ";")) {
        const auto fields = common::split(entry, ",");
        // Bad entries are skipped one by one and the rest kept: "1,20,300;5,6" gives a single
        // award of type 1, id 20 and count 300, because the second entry has two fields.
        if (fields.size() != 3) continue;
        const auto type = wholeNumber(fields[0]);
        const auto id = wholeNumber(fields[1]);
        const auto count = wholeNumber(fields[2]);
        if (!type || !id || !count) continue;
        awards.push_back({.Type = static_cast<enums::goodsType>(*type), .Id = static_cast<int>(*id), .Count = *count});
    }
    return awards;
}

Outcome battleOutcome(const BattleReport& d, const std::string& owerId) {
    // A viewer who is neither attacker nor defender counts as the defender's helper, and wins when
    // the defender does.
    const bool helpedDefender = owerId != d.DId && owerId != d.ARoleGuid && d.WinnerId == d.DId;
    return {.isWon = owerId == d.WinnerId || helpedDefender,
            .experience = owerId != d.WinnerId ? d.LoserGainJG : d.GainJG};
}

}  // namespace reportTexts
