#include "game/services/model/techMod.h"

#include <fmt/format.h>

#include "core/net/netProtocol.h"
#include "game/role/model/buffMod.h"
#include "game/role/model/fightPowerMod.h"
#include "game/services/model/tech.h"
#include "game/services/model/techTables.h"
#include "ui/widgets/toast.h"

namespace techMod {
namespace {

struct StudyEndedReply : Reply {
    std::optional<int> NowLevel;
    BuffMap BuffCache;
};
RECORD(StudyEndedReply, NowLevel, BuffCache)

}  // namespace

Row<Tech> getTechInfo(int techId) {
    return models::tech::getTechInfo(techId);
}

void askTechUpgradeComplete(int techId, int level, std::function<void(bool isRefused)> onSettled) {
    const auto finish = [techId, onSettled](const StudyEndedReply& reply) {
        fightPowerMod::updateTxtFightPower();
        handleTechLevelUp(techId, reply.NowLevel, reply.BuffCache);
        onSettled(false);
    };
    const auto refuse = [onSettled](const StudyEndedReply& reply) {
        netProtocol::showRefusal(reply);
        onSettled(true);
    };
    netProtocol::request<StudyEndedReply>(10205, {{"TechId", techId}, {"Level", level}}, finish, refuse,
                                          [onSettled] { onSettled(true); });
}

void handleTechLevelUp(int techId, std::optional<int> level, const BuffMap& buffCache) {
    models::tech::techLevelUp(techId, level);
    buffMod::updateBuffCache(buffCache);
    const auto design = getSetting::TcTechnology.find(&TechnologyRow::TechId, techId);
    const auto study = getTechInfo(techId);
    if (design && study) gameUiMod::showMsgPopup(fmt::format("{}升级到Lv.{}", design->TechName, study->TechLevel));
}

}  // namespace techMod
