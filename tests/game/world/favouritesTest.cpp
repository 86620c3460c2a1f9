#include <gmock/gmock.h>

#include "game/rules/runtimeLookups.h"
#include "game/world/model/collectMod.h"
#include "game/world/model/favoriteEdits.h"
#include "tests/support/requestTest.h"

namespace {

using runtime::data::TbFavorite;
using Favourites = RequestTest;

TEST_F(Favourites, EditsAreKeptPerFavouriteAndADeletionTakesEveryRowOfItsId) {
    load(TbFavorite, R"([{"Id": "", "Remark": "a", "X": 1, "Y": 1}, {"Id": "", "Remark": "b", "X": 2, "Y": 2},
                         {"Id": "7", "Remark": "c", "X": 3, "Y": 3}, {"Id": "7", "Remark": "c", "X": 3, "Y": 3},
                         {"Id": "8", "Remark": "d", "X": 3, "Y": 3}])");
    FavoriteEdits edits;
    edits.setRemark(*TbFavorite[0], "one");
    edits.setRemark(*TbFavorite[1], "two");
    edits.setRemark(*TbFavorite[4], "three");
    edits.remove(*TbFavorite[2]);
    edits.upload();
    // Walked from the last change to the first.
    answer(
        R"({"UpdateCollect": "[{\"CollectId\":\"8\",\"Remark\":\"three\",\"SignType\":0},)"
        R"({\"CollectId\":\"\",\"Remark\":\"two\",\"SignType\":0},{\"CollectId\":\"\",\"Remark\":\"one\",\"SignType\":0}]",
              "DeleteCollect": "[\"7\"]"})");
    ASSERT_EQ(TbFavorite.size(), 3u);
    EXPECT_EQ(TbFavorite.back()->Remark, "three");
}

}  // namespace
