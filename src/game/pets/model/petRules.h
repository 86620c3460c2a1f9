#pragma once

#include <string>
#include <vector>

#include "game/pets/model/petRecords.h"
#include "game/rules/petTables.h"

/// What pets give, how they grow, and the orders in which they are listed. An unknown pet gives 0.
namespace petMod {

/// In percent, cut to one decimal; 0 when one of the design rows is missing.
double getPetBuffValue(int beastType, int quality, int level, int rankId, int classId, PetAttribute key);
PetBuffs getPetAllBuff(const Pet& pet);
/// "+0.3%" from 2.0 to 2.3: the difference rounded to one decimal, a whole one without; empty for none.
std::string buffIncreaseText(double now, double next);

struct AttributeLook {
    PetAttribute key{};
    double PetBuffs::*buff = nullptr;
    std::string text;
    std::string path;
};

/// All six in display order, or only those that the kind has.
std::vector<AttributeLook> getBuffShowCfg();
std::vector<AttributeLook> getBuffShowCfg(int beastType, int quality);

/// Bounded by the level table alone, not by the role's level.
int getPetAfterAddExpLevel(const WireId& beastId, std::int64_t addExp);
/// The experience missing to the highest level that the pet may reach now.
std::int64_t getPetMaxLvRemainExp(const WireId& beastId);
/// The class experience that the pet gives to the one that swallows it.
std::int64_t getPetBeSwallowedExp(const WireId& beastId);
int getPetAfterSwallowClass(const WireId& beastId, std::int64_t addClassExp);

/// Strongest first, then by the kind's `Id`.
Rows<Pet> getPetListSortWithPower();
/// Lowest quality first, then from the highest `BeastType` down.
Rows<Pet> getPetListSortWithQuality();
/// The pets of that kind and quality, weakest first.
Rows<Pet> getSortTargetPetListWithPower(int beastType, int quality, bool idleOnly = false,
                                        const WireId& exceptBeastId = {});
int getPetNum(int beastType, int quality, bool idleOnly = false);
Row<Pet> getPowerLowestPet(int beastType, int quality);

struct PelletSources {
    Ref<const PetPelletRow> compose;
    Ref<const PetPelletRow> resolve;
};

/// The pellets from which the goods can be composed or resolved.
PelletSources getComposeResolvePellet(enums::goodsType itemType, int itemId);

}  // namespace petMod
