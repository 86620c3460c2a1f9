#pragma once

#include "game/contest/model/contestReplies.h"
#include "platform/display.h"

namespace crossRealmRankDialog {

/// The card of one server: "本服" or "N服", its name written downwards and its points, the own server's card and the
/// other's each in a style of its own. Its frame, flag and text plate lie in `backing`, which turns grey as one while
/// the texts keep their colours.
struct ServerCard {
    Group card;
    Group backing;
};
ServerCard serverCard(const Group& parent, const ContestServer& server, bool isOwn, bool hidesScore, Point place);
/// Greys the cards' backings and the versus emblem between them.
void greyCards(const std::vector<ServerCard>& cards, const Object& versus);
/// Cuts a name into pieces of two display columns, a Chinese character counting two.
std::vector<std::string> columnPieces(std::string_view name);

}  // namespace crossRealmRankDialog

namespace crossRealmHistoryDialog {
/// The past expeditions, one card each.
Group newView();
}  // namespace crossRealmHistoryDialog
