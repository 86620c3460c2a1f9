/*
 * Describes the rows of the pet tables: kinds of pet, their classes, ranks, quality ratios and
 * levels, and the pieces and pellets that go with them. Each struct is paired with a `RECORD` that
 * lists its columns, so a new column needs both a field and a place in that list. Costs and yields
 * are lists of `AwardTriple`, each entry with a goods type, an id and a count.
 */
#pragma once

#include <array>
#include <string>
#include <vector>

#include "core/tables/designTable.h"
#include "game/rules/tableTypes.h"

/// A kind of pet in one quality.
struct SpiritBeastRow {
    // `PetPieceRow::ItemId` holds the same number, so the two tables must agree on it.
    int Id = 0;
    int BeastType = 0;
    int QualityLevel = 0;
    std::string Name;
    // The length is fixed, so indexes 0 to 5 exist whatever the row held.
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

struct PetClassRow {
    int Id = 0;
    int ClassLevel = 0;
    int ClassColor = 0;
    // A step, not a running total: going from class 1 to class 3 takes the values of rows 2 and 3
    // together.
    std::int64_t NeedClassExp = 0;  ///< To come here from the class before.
    std::int64_t AwardClassExp = 0;
    double AttributeRatio = 0;
};
RECORD(PetClassRow, Id, ClassLevel, ClassColor, NeedClassExp, AwardClassExp, AttributeRatio)

/// A star rank, with what it costs to reach it.
struct PetRankRow {
    int Id = 0;
    int RankLevel = 0;  ///< The lit stars, 1 to 5.
    int RankColor = 0;
    double AttributeRatio = 0;
    std::vector<AwardTriple> NeedItem;
    std::vector<AwardTriple> NeedResItem;
    int ConsumeSameType = 0;
};
RECORD(PetRankRow, Id, RankLevel, RankColor, AttributeRatio, NeedItem, NeedResItem, ConsumeSameType)

struct PetQualityRow {
    int QualityLevel = 0;
    double Ratio = 0;
};
RECORD(PetQualityRow, QualityLevel, Ratio)

struct PetLevelRow {
    int Level = 0;
    // Also a single step: from level 2 to level 4 it is the sum of rows 3 and 4.
    std::int64_t NeedExp = 0;  ///< To come here from the level before.
};
RECORD(PetLevelRow, Level, NeedExp)

struct PetPieceRow {
    int ItemId = 0;  ///< Also the `Id` of the pet that it composes.
    int NeedNum = 0;
    int BeastType = 0;
    // The one default in these rows that is neither zero nor empty: a piece is of quality 3 until
    // a value is read.
    int BeastQuality = 3;
};
RECORD(PetPieceRow, ItemId, NeedNum, BeastType, BeastQuality)

struct PetPelletRow {
    int ItemId = 0;
    int ItemLv = 0;
    // Composing and resolving each have a yield and a resource cost; only composing has a needed
    // number as well.
    std::vector<AwardTriple> ComposeAward;
    std::vector<AwardTriple> ResolveAward;
    int ComposeNeedNum = 0;
    std::vector<AwardTriple> ComposeNeedResItem;
    std::vector<AwardTriple> ResolveNeedResItem;
};
RECORD(PetPelletRow, ItemId, ItemLv, ComposeAward, ResolveAward, ComposeNeedNum, ComposeNeedResItem, ResolveNeedResItem)

namespace getSetting {
extern DesignTable<SpiritBeastRow> TcSpiritBeast;
extern DesignTable<PetClassRow> TcSpiritBeastClass;
extern DesignTable<PetRankRow> TcSpiritBeastRank;
extern DesignTable<PetQualityRow> TcSpiritBeastQualityRatio;
extern DesignTable<PetLevelRow> TcSpiritBeastLevel;
extern DesignTable<PetPieceRow> TcItemSpiritBeastPiece;
extern DesignTable<PetPelletRow> TcItemSpiritBeastPellet;
}  // namespace getSetting
