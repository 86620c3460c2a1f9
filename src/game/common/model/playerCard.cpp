/*
 * Fetches a lord's card through one action that takes either of two keys, and lists the card's
 * battle counters as labelled rows.
 */
#include "game/common/model/playerCard.h"

namespace playerCard {
void request(const std::string& roleId, netProtocol::Callback<PlayerCard> onSuccess) {
    fetchCard.send({.OtherRid = roleId}, std::move(onSuccess));
}

void requestByName(const std::string& nickName, netProtocol::Callback<PlayerCard> onSuccess) {
    fetchCard.send({.OtherName = nickName}, std::move(onSuccess));
}

// The size must match the rows: an eleventh would not compile, while a dropped one would leave a
// last row with a null label.
std::array<Statistic, 10> statistics(const PlayerCard& card) {
    return {{{"战斗胜利", card.WinCount},
             {"战斗失败", card.LoseCount},
             {"进攻胜利", card.AtkWinCount},
             {"进攻失败", card.AtkLoseCount},
             {"防御胜利", card.DefWinCount},
             {"击杀侍卫数量", card.KillDiscipleCount},
             {"招募侍卫数量", card.ProduceDiscipleCount},
             {"侍卫阵亡数量", card.DeadDiscipleCount},
             {"侍卫治疗数量", card.CureDiscipleCount},
             {"侦察次数", card.SpyCount}}};
}

}  // namespace playerCard
