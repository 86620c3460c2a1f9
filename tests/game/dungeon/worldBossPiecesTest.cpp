/*
 * Draws the boss's map marker, challenge popup, challenge result and award dialog on the global
 * group, then reads them back through the visible items' names and fill colours. The second
 * fixture builds on the first, so both share the text lookup and the clearing of the stage after a
 * test. A test that draws more than one screen clears the stage in between, or the earlier
 * screen's texts would still be found.
 */
#include "core/globals.h"
#include "game/dungeon/sceneNames.h"
#include "platform/inspect.h"
#include "platform/text.h"
#include "tests/support/requestTest.h"
#include "ui/widgets/colors.h"

namespace {

using testing::Contains;
using testing::IsSupersetOf;
using testing::Not;

class WorldBossPieces : public RequestTest {
protected:
    void TearDown() override {
        globalGroup()->removeChildren();
        RequestTest::TearDown();
    }

    // Matches the whole name and returns the first hit, or null when the words are not on screen,
    // so callers assert the result before they read its colour.
    static Shared<display::TextObject> textOf(std::string_view words) {
        for (const auto& item : inspect::visibleItems()) {
            if (item.name == words) return item.object.as<display::TextObject>();
        }
        return nullptr;
    }
};

// The marker on the map rounds the life left up to a whole percent, and names the boss in the thirteenth colour.
TEST_F(WorldBossPieces, TheMarkerRoundsTheLifeLeftUpToAPercent) {
    // 1 of 1000 is 0.1% and shows as 1%, so a boss still alive is not shown at 0%; 999 is 99.9%
    // and shows as 100%.
    const std::tuple<std::int64_t, std::int64_t, std::string> cases[] = {
        {1000, 1, "1%"}, {1000, 999, "100%"}, {1000, 500, "50%"}, {1000, 0, "0%"}};
    for (const auto& [maximum, life, percent] : cases) {
        const auto boss = std::make_shared<WorldBoss>(
            WorldBoss{.Id = "7", .BossName = "血刀魔王", .MaxHP = maximum, .CurrentHP = life});
        const auto marker = worldBossUi::createMapWorldBoss(boss, [] {});
        globalGroup()->insert(marker);
        marker->setPosition(SCREEN_CENTER);
        const auto names = shown();
        EXPECT_THAT(names, Contains(percent)) << life;
        const auto name = textOf("血刀魔王");
        ASSERT_TRUE(name);
        EXPECT_EQ(name->fill, uiMod::getNewColorParams(13));
        display::remove(marker);
    }
}

// A defence that leaves no troop is lost, in red; any troop left holds it, in green.
TEST_F(WorldBossPieces, TheChallengePopupTellsAHeldOrALostDefence) {
    // The last number is the palette index, 9 for a loss and 7 for a hold. The result and the
    // power left must both wear it.
    for (const auto& [troops, result, colour] :
         {std::tuple{std::vector<std::int64_t>{0, 0, 0, 0, 0, 0}, "防守失败", 9},
          std::tuple{std::vector<std::int64_t>{0, 1, 0, 0, 0, 0}, "防守胜利", 7}}) {
        worldBossMod::ChallengePush push;
        push.ArmyNumList = troops;
        push.RemainPower = 321;
        worldBossUi::shwoBeChallengedResult(push);
        const auto names = shown();
        EXPECT_THAT(names, IsSupersetOf({"挑战", "挑战结果 : ", result, "剩余战力 : ", "321",
                                         "因被挑战而损失的侍卫直接返回主城"}));
        const auto shownResult = textOf(result);
        ASSERT_TRUE(shownResult);
        EXPECT_EQ(shownResult->fill, uiMod::getNewColorParams(colour));
        const auto power = textOf("321");
        ASSERT_TRUE(power);
        EXPECT_EQ(power->fill, uiMod::getNewColorParams(colour));
        globalGroup()->removeChildren();
    }
}

// A challenge lost ends on the defeat picture, one won on the victory picture.
TEST_F(WorldBossPieces, TheChallengeResultShowsItsPicture) {
    worldBossUi::showChallengeResult({.isWinner = false});
    auto names = shown();
    EXPECT_THAT(names, Contains("lose"));
    EXPECT_THAT(names, Not(Contains("win")));
    globalGroup()->removeChildren();
    worldBossUi::showChallengeResult({.isWinner = true});
    names = shown();
    EXPECT_THAT(names, Contains("win"));
    EXPECT_THAT(names, Not(Contains("lose")));
}

}  // namespace

namespace {

class WorldBossAwardsTest : public WorldBossPieces {
protected:
    // The dialog stays on the global group after its names are returned, so a caller that opens a
    // second one has to clear the group first.
    static std::vector<std::string> awardDialog(const std::vector<BossRankAward>& alliances) {
        const std::vector<AwardTriple> finalBlow{
            AwardTriple{.Type = enums::goodsType::SPECIAL_ITEM, .Id = 11, .Count = 3}};
        const std::vector<BossRankAward> roles{{.RankRange = {1, 1}, .AwardList = finalBlow},
                                               {.RankRange = {4, 10}, .AwardList = finalBlow}};
        worldBossAwardDilaog::create(finalBlow, roles, alliances);
        return shown();
    }
};

using WorldBossAwards = WorldBossAwardsTest;

// The alliances' tab is there only when the boss pays alliances; the final blow's tab tells who earns it.
TEST_F(WorldBossAwards, TheAlliancesTabIsThereOnlyWithTheirAwards) {
    auto names = awardDialog({});
    EXPECT_THAT(names, IsSupersetOf({"击杀奖励", "个人奖励", "最后一击", "(最后击杀魔王的城主可获得奖励)"}));
    EXPECT_THAT(names, Not(Contains("联盟奖励")));
    globalGroup()->removeChildren();
    // A single bracket brings the tab, even though this one lists no awards.
    names = awardDialog({{.RankRange = {1, 3}}});
    EXPECT_THAT(names, Contains("联盟奖励"));
}

}  // namespace
