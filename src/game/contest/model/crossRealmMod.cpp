/*
 * Bundles the expedition's tables, actions and pushes into one back end, and tells the player's
 * own server from the opposing one. Both server comparisons go through `ownServer`.
 */
#include "game/contest/model/crossRealmMod.h"

#include <algorithm>

#include "game/account/model/sdkConfClass.h"
#include "game/contest/model/contestBackEnd.h"

namespace crossRealmMod {

const ContestBackEnd& backEnd() {
    // Built at the first call and then shared, so callers may keep the reference.
    static const ContestBackEnd expedition{.manors = getSetting::TcLongMenManorCfg_Cross,
                                           .actions = contestActions::expedition,
                                           .raidBonusSetting = "LongMenCrossRaidAddAttack",
                                           .pushes = contestPushes::expedition};
    return expedition;
}

std::optional<int> ownServer() {
    return record::read<std::optional<int>>(sdkConfClass::getServerInfo().id);
}

bool isOwnServer(const std::string& serverId) {
    return record::read<std::optional<int>>(Value(serverId)) == ownServer();
}

std::vector<ContestServer>& changeServerInfo(std::vector<ContestServer>& servers) {
    const auto own = std::ranges::find_if(servers, [](const auto& side) { return side.Server == ownServer(); });
    // The sides before the own one move back by one: {7, 9} with own server 9 becomes {9, 7}.
    // Without a match the order stays, as `own + 1` would pass the end.
    if (own != servers.end()) std::rotate(servers.begin(), own, own + 1);
    return servers;
}

double ownScoreShare(std::int64_t own, std::int64_t other) {
    const double ownPart = double(std::max<std::int64_t>(own, 0));
    const double total = ownPart + double(std::max<std::int64_t>(other, 0));
    // 300 against 100 gives 0.75, and -50 against 100 gives 0.
    return total > 0 ? ownPart / total : 0.5;
}

void getHistoryBattle(netProtocol::Callback<PastExpeditions> callback) {
    contestActions::pastExpeditions.send({}, std::move(callback));
}

}  // namespace crossRealmMod
