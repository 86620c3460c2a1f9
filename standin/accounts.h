#pragma once

#include <string>

#include "standin/game.h"

// `game.services["Accounts"]` lists {Uid, Account, Digest, Status, DeviceId, RoleId, ServerId}.
namespace standin {

/// What the client sends in place of a password.
std::string passwordDigest(const std::string& account, const std::string& password);

/// Appends an account without a role. Status: 1 registered, 2 guest, 3 guest that was bound.
Value& createAccount(Game& game, const std::string& name, int status);
/// Gives the account a random password and returns it; only its digest is kept.
std::string issuePassword(Value& account);
/// The fields that every successful sign-in answers with.
Value accountFields(Game& game, const Value& account);

/// The `Root` of the route data. Fields of `game.services["Route"]` replace its own; a server record gets this
/// stand-in's addresses unless it names others.
Value routeRoot(Game& game);

}  // namespace standin
