#pragma once

#include <string>

#include "base/record.h"

/// A bookmark on the world map.
struct Favorite {
    std::string Id;  ///< Empty from its creation until the list is next fetched.
    std::string Remark;
    int SignType = 0;  ///< Three marks, as the bits 1, 2 and 4.
    int X = 0;
    int Y = 0;
};
RECORD(Favorite, Id, Remark, SignType, X, Y)

namespace runtime::data {
extern Rows<Favorite> TbFavorite;
}
