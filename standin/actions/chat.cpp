// Chat. `Hidden.Chat`, `Hidden.AllianceChat` and `Hidden.ExpeditionChat` hold each channel's messages, oldest first;
// a page holds only messages beyond the cursor that it was asked with.
#include <algorithm>

#include "standin/actions.h"
#include "standin/actions/contestWar.h"
#include "standin/reports.h"
#include "standin/timeline.h"
#include "standin/worldMap.h"

using namespace standin;

namespace {

// Channel numbers as requests send them. `channelList` takes other numbers to mean the expedition.
constexpr int worldChannel = 1;
constexpr int allianceChannel = 2;
// The kinds of message, stored as `MsgType`.
constexpr int playerText = 1;
constexpr int sharedReport = 2;
constexpr int drinkingParty = 4;
constexpr int wineItem = 6;
constexpr int ingots = 103;
// Size of the pages made by `latest` and `before`; `after` is told its own limit.
constexpr std::size_t pageSize = 10;
// The expedition's one reading action is told which page is meant by these.
constexpr int latestPage = -10;

/// The expedition's channel is open while the expedition runs.
bool isExpeditionClosed(Game& game) {
    contestWar::prepare(game, contestWar::expedition);
    // Any status other than running counts as closed, before the expedition as well as after it.
    return contestWar::status(game, contestWar::expedition) != contestWar::running;
}

// Returns the stored list itself, so messages appended to it stay. Numbers other than 1 and 2 lead
// to the expedition's list, which is why the actions that write to a requested channel check the
// number first.
Value& channelList(Game& game, int channel) {
    if (channel == allianceChannel) return game.hidden["AllianceChat"];
    if (channel == worldChannel) return game.hidden["Chat"];
    return game.hidden["ExpeditionChat"];
}

// `ago` counts seconds back from now, so 0 stamps the message with the present time.
Value line(Game& game, const Value& lord, int id, const Value& content, Seconds ago, int type = playerText) {
    return timeline::chatRow(lord, id, content, game.timeIn(-ago), type);
}

// Messages newer than the cursor, oldest first, up to `most`. What is cut off is the newest end:
// with ids 1 to 30, cursor 5 and a limit of 20, the page holds 6 to 25, and asking again with 25
// gives the rest without a gap.
Value after(const Value& list, std::int64_t cursor, std::size_t most) {
    Value page = Value::list();
    for (const Value& message : list.items()) {
        if (message["Id"].asInt64() > cursor && page.size() < most) page.editItems().push_back(message);
    }
    return page;
}

// The last ten messages older than the cursor, still oldest first. With ids 1 to 30 and cursor 21
// the page holds 11 to 20. Pointers are gathered first so that only the messages on the page are
// copied.
Value before(const Value& list, std::int64_t cursor) {
    std::vector<const Value*> earlier;
    for (const Value& message : list.items()) {
        if (message["Id"].asInt64() < cursor) earlier.push_back(&message);
    }
    Value page = Value::list();
    // The comparison guards the subtraction: sizes are unsigned, so fewer than ten messages would
    // otherwise wrap round to a huge start.
    const std::size_t from = earlier.size() > pageSize ? earlier.size() - pageSize : 0;
    for (std::size_t index = from; index < earlier.size(); ++index) page.editItems().push_back(*earlier[index]);
    return page;
}

// The last ten messages of a channel, or all of them if there are fewer.
Value latest(const Value& list) {
    const auto& messages = list.items();
    Value page = Value::list();
    const std::size_t from = messages.size() > pageSize ? messages.size() - pageSize : 0;
    for (std::size_t index = from; index < messages.size(); ++index) page.editItems().push_back(messages[index]);
    return page;
}

// Appends a message from the player to a channel. It is stored as plain player text; callers with
// another kind change `MsgType` on the stored last message straight afterwards.
Value own(Game& game, int channel, const Value& content) {
    Value& list = channelList(game, channel);
    const auto& items = list.items();
    // The list runs oldest first, so the last id plus one is the highest yet. Ids must keep
    // rising, because the cursors compare them; an empty channel starts at 1.
    const std::int64_t id = items.empty() ? 1 : items.back()["Id"].asInt64() + 1;
    const Value lord{{"Rid", game.roleId()},
                     {"NickName", game.role("NickName")},
                     {"MasterId", game.role("MasterId")},
                     {"AllianceName", game.data.get("TbAlliance")["Name"]}};
    Value message = line(game, lord, static_cast<int>(id), content, 0);
    message["Channel"] = channel;
    list.editItems().push_back(message);
    return message;
}

}  // namespace

ON_LOAD {
    setDefault(game.hidden["Parties"],
               Value{{"party-1", {{"ItemId", 1}, {"Left", 10}, {"Host", "柳如烟"}, {"Drank", Value::list()}}}});
    setDefault(game.hidden["Chat"], timeline::worldChat(game));
    setDefault(game.hidden["AllianceChat"], timeline::allianceChat(game));
    setDefault(game.hidden["ExpeditionChat"], Value::list());
}

ACTION(20101) {
    const int channel = request["Channel"].asInt();
    // The expedition's channel is refused here and written through action 12612, which first
    // checks that the expedition is running.
    require(channel == worldChannel || channel == allianceChannel, "频道不存在");
    const std::string text = request["Content"].asText();
    require(!text.empty(), "输入内容不能为空");
    own(game, channel, text);
    // Read after the message is stored, so the sender gets it back together with whatever else
    // came after the cursor.
    reply["MsgList"] = after(channelList(game, channel), request["LastMsg"].asInt64(), 1000);
}

