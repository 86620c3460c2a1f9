#include "game/role/model/titleMod.h"

#include "base/fault.h"

Ref<const TitleRow> titleMod::getTcTitleFromId(int) {
    notBuilt("titleMod.getTcTitleFromId");
    return {};
}
