#include "game/role/model/titleMod.h"

#include "base/fault.h"
#include "core/event/events.h"
#include "core/runtime/runtime.h"

Ref<const TitleRow> titleMod::getTcTitleFromId(int) {
    notBuilt("titleMod.getTcTitleFromId");
    return {};
}

void titleMod::updateCurTitle(int getFlag, int titleId) {
    if (getFlag == 0) runtime::data::CurrentTitleId = 0;
    if (getFlag != 1) return;
    runtime::data::NewTitle.push_back(titleId);
    eventManager::dispatchEvent(events::titleAchieve, {titleId});
    notBuilt("titleMod.titleGainedEffect");
}

int titleMod::getNewTitleNum() {
    return static_cast<int>(runtime::data::NewTitle.size());
}