ACTION(20103) {
    const int channel = request["Channel"].asInt();
    require(channel == worldChannel || channel == allianceChannel, "频道不存在");
    own(game, channel, sharedSummary(game, request["ReportId"]));
    // The message just appended is the last one, so this marks the shared report and nothing else.
    channelList(game, channel).editItems().back()["MsgType"] = sharedReport;
}

ACTION(20104) {
    const auto& messages = game.hidden.get("Chat").items();
    // At most one message, the newest of the world channel; an empty channel gives an empty list.
    reply["MsgList"] = messages.empty() ? Value::list() : Value::list({messages.back()});
}

ACTION(20105) {
    reply["MsgList"] = latest(channelList(game, request["Channel"].asInt()));
}

ACTION(20106) {
    reply["MsgList"] = before(channelList(game, request["Channel"].asInt()), request["FirstMsg"].asInt64());
}

ACTION(20107) {
    reply["MsgList"] = after(channelList(game, request["Channel"].asInt()), request["LastMsg"].asInt64(), 1000);
}

// The expedition: `LastMsg` -10 asks for the latest page, a negative `Count` for what came before the cursor.
ACTION(12611) {
    const Value& list = channelList(game, 3);
    const std::int64_t cursor = request["LastMsg"].asInt64();
    // A missing `Count` reads as 0 and so falls to the default of 20 below.
    const int count = request["Count"].asInt(0);
    // Tested before the count, because -10 taken as an ordinary cursor lies below every id and
    // would fetch the oldest messages instead of the latest.
    if (cursor == latestPage) {
        reply["MsgList"] = latest(list);
    } else if (count < 0) {
        reply["MsgList"] = before(list, cursor);
    } else {
        reply["MsgList"] = after(list, cursor, static_cast<std::size_t>(count > 0 ? count : 20));
    }
    // A closed expedition can still be read; the reply merely says so.
    if (isExpeditionClosed(game)) reply["Closing"] = true;
}

ACTION(12612) {
    // Once closed, nothing is stored, and the sender gets the closing mark with an empty list, not
    // a refusal.
    if (isExpeditionClosed(game)) {
        reply["Closing"] = true;
        reply["MsgList"] = Value::list();
        return;
    }
    own(game, 3, request["Content"]);
    reply["MsgList"] = after(channelList(game, 3), request["LastMsg"].asInt64(), 1000);
}

// Drinking parties: `Hidden.Parties` holds each party's wine, the shares left and who drank.
ACTION(12401) {
    const int wine = request["ItemId"].asInt();
    const Value& row = tableRow("TcItemBooze", {{"ItemId", wine}});
    // Checked before the wine is taken, so a player without it opens no party and announces none.
    require(itemCount(game, wineItem, wine) > 0, "道具不足");
    chargeItem(game, wineItem, wine);
    const std::string party = game.newId("party");
    // The shares left start at the wine's number of drinkers, and `Drank` collects role ids so
    // that each player drinks once.
    game.hidden["Parties"][party] = {
        {"ItemId", wine}, {"Left", row["Drinkers"]}, {"Host", game.role("NickName")}, {"Drank", Value::list()}};
    // The announcement's content is a map and not text. It carries the party's id, which a guest
    // sends back to join.
    own(game, worldChannel,
        Value{{"MessageType", "BoozeParty"}, {"PartyId", party}, {"ItemId", wine}, {"Host", game.role("NickName")}});
    channelList(game, worldChannel).editItems().back()["MsgType"] = drinkingParty;
    reply["MsgList"] = after(channelList(game, worldChannel), request["LastMsg"].asInt64(), 1000);
}

// Takes one share of a party. Having drunk already or finding no share left is answered with
// `status` false and a reason, while an unknown party is refused outright.
ACTION(12402) {
    Value& party = game.hidden["Parties"][request["PartyId"].asText()];
    require(!party.isAbsent(), "酒宴不存在");
    const bool drank =
        std::ranges::any_of(party["Drank"].items(), [&](const Value& rid) { return rid.asText() == game.roleId(); });
    if (drank || party["Left"].asInt() <= 0) {
        reply["status"] = false;
        // Having drunk comes first, so whoever took the last share reads `Drank` and not `Ended`.
        reply["Info"] = drank ? "Drank" : "Ended";
        return;
    }
    const Value& row = tableRow("TcItemBooze", {{"ItemId", party["ItemId"]}});
    // Whole-number division: a price of 100 among 3 drinkers gives 33 each, and the remainder is
    // not paid out. The lower bound of 1 prevents a division by zero.
    const int each = row["Price"].asInt() / std::max(row["Drinkers"].asInt(), 1);
    // Recorded together with the drop in `Left`; the check above needs both to stop a second
    // share.
    party["Drank"].editItems().push_back(game.roleId());
    add(party["Left"], -1);
    reply["Awards"] = Value::list({grant(game, ingots, 0, each)});
    reply["status"] = true;
    own(game, worldChannel,
        Value{{"MessageType", "BoozeAcknowledgement"},
              {"PartyId", request["PartyId"]},
              {"ItemId", party["ItemId"]},
              {"Host", party["Host"]},
              {"TextId", 2}});
    channelList(game, worldChannel).editItems().back()["MsgType"] = drinkingParty;
}

// Tells whether the player could drink, by the same two conditions as action 12402, but takes no
// share and changes nothing. `Info` is set only when the answer is no.
ACTION(12403) {
    const Value& party = game.hidden.get("Parties")[request["PartyId"].asText()];
    require(!party.isAbsent(), "酒宴不存在");
    const bool drank =
        std::ranges::any_of(party["Drank"].items(), [&](const Value& rid) { return rid.asText() == game.roleId(); });
    reply["status"] = !drank && party["Left"].asInt() > 0;
    if (drank)
        reply["Info"] = "Drank";
    else if (party["Left"].asInt() <= 0)
        reply["Info"] = "Ended";
}
