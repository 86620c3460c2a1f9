// Mutual help and the alliance's wars, as the members see them.
#include "standin/actions.h"
#include "standin/alliances.h"
#include "standin/lords.h"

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

/// The members' open calls for help: one for each ally who asked, until it has been answered.
Value& helpRequests(Game& game) {
    Value& requests = game.hidden["AllianceHelpRequests"];
    if (requests.isList()) return requests;
    requests = Value::list({{{"HelpId", "help-1"},
                             {"RoleGuid", "member-1"},
                             {"Type", 1},
                             {"Extra", R"({"Level": 12, "BuildingType": 4})"},
                             {"Count", 2},
                             {"Limit", helpLimit}},
                            {{"HelpId", "help-2"},
                             {"RoleGuid", "member-3"},
                             {"Type", 2},
                             {"Extra", R"({"TechId": 3})"},
                             {"Count", 0},
                             {"Limit", helpLimit}},
                            {{"HelpId", "help-3"},
                             {"RoleGuid", "member-4"},
                             {"Type", 3},
                             {"Extra", "{}"},
                             {"Count", 4},
                             {"Limit", helpLimit}}});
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
                  {"Extra", "{\"Level\": " + std::to_string(building["Level"].asInt() + 1) +
                                ", \"BuildingType\": " + building["BuildingType"].asText() + "}"},
                  {"Count", 0},
                  {"Limit", helpLimit}});
    }
    return own;
}

}  // namespace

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

ACTION(11112) {
    requireMembership(game);
    const Value enemy = rival(game);
    reply["WarHistoryData"] = Value::list(
        {{{"SelfName", "柳如烟"}, {"EnemyName", "莫千山"}, {"IsWin", 1}, {"Time", game.timeIn(-3600)}, {"Type", 1}},
         {{"SelfName", "燕归南"}, {"EnemyName", "山贼头目"}, {"IsWin", 1}, {"Time", game.timeIn(-90000)}, {"Type", 2}},
         {{"SelfName", "萧无忌"},
          {"EnemyName", enemy["NickName"]},
          {"IsWin", 0},
          {"Time", game.timeIn(-200000)},
          {"Type", 4}}});
}
