// Mutual help and the alliance's wars, as the members see them.
#include "standin/actions.h"
#include "standin/alliances.h"
#include "standin/lords.h"
#include "standin/timeline.h"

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

/// A lord of another alliance, the first of the strongest made-up one.
Value rival(Game& game) {
    const Value alliances = worldAlliances(game);
    for (const Value& alliance : alliances.items()) {
        if (!alliance["AllianceId"].asText().starts_with("alliance-g")) continue;
        const Value lords = alliesOf(game, alliance["AllianceId"].asText());
        if (!lords.items().empty()) return lords.at(0);
    }
    return {};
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

ACTION(11111) {
    requireMembership(game);
    Value& wars = game.hidden["AllianceWars"];
    const Value enemy = rival(game);
    setDefault(
        wars,
        Value::list(
            {{{"Type", 1},
              {"AtkRole", {{"ASN", "狂沙"}, {"Name", "莫千山"}, {"ST", game.timeIn(-120)}, {"ET", game.timeIn(180)}}},
              {"DefRole", {{"ASN", "听雨"}, {"Name", "柳如烟"}}}},
             {{"Type", 2},
              {"AtkRole", {{"ASN", "听雨"}, {"Name", "燕归南"}, {"ST", game.timeIn(-60)}, {"ET", game.timeIn(40)}}},
              {"DefRole", {{"Name", "山贼头目"}}}},
             {{"Type", 4},
              {"AtkRole", {{"ASN", "听雨"}, {"Name", "萧无忌"}, {"ST", game.timeIn(-300)}, {"ET", game.timeIn(-60)}}},
              {"DefRole", {{"ASN", enemy["ShortName"]}, {"Name", enemy["NickName"]}}}}}));
    reply["WarData"] = wars;
    game.hidden["AllianceWarNews"] = 0;
}

// The wars of the save's past, at their own times.
ACTION(11112) {
    requireMembership(game);
    const Value enemy = rival(game);
    const Seconds past = timeline::origin(game);
    reply["WarHistoryData"] = Value::list(
        {{{"SelfName", "柳如烟"}, {"EnemyName", "莫千山"}, {"IsWin", 1}, {"Time", dateText(past - 3600)}, {"Type", 1}},
         {{"SelfName", "燕归南"},
          {"EnemyName", "山贼头目"},
          {"IsWin", 1},
          {"Time", dateText(past - 90000)},
          {"Type", 2}},
         {{"SelfName", "萧无忌"},
          {"EnemyName", enemy["NickName"]},
          {"IsWin", 0},
          {"Time", dateText(past - 200000)},
          {"Type", 4}}});
}
