#pragma once

#include <array>
#include <string>

#include "core/tables/designTable.h"
#include "game/shop/model/goodsRecords.h"

struct Pet {
    std::string BeastId;
    int BeastType = 0;
    int BeastQuality = 0;
    int Level = 0;
    std::int64_t Exp = 0;
    int Rank = 0;
    int Class = 0;
    std::int64_t ClassExp = 0;
    int Seat = 0;  ///< 1 to 6, or 0 when it is not placed.
    std::int64_t Power = 0;
};
RECORD(Pet, BeastId, BeastType, BeastQuality, Level, Exp, Rank, Class, ClassExp, Seat, Power)

/// A kind of pet in one quality.
struct SpiritBeastRow {
    int Id = 0;
    int BeastType = 0;
    int QualityLevel = 0;
    std::string Name;
    std::array<double, 6> InitialAttribute{};
    std::array<double, 6> InitialAttributeRatio{};
    int OfferClassExp = 0;
    int InitialClass = 0;
    int InitialRank = 0;
    int InitialLevel = 0;
    int ImageId = 0;
};
RECORD(SpiritBeastRow, Id, BeastType, QualityLevel, Name, InitialAttribute, InitialAttributeRatio, OfferClassExp,
       InitialClass, InitialRank, InitialLevel, ImageId)

namespace runtime::data {
extern Rows<Pet> TbSpiritBeast;
}

namespace getSetting {
extern DesignTable<SpiritBeastRow> TcSpiritBeast;
}

namespace petMod {

Rows<Pet>& getPetList();
Ref<const SpiritBeastRow> getPetCfgWithId(int id);
void addNewPetFromAwardList(const Award& award);

}  // namespace petMod
