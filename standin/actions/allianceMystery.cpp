// The alliance's mystery realm: chapters that open one after another, chests and the record of attacks.
#include "standin/actions.h"

using namespace standin;

namespace {

// One more than the ten rows by which pages advance; see action 11725.
constexpr int recordsPerPage = 11;

void requireMembership(Game& game) {
    require(!game.data.get("TbAllianceMember")["AllianceId"].asText().empty(), "你还没有加入联盟");
}

/// The chapters that the alliance has opened, with who cleared them.
Value& realm(Game& game) {
    // A realm not yet stored starts with chapter 1 alone. An empty `Final` means that the guardian
    // still stands; a victory fills it with the winner's name and the time.
    Value& chapters = game.hidden["MysteryChapters"];
    setDefault(chapters, Value::list({{{"ChapterId", 1}, {"Final", Value::list()}}}));
    return chapters;
}

/// The guardians left in a chapter, by slot, as the attacks have left them.
Value guardiansOf(Game& game, int chapterId) {
    const Value& row = tableRow("TcAllnMystery", {{"Id", chapterId}});
    // Action 11722 stores the survivors under the chapter's id as text, so the key must be text
    // here too. Only type and number are passed on from each stored slot.
    const Value& worn = game.hidden.get("MysteryGuardians")[std::to_string(chapterId)];
    Value slots = Value::list();
    if (worn.isList()) {
        for (const Value& slot : worn.items()) slots.push(Value::list({slot["type"], slot["num"]}));
        return slots;
    }
    // Nobody has attacked this chapter yet, so the table gives the full strength. Types and counts
    // are two parallel lists, paired by position and cut to the shorter one.
    const auto types = decoded(row["DiscipleType"]).items();
    const auto counts = decoded(row["DiscipleNum"]).items();
    for (std::size_t i = 0; i < types.size() && i < counts.size(); ++i) slots.push(Value::list({types[i], counts[i]}));
    return slots;
}

// Works on a copy, so the guardians are added to the reply and not to the stored chapter.
Value chapterState(Game& game, const Value& chapter) {
    Value state = chapter;
    state["DiscipleData"] = guardiansOf(game, chapter["ChapterId"].asInt());
    return state;
}

/// What the members have done in the realm lately, newest first.
Value& records(Game& game) {
    Value& list = game.hidden["MysteryRecords"];
    // The sample records are made once; afterwards the stored list is returned as it is.
    if (list.isList()) return list;
    list = Value::list();
    // Each entry lies half an hour further back than the one before, from 30 minutes to 7 hours
    // ago, which gives the newest-first order that paging relies on.
    for (int i = 0; i < 14; ++i) {
        list.push({{"NickName", i % 2 == 0 ? "燕归南" : "柳如烟"},
                   {"LogTime", game.timeIn(-(i + 1) * 1800)},
                   {"HurtNum", Value::list({300, i == 3 ? 1 : 0})},
                   {"ChapterId", 1 + i % 2}});
    }
    return list;
}

}  // namespace

/// A guardian that falls opens the next chapter, and the attack is written in the record.
AFTER(11722) {
    // A reply with a non-zero `Stat` leaves chapters, damage record and attack records untouched.
    if (reply.get("Stat").asInt() != 0) return;
    const int chapterId = request["ChapterId"].asInt();
    const bool won = reply.get("winner").asBool();
    Value& chapter = ensureRow(realm(game), {{"ChapterId", chapterId}});
    if (won) {
        // Set before the next chapter's row is added, because growing the list could move the row
        // that `chapter` refers to.
        chapter["Final"] = Value::list({game.role("NickName"), game.timeIn()});
        // After the last chapter the table has no further row, so nothing more opens.
        if (!tableRow("TcAllnMystery", {{"Id", chapterId + 1}}).isAbsent()) {
            merge(ensureRow(realm(game), {{"ChapterId", chapterId + 1}}), {{"Final", Value::list()}});
        }
    }
    Value& member = game.data["TbAllianceMember"];
    // Must come before the push below: only an empty record marks the first attack, and later
    // attacks keep that first time.
    if (member["DamageRecord"].items().empty()) member["MysteryRefreshTime"] = game.timeIn();
    member["DamageRecord"].push(chapterId);
    auto& logged = records(game).editItems();
    // Inserted at the front, since the list runs from newest to oldest.
    logged.insert(logged.begin(), Value{{"NickName", game.role("NickName")},
                                        {"LogTime", game.timeIn()},
                                        {"HurtNum", Value::list({100, won ? 1 : 0})},
                                        {"ChapterId", chapterId}});
}

ACTION(11721) {
    requireMembership(game);
    Value list = Value::list();
    for (const Value& chapter : realm(game).items()) list.push(chapterState(game, chapter));
    const Value& member = game.data.get("TbAllianceMember");
    reply["MysteryList"] = list;
    reply["MysteryReward"] = member["MysteryReward"];
    reply["DamageRecord"] = member["DamageRecord"];
    reply["MysteryRefreshTime"] = member["MysteryRefreshTime"];
}

// Pays a chapter's chest once per member. The chapter must be open and its guardian beaten, and
// the member's total donations must reach the chapter's limit; they are compared and not spent.
ACTION(11723) {
    requireMembership(game);
    const Value& chapter = requireRow(realm(game), pick(request, {"ChapterId"}), "关卡尚未解锁");
    require(!chapter["Final"].items().empty(), "守护者尚未被击败");
    Value& member = game.data["TbAllianceMember"];
    require(!findRow(member["MysteryReward"], request["ChapterId"]), "奖励已领取。");
    const Value& row = tableRow("TcAllnMystery", {{"Id", request["ChapterId"]}});
    require(member["TotalDonate"].asInt() >= row["DonateLimit"].asInt(), "贡献点不足");
    // Notes the chapter as claimed, which is what the check above looks for next time.
    member["MysteryReward"].push(request["ChapterId"].asInt());
    reply["AwardsList"] = grantAll(game, row["RewardList"]);
}

ACTION(11724) {
    requireMembership(game);
    const Value& chapter = requireRow(realm(game), pick(request, {"ChapterId"}), "关卡尚未解锁");
    reply["Mystery"] = chapterState(game, chapter);
}

ACTION(11725) {
    requireMembership(game);
    const auto& items = records(game).items();
    // Pages advance by ten rows but hold up to eleven, so neighbours share one row. Of 14 records,
    // page 1 shows indexes 0 to 10 and page 2 shows 10 to 13. A page number below 1 counts as page
    // 1.
    const auto first = static_cast<std::size_t>(std::max(request["Page"].asInt() - 1, 0)) * (recordsPerPage - 1);
    Value page = Value::list();
    // A page beyond the end comes back empty and is not refused.
    for (std::size_t i = first; i < items.size() && i < first + recordsPerPage; ++i) page.push(items[i]);
    reply["MysteryRecords"] = page;
}
