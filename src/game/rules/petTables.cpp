/*
 * Defines the pet tables, each bound to its table name. The rows of the last two carry an
 * `ItemId`, unlike those of the five before them.
 */
#include "game/rules/petTables.h"

namespace getSetting {
DesignTable<SpiritBeastRow> TcSpiritBeast{"TcSpiritBeast"};
DesignTable<PetClassRow> TcSpiritBeastClass{"TcSpiritBeastClass"};
DesignTable<PetRankRow> TcSpiritBeastRank{"TcSpiritBeastRank"};
DesignTable<PetQualityRow> TcSpiritBeastQualityRatio{"TcSpiritBeastQualityRatio"};
DesignTable<PetLevelRow> TcSpiritBeastLevel{"TcSpiritBeastLevel"};
DesignTable<PetPieceRow> TcItemSpiritBeastPiece{"TcItemSpiritBeastPiece"};
DesignTable<PetPelletRow> TcItemSpiritBeastPellet{"TcItemSpiritBeastPellet"};
}  // namespace getSetting
