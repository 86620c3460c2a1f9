/*
 * Defines the role's list of world map bookmarks as role data.
 */
#include "game/rules/favoriteRecords.h"

#include "core/runtime/roleData.h"

namespace runtime::data {
ROLE_DATA(TbFavorite);
}
