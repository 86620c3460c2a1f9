/*
 * Keeps the player's pets and summon counters in two role tables and looks up the design rows that
 * belong to them. Login fills both tables through readPets; afterwards pets come and go through
 * addNewPetList and deletePetList, and replies are merged by updatePetData. Whatever enters the
 * list or is merged into a pet has its bonuses worked out again here, since they depend on its
 * level, rank and class. Changes to the list dispatch an event, whereas updatePetData leaves that
 * to its caller.
 */
#include "game/pets/model/petMod.h"

#include <fmt/format.h>

#include <algorithm>

#include "core/runtime/roleData.h"
#include "core/tables/getSettingMod.h"
#include "game/common/model/loginData.h"
#include "game/common/model/show.h"
#include "game/pets/model/events.h"
#include "game/pets/model/petRules.h"
#include "game/pets/model/petSeats.h"
#include "game/rules/buildingMod.h"
#include "game/rules/runtimeLookups.h"
#include "game/shop/model/goodsAwards.h"

void fromValue(const Value& value, Pet& pet) {
    record::detail::Reader fields{value};
    visitFields(pet, fields);
    // Out-of-range numbers move to the nearest bound: a level of -3 reads as 0, and one of 200,000
    // as 100,000.
    for (int* step : {&pet.Level, &pet.Rank, &pet.Class}) *step = std::clamp(*step, 0, mostPetSteps);
    for (std::int64_t* amount : {&pet.Exp, &pet.ClassExp, &pet.Power}) {
        *amount = std::clamp<std::int64_t>(*amount, 0, mostPetAmount);
    }
    // Clamping would move a pet with too high a seat into the last real one, so a bad seat becomes
    // 0, not placed.
    if (pet.Seat < 0 || pet.Seat > petMod::seatCount) pet.Seat = 0;
}

namespace runtime::data {
ROLE_DATA(TbSpiritBeast);
ROLE_DATA(TbRoleBeastData);
}  // namespace runtime::data

