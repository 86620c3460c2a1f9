#include "game/contest/model/crossRealmMod.h"

#include <algorithm>

#include "game/account/model/sdkConfClass.h"
#include "game/contest/model/contestBackEnd.h"

namespace crossRealmMod {

const ContestBackEnd& backEnd() {
    static const ContestBackEnd expedition{.manors = getSetting::TcLongMenManorCfg_Cross,
                                           .actions = {.state = 12601,
                                                       .awards = 12613,
                                                       .saveLineUp = 12602,
                                                       .notices = 12606,
                                                       .attack = 12603,
                                                       .withdraw = 12604,
                                                       .manorDetail = 12605,
                                                       .withdrawAndAttack = 12610,
                                                       .contributions = 12608,
                                                       .scoreCompare = 12609,
                                                       .crossRank = 12607},
                                           .raidBonusSetting = "LongMenCrossRaidAddAttack",
                                           .firstPushId = 12501};
    return expedition;
}

std::optional<int> ownServer() {
    return record::read<std::optional<int>>(sdkConfClass::getServerInfo().id);
}

std::vector<ContestServer>& changeServerInfo(std::vector<ContestServer>& servers) {
    const auto own = std::ranges::find_if(servers, [](const auto& side) { return side.Server == ownServer(); });
    if (own != servers.end()) std::rotate(servers.begin(), own, own + 1);
    return servers;
}

void getHistoryBattle(netProtocol::Callback<PastExpeditions> callback) {
    netProtocol::request<PastExpeditions>(12614, {}, std::move(callback));
}

}  // namespace crossRealmMod
