#pragma once

#include <optional>
#include <string>
#include <vector>

#include "game/pets/model/petRecords.h"
#include "game/rules/goodsRecords.h"
#include "game/rules/petTables.h"
#include "game/rules/prices.h"

/// The player's pets, their design rows and the summon counters. petRules.h has how they grow and are ordered,
/// petSeats.h the formation, and petRequests.h what asks the server. An unknown `BeastId` is ignored everywhere.
namespace petMod {

/// Without counters the old ones stay.
void savePetList(Rows<Pet> pets, const std::optional<PetCounters>& counters = {});
Rows<Pet>& getPetList();
Row<Pet> getPetInfoWithBeastId(const WireId& beastId);

void addNewPet(const Pet& pet);
void addNewPetList(const std::vector<Pet>& pets);
void addNewPetFromAwardList(const Award& award);
void deletePetWithId(const WireId& beastId);
void deletePetList(std::vector<WireId> beastIds);
/// Takes those of the fields that a pet has, and works out its bonuses again.
void updatePetData(const WireId& beastId, const Value& fields);

Ref<const SpiritBeastRow> getPetCfg(int beastType, int quality);
Ref<const SpiritBeastRow> getPetCfgWithId(int id);
/// The defaults for an unknown piece.
PetPieceRow getPetPieceCfg(int itemId);
/// Putting a pet together takes its number of pieces.
Price composePrice(int pieceId);
Ref<const PetClassRow> getPetClassCfg(int id);
Ref<const PetRankRow> getPetRankCfg(int id);
Ref<const PetQualityRow> getPetQualityCfg(int quality);
Ref<const PetLevelRow> getPetLevelCfg(int level);

/// A palette colour.
int getPetClassColor(int classId);
/// "神雕+2"; empty for an unknown kind.
std::string getPetCompleteName(int beastType, int quality, int classId);

int getComCallFreeTimes();
void setComCallFreeTimes(int times);
const std::string& getEndComCallTime();
void setEndComCallTime(std::string time);
int getAdvCallFreeTimes();
void setAdvCallFreeTimes(int times);
const std::string& getEndAdvCallTime();
void setEndAdvCallTime(std::string time);

const std::vector<int>& getGainBeastTypeList();
void setGainBeastTypeList(std::vector<int> kindIds);
void addBeastToList(int kindId);
/// The kinds gained between two versions of that list.
std::vector<int> getNewBeastList(const std::vector<int>& oldList, const std::vector<int>& newList);

std::int64_t getCallTokenNum();
/// Only changes an entry that the bag has.
void setCallTokenNum(std::int64_t count);

/// Whether the pet hall is open; when it is not, tells the player which level opens it.
bool getBuildingLockStauts();

}  // namespace petMod
