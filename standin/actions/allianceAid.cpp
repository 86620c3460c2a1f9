// Mutual help and the alliance's wars, as the members see them.
#include <optional>

#include "core/enums/mail.h"
#include "standin/actions.h"
#include "standin/alliances.h"
#include "standin/lords.h"
#include "standin/timeline.h"
#include "standin/worldMap.h"

using namespace standin;

namespace {

constexpr int contributionType = 106;
constexpr int allianceExpType = 301;
constexpr int contributionPerHelp = 5;
constexpr int allianceExpPerHelp = 2;
constexpr int helpLimit = 5;

void requireMembership(Game& game) {
    require(!game.data.get("TbAllianceMember")["AllianceId"].asText().empty(), "你还没有加入联盟");
}

/// The members' open calls for help: those of the save's past, and one for each allied neighbour who asked since,
/// until it has been answered.
Value& helpRequests(Game& game) {
    Value& requests = game.hidden["AllianceHelpRequests"];
    if (!requests.isList()) requests = timeline::helpCalls(game);
    return requests;
}

/// The calls of those who are still members, named and drawn as their records are.
Value alliesRequests(Game& game) {
    Value calls = Value::list();
    const Value allies = alliesOf(game, game.data.get("TbAllianceMember")["AllianceId"].asText());
    for (const Value& request : helpRequests(game).items()) {
        const Value* ally = findRow(allies, {{"Rid", request["RoleGuid"]}});
        if (!ally) continue;
        Value call = request;
        merge(call, {{"NickName", (*ally)["NickName"]}, {"MasterId", (*ally)["MasterId"]}});
        calls.push(call);
    }
    return calls;
}

/// The lords of the strongest made-up alliance, whose manors the members set out to conquer.
Value conquestRivals(Game& game) {
    const Value alliances = worldAlliances(game);
    for (const Value& alliance : alliances.items()) {
        if (alliance["AllianceId"].asText().starts_with("alliance-g"))
            return alliesOf(game, alliance["AllianceId"].asText());
    }
    return Value::list();
}

/// Who the alliance's fights are between: its members, the alliance that raided the lord (else the first other one
/// among the neighbours'), and the lords of the strongest made-up alliance.
struct WarSides {
    Value members;
    Value foes;
    Value conquered;
};

WarSides warSides(Game& game) {
    const std::string own = ownAllianceId(game);
    std::string foe;
    if (const auto raid = timeline::latestRaid(game)) {
        const std::string raiders = findLord(game, {{"Rid", raid->rid}})["AllianceId"].asText();
        if (raiders != own) foe = raiders;
    }
    for (const Value& lord : game.hidden.get("Neighbours").items()) {
        if (!foe.empty()) break;
        if (const std::string alliance = lord["AllianceId"].asText(); alliance != own) foe = alliance;
    }
    return {.members = alliesOf(game, own), .foes = alliesOf(game, foe), .conquered = conquestRivals(game)};
}

/// The lord at this place of a list, counted round; absent for an empty list.
Value nthLord(const Value& lords, std::size_t place) {
    return lords.size() == 0 ? Value() : lords.at(place % lords.size());
}

/// A side of a war entry: the lord's name, with his alliance's short name when he has one.
Value warSide(const Value& lord) {
    Value side{{"Name", lord["NickName"]}};
    if (!lord["ShortName"].asText().empty()) side["ASN"] = lord["ShortName"];
    return side;
}

Value warEntry(int type, const Value& attacker, const Value& defender, const Value& start, const Value& end) {
    Value atk = warSide(attacker);
    merge(atk, {{"ST", start}, {"ET", end}});
    return {{"Type", type}, {"AtkRole", atk}, {"DefRole", warSide(defender)}};
}

/// The latest raid on the lord's city as its report tells it: the raider's name, whether it was beaten off, and when.
std::optional<Value> raidRecord(Game& game) {
    const auto raid = timeline::latestRaid(game);
    if (!raid) return std::nullopt;
    const Value raider = findLord(game, {{"Rid", raid->rid}});
    const Value& archive = game.hidden.get("ReportArchive");
    for (auto entry = archive.items().rbegin(); entry != archive.items().rend(); ++entry) {
        if ((*entry)["ReportType"].asInt() != static_cast<int>(enums::reportType::BATTLE_REPORT) ||
            (*entry)["IsAttacker"].asInt() != 0 || (*entry)["TargetName"] != raider["NickName"])
            continue;
        return Value{{"SelfName", game.role("NickName")},
                     {"EnemyName", raider["NickName"]},
                     {"IsWin", (*entry)["IsWinner"].asInt()},
                     {"Time", (*entry)["ReportTime"]},
                     {"Type", 1}};
    }
    return std::nullopt;
}

/// The player's own calls, from the jobs that asked for help.
Value ownRequests(Game& game) {
    Value own = Value::list();
    for (const Value& building : game.data.get("TbHomeBuilding").items()) {
        if (building["IsAskHelp"].asInt() != 1 || building["IsDoingUpgrade"].asInt() != 1) continue;
        own.push({{"HelpId", "own-" + building["Position"].asText()},
                  {"RoleGuid", game.roleId()},
                  {"NickName", game.role("NickName")},
                  {"MasterId", game.role("MasterId")},
                  {"Type", 1},
                  {"Extra", "{\"Level\": " + std::to_string(above(building["Level"].asInt())) +
                                ", \"BuildingType\": " + building["BuildingType"].asText() + "}"},
                  {"Count", 0},
                  {"Limit", helpLimit}});
    }
    return own;
}

/// The calls that the badge counts: the allies' open ones.
int openCalls(Game& game) {
    return static_cast<int>(alliesRequests(game).size());
}

}  // namespace

