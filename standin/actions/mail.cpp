// The mailbox. `Hidden.Mails` holds the abstracts, newest first; a system mail keeps its detail under `Detail`, a
// conversation its messages, oldest first, under `Messages`. A save's first letters are those of its past.
#include <algorithm>

#include "core/enums/mail.h"
#include "standin/actions.h"
#include "standin/lords.h"
#include "standin/mail.h"
#include "standin/timeline.h"

using namespace standin;

namespace {

using enum enums::mailType;

// Limits both a page of abstracts and a page of messages.
constexpr std::size_t pageSize = 10;
constexpr int newMailPush = 10201;

Value& mails(Game& game) {
    return game.hidden["Mails"];
}

// Leaves out `Detail` and `Messages`, which the client asks for separately.
Value abstractOf(const Value& mail) {
    return pick(mail,
                {"Id", "Fid", "Image", "Name", "Subject", "Time", "Type", "IsRead", "IsAttachmentOpend", "IsMassMail"});
}

Value& mailWith(Game& game, const Value& id) {
    return requireRow(mails(game), {{"Id", id}}, "邮件不存在");
}

Value message(Game& game, int owner, const std::string& content) {
    return {{"Owner", owner}, {"Content", content}, {"Time", game.timeIn()}, {"MsgType", 1}};
}

// Moves one mail to the front and keeps the order of the rest: [A, B, C] with C becomes [C, A, B].
// References into the list then name other mails.
void moveToHead(Game& game, const Value& id) {
    auto& list = mails(game).editItems();
    const auto found = std::ranges::find_if(list, [&](const Value& mail) { return mail["Id"] == id; });
    if (found == list.end() || found == list.begin()) return;
    std::rotate(list.begin(), found, found + 1);
}

// Puts the mail at the front, which keeps the list newest first. `fields` override the defaults,
// among them an `IsAttachmentOpend` of 1, meaning that nothing waits to be claimed. The insertion
// invalidates references into the list, and the result is a copy, so a caller that wants to change
// the mail takes the front row.
Value newMail(Game& game, enums::mailType type, Value fields) {
    const std::string id = game.newId("mail");
    Value mail{{"Id", id},    {"Fid", id + "-f"},       {"Type", type},    {"Time", game.timeIn()},
               {"IsRead", 0}, {"IsAttachmentOpend", 1}, {"IsMassMail", 0}, {"Image", 1}};
    merge(mail, fields);
    auto& list = mails(game).editItems();
    list.insert(list.begin(), mail);
    return mail;
}

int unreadCount(Game& game) {
    return static_cast<int>(
        std::ranges::count_if(mails(game).items(), [](const Value& m) { return m["IsRead"].asInt() == 0; }));
}

// Without `lastId` the page starts at the newest mail, otherwise right after that mail. With 25
// mails and the tenth as `lastId`, it holds the 11th to the 20th. An id that is not found gives an
// empty page.
Value pageAfter(Game& game, const Value& lastId) {
    Value page = Value::list();
    bool passed = lastId.isAbsent();
    for (const Value& mail : mails(game).items()) {
        if (!passed) {
            passed = mail["Id"] == lastId;
            continue;
        }
        if (page.size() < pageSize) page.editItems().push_back(abstractOf(mail));
    }
    return page;
}

/// The last messages before `firstTime`, or the last ones of all.
Value messagesBefore(const Value& mail, const Value& firstTime) {
    std::vector<Value> earlier;
    for (const Value& line : mail.get("Messages").items()) {
        if (firstTime.isAbsent() || dateSeconds(line["Time"]) < dateSeconds(firstTime)) earlier.push_back(line);
    }
    // Keeps the latest of the earlier messages, still oldest first: of 23, those at index 13 to
    // 22. With ten or fewer it starts at 0, which also keeps the unsigned subtraction from
    // wrapping.
    const std::size_t from = earlier.size() > pageSize ? earlier.size() - pageSize : 0;
    Value page = Value::list();
    for (std::size_t index = from; index < earlier.size(); ++index) page.editItems().push_back(earlier[index]);
    return page;
}

void answerConversation(Game& game, Value& mail, Value& reply) {
    mail["IsRead"] = 1;
    reply["DetailList"] = messagesBefore(mail, Value());
    merge(reply, {{"OtherId", mail["OtherId"]}, {"OtherImage", mail["Image"]}, {"OtherName", mail["OtherName"]}});
    (void)game;
}

// Finds the alliance's conversation, or opens an empty one that is already read, so callers always
// get a row to work on unless the player has no alliance.
Value& allianceConversation(Game& game) {
    const std::string alliance = game.data.get("TbAllianceMember")["AllianceId"].asText();
    require(!alliance.empty(), "您尚未加入联盟");
    if (Value* held = findRow(mails(game), {{"Type", ALLIANCE}})) return *held;
    newMail(game, ALLIANCE, {{"Name", "联盟邮件"}, {"Subject", ""}, {"IsRead", 1}, {"Messages", Value::list()}});
    return mails(game).editItems().front();
}

void sendLine(Game& game, Value& mail, const Value& content, Value& reply) {
    mail["Messages"].editItems().push_back(message(game, 0, content.asText()));
    // The list shows a conversation by its latest line, so that line becomes the subject and its
    // time the mail's.
    merge(mail, {{"Subject", content}, {"Time", game.timeIn()}, {"IsRead", 1}});
    reply["MailAbstract"] = abstractOf(mail);
    moveToHead(game, mail["Id"]);  // after which `mail` names another row
}

}  // namespace

