// Titles. The special ones belong to whom `Hidden.TitleHolders` says: a Rid for each title id.
#include "standin/actions.h"
#include "standin/worldMap.h"

using namespace standin;

namespace {

// The number that a common title's Condition is compared with. An id without a source here gives
// 0, so a new common title needs an entry to be won.
int progressOf(Game& game, int titleId) {
    constexpr int mainHallTitle = 2;
    static const std::map<int, const char*> fields{
        {1, "RoleLevel"}, {3, "TotalFightExp"}, {4, "WudaoLevel"}, {5, "BadaoLevel"}, {6, "TianDaoLevel"}};
    if (titleId == mainHallTitle) return homeLevel(game);
    return fields.contains(titleId) ? game.role(fields.at(titleId)).asInt() : 0;
}

// A time limit is what sets the special titles apart; they go by holder, not by progress.
bool isSpecial(const Value& title) {
    return title["TimeLimit"].asInt() != 0;
}

const Value& holderOf(Game& game, const Value& title) {
    return game.hidden.get("TitleHolders")[title["Id"].asText()];
}

// Worked out anew at each call, so a title is lost as soon as its holder changes or the progress
// falls below the condition.
bool isOwned(Game& game, const Value& title) {
    if (isSpecial(title)) return holderOf(game, title).asText() == game.roleId();
    return progressOf(game, title["Id"].asInt()) >= title["Condition"].asInt();
}

/// The titles that are owned now, and were not at the last call.
std::vector<int> takeGains(Game& game) {
    std::vector<int> gains;
    for (const Value& title : table("TcTitle").items()) {
        const bool owns = isOwned(game, title);
        // Stores the present state for each title and hands back the previous one. Losses are
        // recorded too, so a title won a second time is announced again.
        const Value owned = std::exchange(game.hidden["OwnedTitles"][title["Id"].asText()], owns);
        if (owns && !owned.asBool()) gains.push_back(title["Id"].asInt());
    }
    return gains;
}

// Sends one message for each gain; as takeGains has already updated the record, a second call
// right after sends none.
void announceGains(Game& game) {
    for (const int id : takeGains(game)) game.push(11101, {{"GetFlag", 1}, {"TitleId", id}});
}

// The result is dropped on purpose: this records what is owned at login, so that the first action
// doesn't announce old titles as new.
ON_LOGIN {
    takeGains(game);
}

// Whatever action raised a level, the gain is noticed here, so the actions themselves need not
// know about titles. Before there is a role, nothing is checked.
AFTER_EVERY_ACTION {
    if (game.data.has("TbRole")) announceGains(game);
}

JOB("winTitle") {
    // A title has one holder, so this also takes it from whoever had it.
    game.hidden["TitleHolders"][request["TitleId"].asText()] = game.roleId();
    announceGains(game);
}

ACTION(12301) {
    merge(reply, {{"CurrentTitleId", game.data["CurrentTitleId"].asInt()},
                  {"CommonTitleList", Value::list()},
                  {"SpecialTitleList", Value::list()}});
    for (const Value& title : table("TcTitle").items()) {
        if (isSpecial(title)) {
            const Value holder = lordOf(game, Value(holderOf(game, title)));
            // State tells whether the player holds the title, while the names are those of the
            // holder, whoever that is.
            reply["SpecialTitleList"].push({{"TitleId", title["Id"]},
                                            {"State", isOwned(game, title) ? 1 : 0},
                                            {"NickName", holder["NickName"]},
                                            {"AllanceName", holder["AllianceName"]}});
        } else {
            // Num isn't capped and can be higher than All once the title is won.
            const Value progress{{"Num", progressOf(game, title["Id"].asInt())}, {"All", title["Condition"]}};
            reply["CommonTitleList"].push({{"TitleId", title["Id"]}, {"Schedule", progress}});
        }
    }
}

ACTION(12302) {
    const int id = request["TitleId"].asInt();
    // Id 0 takes the title off; it is tested first, so no row is looked up for it.
    require(id == 0 || isOwned(game, tableRow("TcTitle", {{"Id", id}})), "尚未获得该称号");
    reply["CurrentTitleId"] = game.data["CurrentTitleId"] = id;
}

}  // namespace
