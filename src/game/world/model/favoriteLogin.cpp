// Favourites are asked for after the login, and forgotten at the logout.
#include "game/rules/favoriteRecords.h"

#include "game/common/model/loginData.h"

const loginMod::ClearsAtLogout clearsFavorites{[] { runtime::data::TbFavorite.clear(); }};
