/*
 * Works on the garrisons among the marches of the shared `TbFriendFight`. The queries start from
 * `getInDefendFight`, which picks them by status, while `removeDefendFight` searches the whole
 * table. Sending the garrisons home rewrites their times and status and hands them to the
 * `showMarchHome` hook.
 */
#include "game/alliance/model/friendDefendMod.h"

#include <algorithm>
#include <ranges>

#include "core/common/dates.h"
#include "core/runtime/serverClock.h"
#include "core/tables/getSettingMod.h"
#include "game/role/model/buffMod.h"
#include "game/role/model/fightPowerMod.h"

namespace friendDefendMod {

using enums::fightStatus;
using runtime::data::TbFriendFight;

Rows<IncomingMarch> getInDefendFight() {
    // The erasing is done on a copy of the list, so marches with another status stay in
    // `TbFriendFight`.
    auto garrisons = TbFriendFight;
    std::erase_if(garrisons, [](const auto& march) { return march->Status != fightStatus::DEFEND; });
    return garrisons;
}

Rows<IncomingMarch> getSortInDefendFight() {
    auto garrisons = getInDefendFight();
    // The stable sort leaves garrisons of equal power in the order of the table.
    std::ranges::stable_sort(garrisons, std::greater{}, [](const auto& march) { return getDefendFgihtPower(*march); });
    return garrisons;
}

Row<IncomingMarch> getDefendFgihtById(const std::string& id) {
    return findRow(getInDefendFight(), &IncomingMarch::Id, id);
}

std::int64_t getDefendFgihtPower(const IncomingMarch& garrison) {
    Formation lineUp;
    int slot = 0;
    // The two army lists belong together by position: the second count goes with the second type
    // and stands in slot 2.
    for (const auto count : garrison.ArmyNumList) {
        ++slot;
        lineUp.push_back({.type = nth(garrison.ArmyTypeList, slot), .num = count, .pos = slot});
    }
    return fightPowerMod::getBattleArrayFightPower(lineUp);
}

std::int64_t getSelfDenfendNumLimit() {
    return getSettingMod::getEnvCfg("InitAllnDefendArmyNum", 3) +
           buffMod::getBuffAddition(buffType::garrisonsAccepted).fixed;
}

void removeDefendFight(const std::string& id) {
    const auto march = findRow(TbFriendFight, &IncomingMarch::Id, id);
    std::erase(TbFriendFight, march);
}

void setAllFriendDefendBack() {
    const auto garrisons = getInDefendFight();
    for (const auto& march : garrisons | std::views::reverse) {
        // Taken before `ST` is overwritten. A march from 10:00 to 10:20 that is sent back at 15:00
        // gets home at 15:20.
        const auto duration = common::dateToSec(march->ET) - common::dateToSec(march->ST);
        march->ST = serverClock::nowText();
        march->ET = common::secToDate(serverClock::now() + duration);
        march->Status = fightStatus::RETURN;
        showMarchHome(*march);
    }
}

}  // namespace friendDefendMod
