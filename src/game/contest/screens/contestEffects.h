#pragma once

#include <functional>

#include "game/contest/model/contestReplies.h"
#include "game/contest/sceneNames.h"
#include "game/mail/model/chatRecords.h"
#include "platform/display.h"

/// The moments of a contest: its end, an attack on the player's manor, points won and a fight's result.
namespace pvpUi {

/// The ceremony of a contest's end; a tap once it has finished closes it.
void showHegemonyEndEffect(const ContestReply& reply, std::function<void()> onClose = {});
/// Reddens the screen for a moment, three seconds after the last call.
void createRedScreen();
void cleanRedScreen();

struct ScoreFlight {
    Object target;
    std::optional<double> yPos;
};
/// Grows, rises and fades, then waits where it was.
void scoreFly(const ScoreFlight& flight);
inline void scoreFly(const Object& target) {
    scoreFly(ScoreFlight{.target = target});
}

/// The result of the player's own attack; a tap anywhere closes it.
void battleResult(const ContestBattle& result);

/// A chat message as the barrage flies it: one line of at most thirty units, its links not tappable.
Group barrageLine(const ChatMessage& message);

// `createFly`, which the chat ticker calls too, is declared beside the contest's doors.

}  // namespace pvpUi
