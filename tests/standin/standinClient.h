#pragma once

#include <string>

#include "tests/support/standinSession.h"

// A lord signed in to a stand-in that plays one of the saves.
class StandinClient : public StandinSession {
public:
    explicit StandinClient(const std::string& save) : StandinSession(save) { logIn(); }
};
