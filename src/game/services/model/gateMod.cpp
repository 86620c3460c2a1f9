#include "game/services/model/gateMod.h"

#include "base/fault.h"
#include "game/city/model/buildingMod.h"
#include "game/rules/roleBuffRtUtils.h"
#include "game/rules/runtimeLookups.h"

namespace gateMod {
namespace {

using runtime::data::TbCityGate;

void breakCity(const std::vector<RecalledMarch>& recalled) {
    for (const auto& change : recalled) {
        const auto march = logicMod::getFightRecordData(change.FightId);
        if (!march || march->Status != enums::fightStatus::COLLECT) continue;
        march->EndTime = change.EndTime;
        march->Status = change.Status;
    }
    for (const auto& building : buildingMod::getDoingUpgradeBuild()) building->IsDoingUpgrade = upgradeState::paused;
}

}  // namespace

void updateTbCityGate(const CityGate& gate) {
    const auto before = std::exchange(TbCityGate, gate).GateList;
    for (std::size_t beast = 1; beast < std::min(before.size(), gate.GateList.size()); ++beast) {
        const auto& now = gate.GateList[beast];
        if (now.durability != 0 || before[beast].durability == 0 || now.time.empty()) continue;
        return rtUtils::roleBuff::setBuffInfo(rtUtils::roleBuff::warProtect, now.time);
    }
}

void changeCityStatusPush(const CityStatusPush& push) {
    TbCityGate.BrokenGate = push.BrokenGate;
    const CityStatus status = push.BrokenGate.status;
    if (status == CityStatus::broken) breakCity(push.FightRecords);
    if (status == CityStatus::ruins || status == CityStatus::exile) notBuilt("ruinsDialog.createRestoreBox");
}

}  // namespace gateMod
