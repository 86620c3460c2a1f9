/*
 * Covers the two ways the list of favourites is changed: edits gathered in FavoriteEdits and sent
 * with one upload, and the check made before a tile is bookmarked. The local rows follow an upload
 * once its reply accepts it; a refusal leaves them alone and shows the reply's Info.
 */
#include <gmock/gmock.h>

#include "game/rules/runtimeLookups.h"
#include "game/world/model/collectMod.h"
#include "game/world/model/favoriteEdits.h"
#include "tests/support/requestTest.h"

namespace {

using runtime::data::TbFavorite;
using Favourites = RequestTest;

TEST_F(Favourites, EditsAreKeptPerFavouriteAndADeletionTakesEveryRowOfItsId) {
    // The first two rows share an Id but are edited apart, the next two share an Id and go
    // together, and the last one stands at the same tile as those but has another Id.
    load(TbFavorite, R"([{"Id": "", "Remark": "a", "X": 1, "Y": 1}, {"Id": "", "Remark": "b", "X": 2, "Y": 2},
                         {"Id": "7", "Remark": "c", "X": 3, "Y": 3}, {"Id": "7", "Remark": "c", "X": 3, "Y": 3},
                         {"Id": "8", "Remark": "d", "X": 3, "Y": 3}])");
    FavoriteEdits edits;
    edits.setRemark(*TbFavorite[0], "one");
    edits.setRemark(*TbFavorite[1], "two");
    edits.setRemark(*TbFavorite[4], "three");
    // Only the first of the two rows with Id 7 is named; the request carries the Id once, and both
    // rows go.
    edits.remove(*TbFavorite[2]);
    edits.upload();
    // Walked from the last change to the first.
    answer(
        R"({"UpdateCollect": "[{\"CollectId\":\"8\",\"Remark\":\"three\",\"SignType\":0},)"
        R"({\"CollectId\":\"\",\"Remark\":\"two\",\"SignType\":0},{\"CollectId\":\"\",\"Remark\":\"one\",\"SignType\":0}]",
              "DeleteCollect": "[\"7\"]"})");
    // Five rows less the two with Id 7; the row with Id 8 is now the last.
    ASSERT_EQ(TbFavorite.size(), 3u);
    EXPECT_EQ(TbFavorite.back()->Remark, "three");
}

// A tile is bookmarked once; without a setting the list holds 30 at most. A refused bookmark sends nothing.
TEST_F(Favourites, ATileIsBookmarkedOnceAndTheListHoldsThirty) {
    // Fills the tiles (1,1) to (29,1), which leaves room for just one more.
    for (int x = 1; x <= 29; ++x) TbFavorite.push_back(makeRow(Favorite{.Remark = "r", .X = x, .Y = 1}));
    EXPECT_TRUE(collectMod::checkCanCollect(100, 100));
    // There is still room here, so the refusal comes from the tile (5,1) being in the list
    // already.
    EXPECT_FALSE(collectMod::checkCanCollect(5, 1));
    EXPECT_THAT(shown(), testing::Contains("该坐标(5,1)已经收藏。"));
    TbFavorite.push_back(makeRow(Favorite{.Remark = "r", .X = 30, .Y = 1}));
    // The tile that was accepted with 29 rows is refused with 30, so only the count can be the
    // reason.
    EXPECT_FALSE(collectMod::checkCanCollect(100, 100));
    EXPECT_THAT(shown(), testing::Contains("收藏数量已到上限。"));
    EXPECT_FALSE(hasSent());
}

// A refused upload leaves the list as it was, and says why.
TEST_F(Favourites, ARefusedUploadChangesNothing) {
    load(TbFavorite,
         R"([{"Id": "a", "Remark": "老家", "X": 1, "Y": 1}, {"Id": "b", "Remark": "仇家", "X": 2, "Y": 2}])");
    // One upload holds both a change and a deletion, to show that a refusal holds back both.
    collectMod::upLoadCollectData({{.CollectId = "a", .Remark = "新家", .SignType = 2}}, {"b"});
    answer(R"({"Rid": "", "UpdateCollect": "[{\"CollectId\":\"a\",\"Remark\":\"新家\",\"SignType\":2}]",
               "DeleteCollect": "[\"b\"]"})",
           R"({"Stat": 1, "Info": "收藏修改失败"})");
    EXPECT_THAT(prompts, testing::ElementsAre("收藏修改失败"));
    ASSERT_EQ(TbFavorite.size(), 2U);
    EXPECT_EQ(TbFavorite[0]->Remark, "老家");
}

}  // namespace