namespace standin {

// Turns the [type, id, count] triples into the named fields of an attachment; action 20016 turns
// them back. A letter without awards is marked as opened, so it can be deleted at once and offers
// nothing to claim.
void sendLetter(Game& game, const Letter& letter) {
    Value attachment = Value::list();
    for (const Value& award : letter.awards.items())
        attachment.push({{"Type", award.at(0)}, {"Id", award.at(1)}, {"Count", award.at(2)}});
    Value mail =
        newMail(game, SYSTEM,
                {{"Name", letter.name},
                 {"Subject", letter.subject},
                 {"IsAttachmentOpend", attachment.size() == 0 ? 1 : 0},
                 {"Detail", {{"Name", letter.name}, {"Content", letter.content}, {"Attachment", attachment}}}});
    Value push = abstractOf(mail);
    // Counted after the insertion, so the new letter is included.
    push["Unread"] = unreadCount(game);
    game.push(newMailPush, push);
}

}  // namespace standin

ON_LOAD {
    if (game.hidden.has("Mails")) return;
    game.hidden["Mails"] = timeline::letters(game);
}

// To a player by name.
ACTION(20010) {
    const std::string name = request["Name"].asText();
    const Value* lord = findRow(game.hidden.get("Neighbours"), {{"NickName", name}});
    require(lord != nullptr, "该城主不存在");
    // One conversation for each name: later letters to the same lord continue it.
    Value* held = findRow(mails(game), {{"Type", PLAYER}, {"OtherName", name}});
    if (!held) {
        newMail(game, PLAYER,
                {{"Name", name},
                 {"Image", (*lord)["MasterId"]},
                 {"OtherId", (*lord)["Rid"]},
                 {"OtherName", name},
                 {"Messages", Value::list()}});
        // The row is fetched from the list because `newMail` returns a copy.
        held = &mails(game).editItems().front();
    }
    sendLine(game, *held, request["Content"], reply);
}

ACTION(20011) {
    Value& mail = allianceConversation(game);
    sendLine(game, mail, request["Content"], reply);
    // Set in the reply alone; the stored mail keeps its own flag.
    reply["MailAbstract"]["IsMassMail"] = 1;
}

// The head-up display counts the unread mail from the login, before the mailbox is ever opened.
ON_LOGIN {
    setDefault(reply["UnreadMailNum"], unreadCount(game));
}

