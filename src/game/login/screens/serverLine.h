#pragma once

#include "game/account/model/routeData.h"
#include "platform/display.h"

/// How a server's state is shown. The colours are palette ids.
struct ServerStateLook {
    const char* label;
    const char* image;
    int nameColor;
    int labelColor;
};

/// An unknown state looks like a good one.
const ServerStateLook& serverStateLook(ServerState state);

/// A server's status lamp, its name and its state in words. The origin is the middle of the left edge.
class ServerLine : public display::GroupObject {
public:
    void build(const ServerRecord& server, double fontSize = 28);
    void hideState();

private:
    Object state_;
};
