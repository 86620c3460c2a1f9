/*
 * Builds the items of a chat list: day banners, the turning loading mark, and message rows put
 * together from a head, a name line, a time and a bubble. messageRow works out once whether the
 * message is the player's own, and each part mirrors itself to the right side from that answer.
 * The message kind then decides the colour and text, and whether a party card takes the bubble's
 * place. Taps on a head or a shared report first ask for data; the reply hides the field through
 * the callbacks in RowOptions and then opens the dialog. Listeners keep copies of what they need,
 * since they run long after the row was built.
 */
#include "game/mail/screens/chatRows.h"

#include <fmt/format.h>

#include <algorithm>
#include <optional>
#include <vector>

#include "core/runtime/runtime.h"
#include "game/common/chatContent.h"
#include "game/common/headCards.h"
#include "game/common/playerDialog.h"
#include "game/common/tagLabels.h"
#include "game/mail/model/chatSummary.h"
#include "game/mail/model/reportRequests.h"
#include "game/mail/screens/chatParty.h"
#include "game/mail/screens/reportDialog.h"
#include "platform/timer.h"
#include "ui/media/imageMod.h"
#include "ui/media/musicMod.h"
#include "ui/media/sounds.h"
#include "ui/widgets/buttons.h"
#include "ui/widgets/labels.h"
#include "ui/widgets/ninePatch.h"