ACTION(20012) {
    reply["MailAbstractList"] = pageAfter(game, Value());
    reply["TotalNum"] = mails(game).size();
    reply["UnreadNum"] = unreadCount(game);
}

ACTION(20013) {
    answerConversation(game, mailWith(game, request["AbstractId"]), reply);
}

// The other side is the whole membership, which speaks through its leader: his face and card stand for it, and the
// player's own when he leads.
ACTION(20014) {
    Value& mail = allianceConversation(game);
    answerConversation(game, mail, reply);
    const Value& membership = game.data.get("TbAllianceMember");
    const Value leader = membership["AuthLv"].asInt() == leaderRank
                             ? Value{{"Rid", game.roleId()}, {"MasterId", game.role("MasterId")}}
                             : findLord(game, {{"AllianceId", membership["AllianceId"]}, {"AuthLv", leaderRank}});
    // Replaces the fields that `answerConversation` took from the mail, so it has to come second.
    // The image falls back to 1 when the leader's card is absent.
    merge(reply,
          {{"OtherId", leader["Rid"]}, {"OtherImage", leader["MasterId"].asInt(1)}, {"OtherName", "联盟全体成员"}});
}

ACTION(20015) {
    Value& mail = mailWith(game, request["AbstractId"]);
    // Conversations keep messages and have no `Detail` to answer with.
    require(mail["Type"].asInt() == static_cast<int>(SYSTEM), "邮件不存在");
    mail["IsRead"] = 1;
    merge(reply, mail["Detail"]);
    reply["IsAttachmentOpend"] = mail["IsAttachmentOpend"];
}

ACTION(20016) {
    // Claims name the mail by its `Fid`, not by the `Id` used elsewhere.
    Value& mail = requireRow(mails(game), {{"Fid", request["MailId"]}}, "邮件不存在");
    require(mail["IsAttachmentOpend"].asInt() == 0, "奖励已领取");
    Value triples = Value::list();
    for (const Value& award : mail["Detail"]["Attachment"].items()) {
        triples.editItems().push_back(Value::list({award["Type"], award["Id"], award["Count"]}));
    }
    reply["AwardList"] = grantAll(game, triples);
    // Marked after the grant, so a grant that throws leaves the attachment to be claimed; the
    // check above refuses a second claim.
    mail["IsAttachmentOpend"] = 1;
}

ACTION(20017) {}

// By ids joined with ",", or with `IsAll` every mail whose attachment is not waiting.
ACTION(20018) {
    if (request["IsAll"].asInt() == 1) {
        std::erase_if(mails(game).editItems(),
                      [](const Value& mail) { return mail["IsAttachmentOpend"].asInt() != 0; });
        return;
    }
    const std::string ids = request["AbstractIds"].asText();
    require(!ids.empty(), "请选择要删除的邮件");
    std::size_t start = 0;
    while (start <= ids.size()) {
        // Without a further comma `find` gives `npos`, and `min` cuts it to the end. For "a,b" the
        // ids run from 0 to 1 and from 2 to 3; `start` then becomes 4 and the loop ends.
        const std::size_t end = std::min(ids.find(',', start), ids.size());
        const Value id = ids.substr(start, end - start);
        const Value& mail = mailWith(game, id);
        require(mail["IsAttachmentOpend"].asInt() != 0, "奖励未领取，无法删除");
        removeRows(mails(game), {{"Id", id}});
        start = end + 1;
    }
}

ACTION(20019) {
    // Called for its refusal: an unknown id would otherwise look like the end of the list.
    mailWith(game, request["Id"]);
    reply["MailAbstractList"] = pageAfter(game, request["Id"]);
}

// `FirstTime` is the time of the earliest message held by the client; only messages strictly
// before it are returned.
ACTION(20020) {
    reply["DetailList"] = messagesBefore(mailWith(game, request["AbstractId"]), request["FirstTime"]);
}

ACTION(20021) {
    reply["DetailList"] = messagesBefore(allianceConversation(game), request["FirstTime"]);
}