namespace petMod {
namespace {

using namespace getSetting;
using runtime::data::TbRoleBeastData;
using runtime::data::TbSpiritBeast;

constexpr int callTokenId = 15;
constexpr int defaultOpenLevel = 13;
// getPetClassColor picks from these by `ClassColor`, counted from 1: a `ClassColor` of 3 gives 18.
// A class without a row gets the first.
constexpr std::array classColors{1, 6, 18, 23, 19, 8};

Row<BagEntry> callTokens() {
    return logicMod::getItemInfo(enums::goodsType::SPECIAL_ITEM, callTokenId);
}

}  // namespace

void savePetList(Rows<Pet> pets, const std::optional<PetCounters>& counters) {
    // The bonuses are written through the shared rows, replacing any that came with the data,
    // before the list is moved into place and the event lets screens read it.
    for (const auto& pet : pets) pet->Buffs = getPetAllBuff(*pet);
    TbSpiritBeast = std::move(pets);
    if (counters) TbRoleBeastData = *counters;
    eventManager::dispatchEvent(events::petGetNew);
}

// Hands out the list itself, not a copy. Code that adds or removes rows through it sends no event
// and works out no bonuses.
Rows<Pet>& getPetList() {
    return TbSpiritBeast;
}

Row<Pet> getPetInfoWithBeastId(const WireId& beastId) {
    // The row is shared with the list, so a change made through it is a change to the player's
    // pet.
    return findRow(TbSpiritBeast, &Pet::BeastId, beastId);
}

void addNewPet(const Pet& pet) {
    addNewPetList({pet});
}

void addNewPetList(const std::vector<Pet>& pets) {
    // Taken by copy, so that the bonuses can be set and the pet moved into its row while the
    // caller's list stays as it was.
    for (Pet pet : pets) {
        pet.Buffs = getPetAllBuff(pet);
        TbSpiritBeast.push_back(makeRow(std::move(pet)));
    }
    eventManager::dispatchEvent(events::petGetNew);
}

// One set of attributes serves the whole award: three ids give three pets that differ in nothing
// but `BeastId`. Without attributes it returns before any event is sent.
void addNewPetFromAwardList(const Award& award) {
    if (award.BeastAttribute.isAbsent()) return;
    std::vector<Pet> pets;
    for (const auto& beastId : award.BeastIdList) {
        pets.push_back(record::read<Pet>(award.BeastAttribute));
        pets.back().BeastId = beastId;
    }
    addNewPetList(pets);
}

void deletePetWithId(const WireId& beastId) {
    deletePetList({beastId});
}

void deletePetList(std::vector<WireId> beastIds) {
    // An unknown id finds an empty row, which matches no pet in the list. The event follows once
    // for the whole batch, even if nothing was removed.
    for (const auto& beastId : beastIds) std::erase(TbSpiritBeast, getPetInfoWithBeastId(beastId));
    eventManager::dispatchEvent(events::petDelete);
}

void updatePetData(const WireId& beastId, const Value& fields) {
    const auto pet = getPetInfoWithBeastId(beastId);
    if (!pet) return;
    record::merge(*pet, fields);
    // Has to come after the merge, which may change the level, rank or class that the bonuses are
    // made from.
    pet->Buffs = getPetAllBuff(*pet);
}

Ref<const SpiritBeastRow> getPetCfg(int beastType, int quality) {
    return TcSpiritBeast.findIf(
        [=](const auto& row) { return row.BeastType == beastType && row.QualityLevel == quality; });
}

Ref<const SpiritBeastRow> getPetCfgWithId(int id) {
    return TcSpiritBeast.find(&SpiritBeastRow::Id, id);
}

Price composePrice(int pieceId) {
    return Price::goods(enums::goodsType::PET_PIECES, pieceId, getPetPieceCfg(pieceId).NeedNum);
}

PetPieceRow getPetPieceCfg(int itemId) {
    const auto row = TcItemSpiritBeastPiece.find(&PetPieceRow::ItemId, itemId);
    return row ? *row : PetPieceRow{};
}

Ref<const PetClassRow> getPetClassCfg(int id) {
    return TcSpiritBeastClass.find(&PetClassRow::Id, id);
}

Ref<const PetRankRow> getPetRankCfg(int id) {
    return TcSpiritBeastRank.find(&PetRankRow::Id, id);
}

Ref<const PetQualityRow> getPetQualityCfg(int quality) {
    return TcSpiritBeastQualityRatio.find(&PetQualityRow::QualityLevel, quality);
}

Ref<const PetLevelRow> getPetLevelCfg(int level) {
    return TcSpiritBeastLevel.find(&PetLevelRow::Level, level);
}

int getPetClassColor(int classId) {
    const auto row = getPetClassCfg(classId);
    return nth(classColors, row ? row->ClassColor : 1, classColors.front());
}

std::string getPetCompleteName(int beastType, int quality, int classId) {
    const auto kind = getPetCfg(beastType, quality);
    if (!kind) return {};
    const auto petClass = getPetClassCfg(classId);
    // The suffix is one less than the class level, so level 1 shows the bare name and level 3
    // shows "+2". `classId` is the row's id, not that level.
    if (!petClass || petClass->ClassLevel <= 1) return kind->Name;
    return fmt::format("{}+{}", kind->Name, petClass->ClassLevel - 1);
}

int getComCallFreeTimes() {
    return TbRoleBeastData.ComCallFreeTimes;
}

void setComCallFreeTimes(int times) {
    TbRoleBeastData.ComCallFreeTimes = times;
}

const std::string& getEndComCallTime() {
    return TbRoleBeastData.ComCallCDEndTime;
}

void setEndComCallTime(std::string time) {
    TbRoleBeastData.ComCallCDEndTime = std::move(time);
}

int getAdvCallFreeTimes() {
    return TbRoleBeastData.AdvCallFreeTimes;
}

void setAdvCallFreeTimes(int times) {
    TbRoleBeastData.AdvCallFreeTimes = times;
}

const std::string& getEndAdvCallTime() {
    return TbRoleBeastData.AdvCallCDEndTime;
}

void setEndAdvCallTime(std::string time) {
    TbRoleBeastData.AdvCallCDEndTime = std::move(time);
}

const std::vector<int>& getGainBeastTypeList() {
    return TbRoleBeastData.GainBeastTypeList;
}

void setGainBeastTypeList(std::vector<int> kindIds) {
    TbRoleBeastData.GainBeastTypeList = std::move(kindIds);
}

void addBeastToList(int kindId) {
    auto& kinds = TbRoleBeastData.GainBeastTypeList;
    if (std::ranges::count(kinds, kindId) == 0) kinds.push_back(kindId);
}

std::vector<int> getNewBeastList(const std::vector<int>& oldList, const std::vector<int>& newList) {
    // The list holds every kind ever owned and so only grows; equal lengths therefore mean nothing
    // new. From {3, 5} to {3, 5, 9} the answer is {9}.
    if (oldList.size() == newList.size()) return {};
    auto gained = newList;
    for (const int kindId : oldList) std::erase(gained, kindId);
    return gained;
}

std::int64_t getCallTokenNum() {
    const auto tokens = callTokens();
    return tokens ? tokens->Count : 0;
}

void setCallTokenNum(std::int64_t count) {
    if (const auto tokens = callTokens()) tokens->Count = count;
}

// Shows a message when the hall is locked, so it suits an attempt to enter rather than a silent
// check. With the default of 13, a main building of level 12 is refused and one of level 13
// passes.
bool getBuildingLockStauts() {
    const int openLevel = getSettingMod::getEnvCfg("BeastOpenLevel", defaultOpenLevel);
    if (buildingMod::getMainBuildingLevel() >= openLevel) return true;
    show::message(fmt::format("正殿{}级解锁", openLevel));
    return false;
}

}  // namespace petMod

namespace {

void readPets(const Value& data) {
    // The counters are read as an optional, so that login data without them leaves the present
    // ones alone.
    petMod::savePetList(record::read<Rows<Pet>>(data["TbSpiritBeast"]),
                        record::read<std::optional<PetCounters>>(data["RoleBeastData"]));
}

}  // namespace

// Constructing this object is what hooks readPets into the login; no other code here calls that
// function.
const loginMod::ReadsLoginData readsPets{loginMod::LoginStep::derived, readPets};

namespace {

// An award of pets adds those that it lists.
const hookWiring::Answer answer{[] { goodsMod::creditPets = petMod::addNewPetFromAwardList; }};

}  // namespace
