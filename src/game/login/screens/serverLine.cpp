#include "game/login/screens/serverLine.h"

#include <fmt/format.h>

#include "ui/widgets/labels.h"

const ServerStateLook& serverStateLook(ServerState state) {
    static constexpr ServerStateLook looks[] = {
        {"测试", "assets/unpack/other/server_status_green.png", 4, 6},
        {"良好", "assets/unpack/other/server_status_green.png", 13, 6},
        {"爆满", "assets/unpack/other/server_status_red.png", 4, 8},
        {"维护", "assets/unpack/other/server_status_grey.png", 24, 24},
    };
    const bool isKnown = state >= ServerState::test && state <= ServerState::maintenance;
    return looks[static_cast<int>(isKnown ? state : ServerState::good)];
}

void ServerLine::build(const ServerRecord& server, double fontSize) {
    constexpr double gap = 8;
    const auto& look = serverStateLook(server.state);
    const auto lamp = uiMod::anchored(display::newImage(this, look.image), Anchor::left);
    const auto name = uiMod::strokeText({.parent = this,
                                         .x = lamp->width() + gap,
                                         .str = server.name,
                                         .size = fontSize,
                                         .color1 = look.nameColor,
                                         .color2 = 12,
                                         .anchor = Anchor::left});
    state_ = uiMod::strokeText({.parent = this,
                                .x = name->x + name->width() + gap,
                                .str = fmt::format("({})", look.label),
                                .size = 28,
                                .color1 = look.labelColor,
                                .color2 = 12,
                                .anchor = Anchor::left});
}

void ServerLine::hideState() {
    state_->removeSelf();
}

void ServerLine::fitWithin(double room) {
    if (width() > room) setScale(room / width());
}
