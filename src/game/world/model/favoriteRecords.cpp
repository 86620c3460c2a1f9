/*
 * Holds the favourite rows of the session and empties them at the logout.
 */
#include "game/world/model/favoriteRecords.h"

#include "core/runtime/roleData.h"
#include "game/login/model/loginMod.h"

namespace runtime::data {
ROLE_DATA(TbFavorite);
}

const loginMod::ClearsAtLogout clearsFavorites{[] { runtime::data::TbFavorite.clear(); }};
