#include "game/contest/model/crossRealmMod.h"

#include <algorithm>

#include "game/account/model/sdkConfClass.h"
#include "game/contest/model/contestBackEnd.h"

namespace crossRealmMod {

const ContestBackEnd& backEnd() {
    static const ContestBackEnd expedition{.manors = getSetting::TcLongMenManorCfg_Cross,
                                           .actions = contestActions::expedition,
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
    contestActions::pastExpeditions.send({}, std::move(callback));
}

}  // namespace crossRealmMod
