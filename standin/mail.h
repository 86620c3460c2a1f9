#pragma once

#include <string>

#include "standin/game.h"

namespace standin {

/// What a system letter says, and the award triples [type, id, count] that it carries.
struct Letter {
    std::string name;
    std::string subject;
    std::string content;
    Value awards = Value::list();
};

/// Puts the letter unread at the head of the mailbox and tells the client of it.
void sendLetter(Game& game, const Letter& letter);

}  // namespace standin
