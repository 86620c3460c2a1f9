#pragma once

#include "game/contest/model/contestReplies.h"
#include "platform/display.h"

namespace crossRealmRankDialog {

/// The card of one server: "本服" or "N服", its name written downwards and its points.
Group serverCard(const Group& parent, const ContestServer& server, bool isOwn, bool hidesScore, Point place);
/// Cuts a name into pieces of two display columns, a Chinese character counting two.
std::vector<std::string> columnPieces(std::string_view name);

}  // namespace crossRealmRankDialog

namespace crossRealmHistoryDialog {
/// The past expeditions, one card each.
Group newView();
}  // namespace crossRealmHistoryDialog
