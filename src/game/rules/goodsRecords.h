#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "base/record.h"
#include "base/wireId.h"
#include "core/enums/goods.h"

/// An amount of goods, as replies grant it and screens show it.
struct Award {
    enums::goodsType Type{};
    int Id = 0;
    std::int64_t Count = 0;
    std::string ItemName;  ///< Business items bring their own name and description.
    std::string Comment;
    std::optional<int> ItemLv;
    std::optional<int> ImgId;  ///< Chooses the picture in place of `Id`.
    Value BeastAttribute;      ///< Pets: the fields of a pet record that all the new pets share.
    std::vector<WireId> BeastIdList;
};
RECORD(Award, Type, Id, Count, ItemName, Comment, ItemLv, ImgId, BeastAttribute, BeastIdList)

using Awards = std::vector<Award>;

struct BagEntry {
    std::string Id;
    std::string RoleGuid;
    enums::goodsType ItemType{};
    int ItemId = 0;
    std::int64_t Count = 0;
    std::string ItemName;
    std::string Comment;
    std::optional<int> ItemLv;
    std::optional<int> ImgId;
};
RECORD(BagEntry, Id, RoleGuid, ItemType, ItemId, Count, ItemName, Comment, ItemLv, ImgId)

namespace runtime::data {
extern Rows<BagEntry> TbItem;
}

namespace tbItem {
/// A bag entry that belongs to the current role.
Row<BagEntry> create(BagEntry fields);
}  // namespace tbItem