ON_LOAD {
    if (!game.data.get("TbAllianceMember")["AllianceId"].asText().empty())
        setDefault(game.data["CanHelpNum"], openCalls(game));
}

// The allied neighbours, each upgrading the main hall, ask for help a while after the login.
JOB("alliesAskForHelp") {
    const std::string own = game.data.get("TbAllianceMember")["AllianceId"].asText();
    if (own.empty()) return;
    Value& calls = helpRequests(game);
    const Value neighbours = game.hidden.get("Neighbours");
    for (const Value& lord : neighbours.items()) {
        if (lord["AllianceId"].asText() != own) continue;
        const std::string helpId = "ask-" + lord["Rid"].asText();
        if (findRow(calls, {{"HelpId", helpId}})) continue;
        calls.push(
            {{"HelpId", helpId},
             {"RoleGuid", lord["Rid"]},
             {"Type", 1},
             {"Extra", "{\"Level\": " + std::to_string(above(lord["HomeLevel"].asInt())) + ", \"BuildingType\": 1}"},
             {"Count", 0},
             {"Limit", helpLimit},
             {"Time", game.timeIn()}});
    }
    game.data["CanHelpNum"] = openCalls(game);
}

ACTION(11101) {
    requireMembership(game);
    Value all = alliesRequests(game);
    const Value own = ownRequests(game);
    for (const Value& request : own.items()) all.push(request);
    reply["AllianceHelpData"] = all;
}

ACTION(11103) {
    requireMembership(game);
    Value calls = alliesRequests(game);
    const Value asked = requireRow(calls, pick(request, {"HelpId"}), "该请求已结束");
    removeRows(helpRequests(game), pick(request, {"HelpId"}));
    Value& waiting = game.data["CanHelpNum"];
    if (waiting.asInt() > 0) add(waiting, -1);
    reply["MasterId"] = asked["MasterId"];
    reply["DonateAdd"] = grant(game, contributionType, 0, contributionPerHelp)["Count"];
    reply["AllianceExpAdd"] = grant(game, allianceExpType, 0, allianceExpPerHelp)["Count"];
    reply["AllianceLv"] = game.data["TbAlliance"]["Level"];
}

// Helping all: each ally's face for each help given, the askers of the listed calls first.
ACTION(11104) {
    requireMembership(game);
    const int waiting = game.data.get("CanHelpNum").asInt();
    Value faces = Value::list();
    const Value calls = alliesRequests(game);
    for (const Value& call : calls.items()) faces.push(call["MasterId"]);
    const Value allies = alliesOf(game, game.data.get("TbAllianceMember")["AllianceId"].asText());
    if (faces.size() == 0) {
        for (const Value& lord : allies.items()) faces.push(lord["MasterId"]);
    }
    require(waiting > 0 && faces.size() > 0, "没有需要帮助的盟友");
    game.data["CanHelpNum"] = 0;
    for (int i = 0; i < waiting; ++i) reply["MasterId"].push(faces.at(static_cast<std::size_t>(i) % faces.size()));
    reply["DonateAdd"] = grant(game, contributionType, 0, waiting * contributionPerHelp)["Count"];
    reply["AllianceExpAdd"] = grant(game, allianceExpType, 0, waiting * allianceExpPerHelp)["Count"];
    reply["AllianceLv"] = game.data["TbAlliance"]["Level"];
    helpRequests(game) = Value::list();
}

// The marches under way between the members and other lords; the first ask sets them off.
ACTION(11111) {
    requireMembership(game);
    Value& wars = game.hidden["AllianceWars"];
    if (!wars.isList()) {
        const WarSides sides = warSides(game);
        wars = Value::list(
            {warEntry(1, nthLord(sides.foes, 1), nthLord(sides.members, 1), game.timeIn(-120), game.timeIn(180)),
             warEntry(2, nthLord(sides.members, 2), nthLord(sides.foes, 2), game.timeIn(-60), game.timeIn(40)),
             warEntry(4, nthLord(sides.members, 3), nthLord(sides.conquered, 0), game.timeIn(-300), game.timeIn(-60))});
    }
    reply["WarData"] = wars;
    game.hidden["AllianceWarNews"] = 0;
}

// The fights of the save's past, at their own times and between other lords than the marches under way: the latest
// raid on the lord's city as its report tells it, an attack of a member, and a conquest that failed.
ACTION(11112) {
    requireMembership(game);
    const WarSides sides = warSides(game);
    const Seconds past = timeline::origin(game);
    const auto record = [](const Value& own, const Value& enemy, int won, Seconds at, int type) {
        return Value{{"SelfName", own["NickName"]},
                     {"EnemyName", enemy["NickName"]},
                     {"IsWin", won},
                     {"Time", dateText(at)},
                     {"Type", type}};
    };
    Value history = Value::list();
    if (const auto raid = raidRecord(game)) {
        history.push(*raid);
    } else {
        history.push(record(nthLord(sides.members, 0), nthLord(sides.foes, 0), 1, past - 3600, 1));
    }
    history.push(record(nthLord(sides.members, 0), nthLord(sides.foes, 3), 1, past - 90000, 2));
    history.push(record(nthLord(sides.members, 4), nthLord(sides.conquered, 1), 0, past - 200000, 4));
    reply["WarHistoryData"] = history;
}
