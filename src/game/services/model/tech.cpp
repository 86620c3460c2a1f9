/*
 * Changes the research records in place and dispatches techStudy after each change, with the
 * research hall's position. Starting or ending a study adds the record if there is none, while
 * moving the end time leaves a missing record missing and dispatches nothing.
 */
#include "game/services/model/tech.h"

#include "core/common/dates.h"
#include "game/rules/buildingRecords.h"
#include "game/rules/runtimeLookups.h"
#include "game/services/model/events.h"

namespace models::tech {
namespace {

using runtime::data::TbTechLevel;

Row<Tech> ensureTech(int techId) {
    if (auto tech = getTechInfo(techId)) return tech;
    return TbTechLevel.emplace_back(makeRow(Tech{.TechId = techId}));
}

void announce() {
    eventManager::dispatchEvent(events::techStudy, {buildingPos::researchHall});
}

}  // namespace

Row<Tech> getTechInfo(int techId) {
    return logicMod::getTechInfo(techId);
}

void studyTech(int techId, std::string endTime) {
    const auto tech = ensureTech(techId);
    tech->IsDoingUpgrade = upgradeState::running;
    tech->UpgradeEndTime = std::move(endTime);
    announce();
}

void techLevelUp(int techId, std::optional<int> level) {
    const auto tech = ensureTech(techId);
    // UpgradeEndTime keeps its old value, so IsDoingUpgrade is what tells that the study is over.
    tech->IsDoingUpgrade = upgradeState::idle;
    tech->IsAskHelp = 0;
    tech->TechLevel = level.value_or(tech->TechLevel);
    announce();
}

std::int64_t updateTechTime(int techId, std::int64_t seconds) {
    const auto tech = getTechInfo(techId);
    if (!tech) return 0;
    // The end may land in the past, as it is not held at the present: 1000 less 300 gives 700
    // whatever the clock says. The caller compares the result with the clock.
    const auto endTime = common::dateToSec(tech->UpgradeEndTime) - seconds;
    tech->UpgradeEndTime = common::secToDate(endTime);
    announce();
    return endTime;
}

}  // namespace models::tech
