/*
 * Turns a server's state into a lamp, colours and a word, and lays these out with the name in one
 * line. The table of looks is shared with the legend of the server list.
 */
#include "game/login/screens/serverLine.h"

#include <fmt/format.h>

#include "platform/text.h"
#include "ui/widgets/colors.h"
#include "ui/widgets/placement.h"

const ServerStateLook& serverStateLook(ServerState state) {
    // The rows are picked by the enum's number, so they must stay in its order, from test to
    // maintenance. The table is static because the function returns a reference into it.
    static constexpr ServerStateLook looks[] = {
        {"测试", "assets/unpack/other/server_status_green.png", 4, 6},
        {"良好", "assets/unpack/other/server_status_green.png", 13, 6},
        {"爆满", "assets/unpack/other/server_status_red.png", 4, 8},
        {"维护", "assets/unpack/other/server_status_grey.png", 24, 24},
    };
    const bool isKnown = state >= ServerState::test && state <= ServerState::maintenance;
    // The range check comes first, so a number outside the table, such as 9, never becomes an
    // index.
    return looks[static_cast<int>(isKnown ? state : ServerState::good)];
}

void ServerLine::build(const ServerRecord& server, double fontSize) {
    constexpr double gap = 8;
    constexpr double stateSize = 28;
    const auto& look = serverStateLook(server.state);
    const auto lamp = uiMod::anchored(display::newImage(this, look.image), Anchor::left);
    // The sizes are final: the callers have added the text size offset where it belongs.
    const auto name = display::newText({.parent = this,
                                        .text = server.name,
                                        .x = lamp->width() + gap,
                                        .size = fontSize,
                                        .color = uiMod::getNewColorParams(look.nameColor),
                                        .anchorX = 0});
    state_ = display::newText({.parent = this,
                               .text = fmt::format("({})", look.label),
                               .x = name->x + name->width() + gap,
                               .size = stateSize,
                               .color = uiMod::getNewColorParams(look.labelColor),
                               .anchorX = 0});
}

// The state is the last part of the line, so its removal moves neither the lamp nor the name.
void ServerLine::hideState() {
    state_->removeSelf();
}
