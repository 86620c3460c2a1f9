#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "base/record.h"
#include "core/enums/city.h"
#include "game/role/model/activeSkillTables.h"
#include "game/rules/prices.h"
#include "game/rules/skillRecords.h"

/// The values of `EffectProp` that the client treats itself. All others are the server's business alone.
namespace skillEffect {
inline constexpr auto curse = "Curse";
inline constexpr auto moveToOffice = "MoveToOffice";
inline constexpr auto urgentReturn = "UrgentReturn";
inline constexpr auto instantCure = "InstantCure";
inline constexpr auto getOutputNow = "GetOutputNow";
inline constexpr auto improveBuild = enums::statusCacheType::IMPROVE_BUILD;
inline constexpr auto nearbyMove = enums::statusCacheType::NEARBY_MOVE;
}  // namespace skillEffect

/// The lord's alliance, personal and temporary skills. skillUse.h and curse.h use them.
namespace activateSkillMod {

/// By kind, then by id.
const Rows<ActiveSkill>& getSkillList();
Row<ActiveSkill> getSkillInfo(enums::activeSkillType type, int talentId);
Row<ActiveSkill> getCurseSkillInfo();
void removeSkill(enums::activeSkillType type, int talentId);

std::optional<ActiveSkillRow> getSkillCfg(enums::activeSkillType type, int talentId);
const std::vector<ActiveSkillRow>& getPersonSkillCfgList();
const std::vector<ActiveSkillRow>& getAllianceSkillCfgList();
int getAllianceSkillStageNum();
std::vector<int> getAllianceStageSkillIdList(int stage);

struct StandingSkill {
    enums::activeSkillType type{};
    ActiveSkillRow row;
    bool isOwned = false;
};

/// The lord's skills that are not temporary, and after them the personal and alliance skills still to be gained.
std::vector<StandingSkill> getStandingSkills();

bool checkSkillNeedAlliance(const ActiveSkill& skill);
/// The contribution that a skill needs made before it is used, and the notes that one use costs; nothing where its
/// row asks none.
std::optional<Price> donationNeed(const ActiveSkillRow& row);
std::optional<Price> useCost(const ActiveSkillRow& row);
/// Whether the timed status that the skill gives is in force.
bool checkSkillStatusActivate(enums::activeSkillType type, int talentId);

void updateSkillList(const SkillUpdate& update);

/// The skill whose effect, cooldown, or either of them ends first; on a tie, the effect.
Row<ActiveSkill> getRecentActivateSkill();
Row<ActiveSkill> getRecentCDSkill();
Row<ActiveSkill> getRecentMixSkill();
/// Asks for the skill's state once one of its times has passed. `done` runs once the new state is applied, `notYet`
/// when the server says that the time has not passed for it; after a refusal, or for a skill that the lord does not
/// have, neither runs.
void handleAfterActivateSkillEnd(enums::activeSkillType type, int talentId, std::function<void()> done,
                                 std::function<void()> notYet);

}  // namespace activateSkillMod