namespace chatRows {
namespace {

// Horizontal distances count from the left edge of the screen, or from the right edge for the
// player's own rows: an own head stands at SCREEN_W - 62.
constexpr double headX = 62;
constexpr double bubbleEdge = 122;
constexpr double nameY = 14;
constexpr double bubbleTop = 34;
constexpr double lineUnits = 32;
constexpr double vipY = 112;

bool isOwn(const ChatMessage& message) {
    return message.Rid == runtime::data::Role.RoleGuid;
}

/// The server tag that an expedition line carries before its name, in its colour.
std::optional<std::pair<std::string, int>> serverTag(const ChatMessage& message, ChatChannel channel,
                                                     bool isConversation) {
    // A conversation never carries the tag, and a message without a ServerId goes untagged even in
    // the expedition channel.
    if (isConversation || channel != ChatChannel::expedition || message.ServerId.empty()) return {};
    if (chatMod::isFromOwnServer(message)) return std::pair<std::string, int>{"(本服)", 6};
    // A ServerId of "12" reads "(12服)" here.
    return std::pair<std::string, int>{"(" + message.ServerId + "服)", 8};
}

// The place decides where the alliance goes: a writer Li of the alliance Wu reads "Li (Wu)" in a
// conversation, "(Wu)Li" in the world channel and plain "Li" in the other channels. The system
// kind is tested first, so its fixed title wins everywhere.
std::string nameLine(const ChatMessage& message, ChatChannel channel, bool isConversation) {
    if (message.MsgType == MessageKind::system) return "系统消息";
    if (isConversation) return message.Alliance.empty() ? message.Name : message.Name + " (" + message.Alliance + ")";
    if (channel == ChatChannel::world && !message.Alliance.empty()) return "(" + message.Alliance + ")" + message.Name;
    return message.Name;
}

/// The server tag, the name and the title badge, from the bubble's edge outwards.
void addNameLine(const Group& row, const ChatMessage& message, const RowOptions& options, bool own) {
    constexpr double titleScale = 0.8;
    // The line's origin lies on the bubble's edge, so the pieces can be laid out from x = 0 in
    // either direction.
    const Group line = display::newGroup(row, {own ? SCREEN_W - bubbleEdge : bubbleEdge, nameY});
    const double facing = own ? -1 : 1;
    std::vector<Object> pieces;
    if (const auto tag = serverTag(message, options.channel, options.isConversation)) {
        pieces.push_back(uiMod::plainText({.parent = line, .str = tag->first, .size = 20, .color = tag->second}));
    }
    pieces.push_back(uiMod::strokeText({.parent = line,
                                        .str = nameLine(message, options.channel, options.isConversation),
                                        .size = 20,
                                        .color1 = 1,
                                        .color2 = 11}));
    if (message.MsgType != MessageKind::system && message.Title != 0) {
        const auto badge = headMod::newTitleBadge(line, message.Title);
        badge->setScale(titleScale);
        pieces.push_back(badge);
    }
    // Own lines read the same way round, ending at the bubble's edge.
    if (own) std::ranges::reverse(pieces);
    // The edge at which the next piece starts. A piece 60 wide moves it to 64, or to -64 on an own
    // line, the 4 being the gap between pieces.
    double x = 0;
    for (const auto& piece : pieces) {
        const auto bounds = piece->boundsInParent();
        // An own piece is set by its right edge, another's by its left. The bounds are read after
        // the badge was scaled, so it takes only the room it fills, and the vertical shift brings
        // pieces of different heights to one centre line.
        piece->translate(x - (own ? bounds.xMax : bounds.xMin), -bounds.center().y);
        x += facing * (bounds.xMax - bounds.xMin + 4);
    }
}

/// What a shared report reads as in a row. A letter tells only fights; a report of any other kind is an empty line.
std::string sharedSummary(const SharedReport& report, bool isConversation) {
    using enum enums::reportType;
    if (isConversation && report.ReportType != BATTLE_REPORT && report.ReportType != MONSTER_REPORT) return {};
    return chatMod::reportSummary(report);
}

// Gives the runs of text and, through `color`, the colour id to draw them in. A kind that matches
// no case gives no runs and leaves `color` as the caller set it, which is 10 in addBubble.
std::vector<chatMod::Segment> contentOf(const ChatMessage& message, bool isConversation, int& color) {
    switch (message.MsgType) {
        case MessageKind::system:
            color = 9;
            return chatMod::splitStrMsg(message.Content.text);
        case MessageKind::text:
            // With IsAuto at 1 a text takes the same colour as a system message.
            color = message.IsAuto == 1 ? 9 : 10;
            return chatMod::splitStrMsg(message.Content.text);
        case MessageKind::report:
            color = 7;
            return {{sharedSummary(message.Content.report, isConversation)}};
        case MessageKind::tags: {
            color = 10;
            return {{message.Content.tags.Txt}};
        }
        case MessageKind::party:
            color = 15;
            return {{chatMod::partySummary(message.Content.party)}};
    }
    return {};
}

/// The tags beneath a tag line, hung by their top-right corner 15 points under it and right-aligned with it.
void addTagLabels(const Group& content, const SharedTags& tags) {
    constexpr double columnPitch = 155;
    // If the line has no bounds, a zero box stands in for it, so the tags end at x = 0 and start
    // 15 below the origin.
    const Bounds line = content->localBounds().value_or(Bounds{});
    const auto labels = roleLabelSetDialog::createShowGroup(
        {.parent = content, .tagList = {.System = tags.System, .Custom = tags.Custom}, .setX = columnPitch});
    if (labels->numChildren() == 0) return display::remove(labels);
    const auto bounds = labels->boundsInParent();
    // Moves the tags by the difference between the wanted edge and the present one: with the line
    // ending at 200 and the tags reaching from 0 to 310, they shift by -110. They then begin left
    // of the content's origin, which addBubble makes up for.
    labels->translate(line.xMax - bounds.xMax, line.yMax + 15 - bounds.yMin);
}

void openShared(const ChatMessage& message, const RowOptions& options) {
    const SharedReport& report = message.Content.report;
    // With isShare at 1 a curse report opens without its write, delete and send buttons. The
    // dialog receives showField as its close listener, to bring back the field that the reply
    // hides.
    const reportDialog::Opening opening{.isShare = 1, .closeListener = options.showField};
    const auto hide = options.hideField;
    switch (report.ReportType) {
        case enums::reportType::BATTLE_REPORT:
            // The capture copies the report behind the reference, so the reply does not depend on
            // the message still being there. The field stays up while the answer is on its way and
            // is hidden just before the dialog is made.
            return reportRequests::askSharedBattle(report.ReportId, [=, sharer = message.Rid](const BattleReport& d) {
                hide();
                reportDialog::createBattleReport(d, sharer, report.Attack.value_or(1), opening);
            });
        case enums::reportType::MONSTER_REPORT:
            return reportRequests::askSharedMonster(report.ReportId, [=](const MonsterReport& d) {
                hide();
                reportDialog::createMonsterReport(d, opening);
            });
        case enums::reportType::CURSE_REPORT:
            return reportRequests::askSharedCurse(report.ReportId, [=](const CurseReport& d) {
                hide();
                reportDialog::createBeCurseReport(d, 0, opening);
            });
        default:
            return;
    }
}

// A system message has no writer whose card could open, and heads in the expedition channel do not
// answer either, unless the row belongs to a conversation.
void tapHead(const ChatMessage& message, const RowOptions& options) {
    if (message.MsgType == MessageKind::system) return;
    if (options.channel == ChatChannel::expedition && !options.isConversation) return;
    // hideField must hold a function, because the reply calls it without testing it.
    playerCard::request(message.Rid, [hide = options.hideField, show = options.showField](const PlayerCard& card) {
        hide();
        gameUiMod::showPlayerImformationDialog(card, show);
    });
}

}  // namespace

Group dayHeader(const Group& parent, int day, double top) {
    // The group's origin is the middle of the band: a top of 100 gives y = 120 for a height of 40.
    const Group header = display::newGroup(parent, {HALF_W, top + dayHeaderHeight / 2});
    imageMod::create(header, "other", 1, "title_bg_1")->alpha = 0.7;
    // Integer division takes the day number apart: 20240515 / 10000 is 2024, / 100 % 100 is 5,
    // padded to "05", and % 100 is 15.
    uiMod::plainText({.parent = header,
                      .str = fmt::format("{:04}-{:02}-{:02}", day / 10000, day / 100 % 100, day % 100),
                      .size = 20,
                      .color = 4});
    return header;
}

Group loadingMark(const Group& parent, Point position) {
    const Group mark = display::newGroup(parent, position);
    display::newImage(mark, "assets/unpack/sprites/common/loading.png")->setScale(0.5);
    // The mark has no end of its own: the caller keeps the returned group and removes it once the
    // page has come.
    timer::every(mark, 100ms, [mark] { mark->rotation += 50; });
    return mark;
}

namespace {

/// The writer's head, which opens the writer's card, with the VIP mark under it.
void addHead(const Group& row, const ChatMessage& message, const RowOptions& options, bool own) {
    const double head = own ? SCREEN_W - headX : headX;
    const Group headGroup = display::newGroup(row, {head, 50});
    imageMod::create(headGroup, "box", 1, "box_head_bg1")->setScale(0.75);
    if (message.MsgType == MessageKind::system) {
        imageMod::create(headGroup, "other", 1, "chat_icon_system");
    } else {
        // An Image of 0 or less falls back to head 1.
        headMod::newRoleHead({.parent = headGroup, .masterId = message.Image > 0 ? message.Image : 1, .notBg = true})
            ->setScale(0.7);
    }
    // Copies are captured because both names are references into the caller's RowOptions, which
    // may be a temporary, as in the conversation view's drawLine.
    headGroup->onTap([message, options] { tapHead(message, options); });
    if (message.MsgType != MessageKind::system && message.VipLv > 0 && message.VipIsActive == 1) {
        const auto mark = chatMod::createVipMark(row, message.VipLv, {head, vipY});
        // The width is known only once the mark exists, so it is centred afterwards: a mark 60
        // wide moves 30 to the left.
        mark->translate(-mark->boundsInParent().width() / 2, 0);
    }
}

/// A party's card, which takes the bubble's place.
void addPartyCard(const Group& bubble, const PartyNotice& party, const RowOptions& options, bool own) {
    const Group card = chatParty::partyCard({.parent = bubble,
                                             .notice = party,
                                             .hideField = options.hideField,
                                             .afterDrinking = [show = options.showField, poll = options.poll] {
                                                 // Both callbacks are optional here; a conversation,
                                                 // for one, sets no poll.
                                                 if (show) show();
                                                 if (poll) poll();
                                             }});
    // An own card starts 622 from the right edge of the screen, its 500 of width plus the 122 of
    // the bubble's edge.
    card->x = own ? SCREEN_W - bubbleEdge - chatParty::cardWidth : bubbleEdge;
}

/// The bubble of what was said (a party's card stands in it alone), on the writer's side.
void addBubble(const Group& row, const ChatMessage& message, const RowOptions& options, bool own) {
    const Group bubble = display::newGroup(row, {0, bubbleTop});
    const PartyNotice& party = message.Content.party;
    // Only a BoozeParty notice becomes a card. Any other party message goes on below and gets the
    // thanks line in an ordinary bubble.
    if (message.MsgType == MessageKind::party && party.MessageType == "BoozeParty") {
        addPartyCard(bubble, party, options, own);
        return;
    }
    int color = 10;
    const auto segments = contentOf(message, options.isConversation, color);
    const Group content = message.MsgType == MessageKind::party
                              ? chatParty::thanksLine(bubble, party)
                              : chatMod::createContentGroup(
                                    {.parent = bubble,
                                     .tSplitMsg = segments,
                                     .colorId = color,
                                     .nMaxLen = lineUnits,
                                     .skipListener = options.beforeJump ? options.beforeJump : options.hideField});
    // The tags have to hang before the content is measured, since the width and height of the box
    // must take them in.
    if (message.MsgType == MessageKind::tags) addTagLabels(content, message.Content.tags);
    constexpr double corner = 30;
    // Leaves 25 on either side of the content, so 100 of content gives a box of 150; the height
    // below adds 15 above and 15 beneath in the same way.
    const double width = std::max(content->width() + 50, 78.0);
    // A box is never lower than its two corners: an empty summary (a shared spy report) holds nothing at all.
    const double height = std::max(content->height() + 30, 2 * corner);
    const double left = own ? SCREEN_W - bubbleEdge - width : bubbleEdge;
    const auto box = uiMod::createRegularNinePatchImage({.parent = bubble,
                                                         .x = left + width / 2,
                                                         .y = height / 2,
                                                         .imgPath = "assets/unpack/box/chat_row_bg.png",
                                                         .width = width,
                                                         .height = height,
                                                         .cornerWidth = corner,
                                                         .cornerHeight = corner});
    if (own) box->xScale = -1;
    // The box could be made only after the content was measured, so it is now sent behind it.
    box->toBack();
    // Tags hang right-aligned under a short line, reaching left of it: the bubble starts where they do.
    const double hangsLeft =
        message.MsgType == MessageKind::tags ? std::min(0.0, content->localBounds().value_or(Bounds{}).xMin) : 0;
    // Tags that begin at -110 push the content to left + 135, which puts the tags themselves at
    // the usual 25 inside the box.
    content->setPosition(left + 25 - hangsLeft, 15);
    if (message.MsgType == MessageKind::report && !options.isConversation) {
        // The bubble sounds as it opens, so that a finger that only scrolls the list from it stays silent.
        gameUiMod2::btnClick({.target = box,
                              .finishListener =
                                  [message, options] {
                                      musicMod::play(sounds::commonClick);
                                      openShared(message, options);
                                  },
                              .musicType = 0});
    }
}

}  // namespace

Group messageRow(const RowOptions& options) {
    const ChatMessage& message = options.message;
    const bool own = isOwn(message);
    // Everything in the row is placed relative to this group, so a list can move a finished row by
    // changing its y alone, as the conversation view does when older messages come in above.
    const Group row = display::newGroup(options.parent, {0, options.top});
    addHead(row, message, options, own);
    addNameLine(row, message, options, own);
    // The time stands at the side away from the head. "2024-05-15 08:30:00" is cut to "08:30"; a
    // string under 16 characters is shown whole, which also keeps substr within range.
    uiMod::plainText({.parent = row,
                      .x = own ? 20.0 : SCREEN_W - 20.0,
                      .y = nameY,
                      .str = message.Time.size() >= 16 ? message.Time.substr(11, 5) : message.Time,
                      .size = 20,
                      .color = 4,
                      .anchor = own ? Anchor::left : Anchor::right});
    addBubble(row, message, options, own);
    return row;
}

}  // namespace chatRows
