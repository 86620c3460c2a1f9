/*
 * Chooses the tables, actions and pushes for the current contest kind; any kind but the expedition
 * gets `innMod`'s.
 */
#include "game/contest/model/contestBackEnd.h"

#include "game/contest/model/crossRealmMod.h"
#include "game/contest/model/innMod.h"
#include "game/contest/model/pvpMod.h"

std::array<int, 10> ContestBackEnd::getPushTable() const {
    return pushes.ids();
}

const ContestBackEnd& pvpMod::backEnd() {
    return getPvpType() == ContestKind::expedition ? crossRealmMod::backEnd() : innMod::backEnd();
}
