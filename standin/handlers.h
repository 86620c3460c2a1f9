#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "standin/game.h"

namespace standin {

enum class Trigger { action, accountAction, endpoint, job, grant, load, login, newDay, afterAction };

using Handler = void (*)(Game& game, const Value& request, Value& reply);

struct Registration {
    Registration(Trigger trigger, const Value& key, Handler handler, bool isExtension = false);
};

/// Runs the handler of the key, then its extensions. False when the key has no handler.
bool handle(Trigger trigger, std::string_view key, Game& game, const Value& request, Value& reply);
/// Runs the extensions of a trigger that has no keys.
void notify(Trigger trigger, Game& game, const Value& request, Value& reply);

/// Brings the game up to the present: the change of day, stamina, and the jobs that are due, oldest first.
/// True when a day began or a job ran.
bool catchUp(Game& game);

}  // namespace standin

#define STANDIN_JOIN(a, b) a##b
#define STANDIN_HANDLER_AT(line, trigger, key, isExtension)                                                        \
    static void STANDIN_JOIN(handler, line)(standin::Game&, const Value&, Value&);                                 \
    static const standin::Registration STANDIN_JOIN(registration, line)(standin::Trigger::trigger, key,            \
                                                                        STANDIN_JOIN(handler, line), isExtension); \
    static void STANDIN_JOIN(handler, line)([[maybe_unused]] standin::Game & game,                                 \
                                            [[maybe_unused]] const Value& request, [[maybe_unused]] Value& reply)
#define STANDIN_HANDLER(trigger, key, isExtension) STANDIN_HANDLER_AT(__LINE__, trigger, key, isExtension)

// Each macro starts a function body that sees `game`, `request` and `reply`.

/// Answers a game action. `reply` starts as {Stat: 0}; changed resources, stamina and buffs are added to it afterwards.
#define ACTION(id) STANDIN_HANDLER(action, id, false)
/// Runs after another file's action has succeeded, to add to its reply (10050 is the clock sync).
#define AFTER(id) STANDIN_HANDLER(action, id, true)
/// Runs after every successful game action; `request["actionId"]` tells which.
#define AFTER_EVERY_ACTION STANDIN_HANDLER(afterAction, "", true)
/// Runs when a save is loaded and when a role is created: the place for `setDefault`.
#define ON_LOAD STANDIN_HANDLER(load, "", true)
/// Runs at login and role creation. `reply` is the outgoing `RoleData`, so far a copy of `game.data`.
#define ON_LOGIN STANDIN_HANDLER(login, "", true)
/// Runs when the server's date has changed, before any request of the new day.
#define ON_NEW_DAY STANDIN_HANDLER(newDay, "", true)
/// Work started by `Game::schedule`; `request` holds its arguments.
#define JOB(name) STANDIN_HANDLER(job, name, false)
/// Grants a goods type that does not go into the bag. `reply` is the award record {Type, Id, Count}.
#define GRANT(goodsType) STANDIN_HANDLER(grant, goodsType, false)
/// Answers an action of the account service.
#define ACCOUNT_ACTION(id) STANDIN_HANDLER(accountAction, id, false)
/// Answers the address "/NAME" and all below it. `request` holds the fields of the query and the form, with "Path"
/// (what follows the name) and "Body". A `reply` that is a text is sent as it stands, any other as JSON.
#define ENDPOINT(name) STANDIN_HANDLER(endpoint, name, false)
