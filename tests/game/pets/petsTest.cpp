/*
 * Runs the pet model against a small set of design tables and four pets, from bonuses, growth and
 * sort orders to seats, awards and the requests that change them. A request test calls the model,
 * lets `answer` match the fields that were sent and hand back a reply, and then reads the pet
 * list, the items or the noted events. The model's state is shared by the calls of one test, so
 * later steps build on earlier ones. The last test drives the seat screen itself with touches.
 */
#include <fmt/format.h>

#include "game/pets/model/events.h"
#include "game/pets/model/petMod.h"
#include "game/pets/model/petRequests.h"
#include "game/pets/model/petRules.h"
#include "game/pets/model/petSeats.h"
#include "game/pets/sceneNames.h"
#include "game/rules/buildingRecords.h"
#include "game/shop/model/goodsAwards.h"
#include "platform/input.h"
#include "tests/support/requestTest.h"

namespace {

using namespace petMod;
using namespace runtime::data;
using testing::Contains;
using testing::ElementsAre;

class Pets : public RequestTest {
protected:
    void SetUp() override {
        RequestTest::SetUp();
        table("TcSpiritBeast", R"([
            {"Id": 1, "BeastType": 2, "QualityLevel": 1, "Name": "雪貂", "OfferClassExp": 10,
             "InitialAttribute": [4, 0, 3, 1, 1, 1], "InitialAttributeRatio": [0.17, 1, 0, 0, 0, 0]},
            {"Id": 2, "BeastType": 1, "QualityLevel": 1}, {"Id": 3, "BeastType": 1, "QualityLevel": 2}])");
        table("TcSpiritBeastQualityRatio", R"([{"QualityLevel": 1, "Ratio": 1.25}])");
        table("TcSpiritBeastRank", R"([{"Id": 1, "AttributeRatio": 2}, {"Id": 2, "NeedItem": [[502, 1, 2]]}])");
        table("TcSpiritBeastClass", R"([{"Id": 1, "ClassLevel": 1, "AttributeRatio": 1, "AwardClassExp": 5},
            {"Id": 2, "ClassLevel": 3, "ClassColor": 4, "NeedClassExp": 20}, {"Id": 3, "NeedClassExp": 40}])");
        table("TcSpiritBeastLevel", R"([{"Level": 5}, {"Level": 6, "NeedExp": 80}, {"Level": 7, "NeedExp": 60}])");
        // The tests lean on these likenesses: b and d differ only in the seat, a differs from them
        // in quality, and the three share a power of 50, so ties have to be broken by something
        // else. Only c has a level, rank and class, and so bonuses that can be worked out from the
        // tables above.
        savePetList(fromJson<Rows<Pet>>(R"([
            {"BeastId": "a", "BeastType": 1, "BeastQuality": 2, "Power": 50, "Seat": 1},
            {"BeastId": "b", "BeastType": 1, "BeastQuality": 1, "Power": 50, "Seat": 2},
            {"BeastId": "c", "BeastType": 2, "BeastQuality": 1, "Power": 90, "Level": 5, "Exp": 30, "Rank": 1,
             "Class": 1, "ClassExp": 7},
            {"BeastId": "d", "BeastType": 1, "BeastQuality": 1, "Power": 50}])"));
        // Listening starts after the list is saved, so `heard` holds only what a test itself
        // brings about.
        note(events::petGetNew, events::petDelete, events::petLevelUp, events::petRankUp, events::petClassUp);
    }

    // Registers one listener for each event given, in order. The name is copied into the lambda
    // because the parameter is gone by the time an event fires.
    void note(auto... wanted) {
        (eventManager::addEventListener(wanted, noOwner, [this, name = wanted.name] { heard.emplace_back(name); }),
         ...);
    }

    // Joins the ids in list order and writes "-" for an empty row, so one short string shows both
    // order and gaps.
    static std::string idsOf(const Rows<Pet>& pets) {
        std::string ids;
        for (const auto& pet : pets) ids += pet ? pet->BeastId.text() : "-";
        return ids;
    }

    // An empty seat keeps its place: "-----b" is six seats with b in the last.
    static std::string idsOf(const PetFormation& formation) {
        Rows<Pet> pets;
        for (const auto& [seat, pet] : formation) pets.push_back(pet);
        return idsOf(pets);
    }
};

TEST_F(Pets, BonusesAreCutToOneDecimal) {
    const auto buffs = getPetInfoWithBeastId("c")->Buffs;
    EXPECT_EQ(buffs.attack, 12.3);  // (8 + 1.7 + 0.17) x 1.25
    // (0 + 5 × 2 + 1) × 1.25 = 13.75, cut to 13.7: the level counts twice through the rank ratio
    // of 2, and the class ratio adds 1.
    EXPECT_EQ(buffs.health, 13.7);  // It grows although the kind starts without it.
    EXPECT_EQ(buffs.precision, 7.5);
    EXPECT_EQ(buffs.dodge, 2.5);
    EXPECT_EQ(getPetInfoWithBeastId("a")->Buffs.attack, 0);

    std::vector<std::string> labels;
    // Health is left out because its initial value in this row is 0, even though the bonus above
    // has grown.
    for (const auto& look : getBuffShowCfg(2, 1)) labels.push_back(look.text);
    EXPECT_THAT(labels, ElementsAre("攻击", "闪避", "命中", "暴击", "坚韧"));
    EXPECT_EQ(getPetCompleteName(2, 1, 1), "雪貂");
    // The suffix is one less than the row's ClassLevel: class 2 has ClassLevel 3 and shows +2,
    // while ClassLevel 1 shows none.
    EXPECT_EQ(getPetCompleteName(2, 1, 2), "雪貂+2");
    EXPECT_EQ(getPetClassColor(2), 23);
    EXPECT_EQ(getPetClassColor(3), 1);
}

TEST_F(Pets, ExperienceClimbsAsFarAsTheTablesGo) {
    // A level's NeedExp is the cost of reaching it. From 30, adding 49 gives 79 and falls short of
    // 80; adding 100 gives 130, which pays 80 and leaves 50 of the 60 for level 7; adding 110 pays
    // both exactly. Past the last row the surplus changes nothing.
    for (const auto& [exp, level] : {std::pair{49, 5}, {50, 6}, {100, 6}, {110, 7}, {9999, 7}}) {
        EXPECT_EQ(getPetAfterAddExpLevel("c", exp), level) << exp;
    }
    // The role's level caps the pet's: at 6 only 80 - 30 = 50 is missing, and at 40 the table ends
    // first, with 80 + 60 - 30 = 110.
    for (const auto& [roleLevel, missing] : {std::pair{5, 0}, {6, 50}, {40, 110}}) {
        role.RoleLevel = roleLevel;
        EXPECT_EQ(getPetMaxLvRemainExp("c"), missing) << roleLevel;
    }
    // With 7 held, 52 more make 59, one short of the 20 + 40 that class 3 takes.
    EXPECT_EQ(getPetAfterSwallowClass("c", 52), 2);
    EXPECT_EQ(getPetAfterSwallowClass("c", 53), 3);
    // The kind's OfferClassExp of 10, the class's AwardClassExp of 5 and the 7 already gathered.
    EXPECT_EQ(getPetBeSwallowedExp("c"), 22);
}

TEST_F(Pets, OrdersBreakTiesByKindAndThenKeepTheList) {
    EXPECT_EQ(idsOf(getPetListSortWithPower()), "cbda");
    EXPECT_EQ(idsOf(getPetListSortWithQuality()), "cbda");
    EXPECT_EQ(idsOf(getPetListFromSeatId(getFormation())), "cd");
    EXPECT_EQ(idsOf(getSortTargetPetListWithPower(1, 1, false, "d")), "b");
    // Two pets match, b and d, and only the seat tells them apart, so a count of 1 shows that the
    // flag filters by seat.
    EXPECT_EQ(getPetNum(1, 1, true), 1);
    EXPECT_EQ(getPowerLowestPet(1, 1)->BeastId, "b");
    // Lists of equal length yield nothing even when their ids differ; a longer second list yields
    // the ids that the first lacks, in its own order.
    EXPECT_THAT(getNewBeastList({1, 2}, {3, 4}), ElementsAre());
    EXPECT_THAT(getNewBeastList({2}, {5, 2, 3}), ElementsAre(5, 3));
}

TEST_F(Pets, TheMainHallOpensTheBuildingAndItsSeats) {
    load(TbHomeBuilding, R"([{"Position": 105, "BuildingType": 1, "Level": 12}])");
    // True means open: level 12 gets false together with a notice that names level 13.
    EXPECT_FALSE(getBuildingLockStauts());
    EXPECT_THAT(shown(), Contains("正殿13级解锁"));
    TbHomeBuilding[0]->Level = 25;
    EXPECT_TRUE(getBuildingLockStauts());
    // Five seats are open at this level, and the fifth stays empty for want of a pet. Among equal
    // powers a comes first here, the reverse of its place in the sorted lists.
    EXPECT_EQ(idsOf(recommendFormation()), "cabd-");
}

TEST_F(Pets, OnlyChangedSeatsAreSaved) {
    const auto before = getFormation();
    saveFormation(before, before);
    EXPECT_FALSE(hasSent());
    EXPECT_THAT(shown(), Contains("阵容未变更!"));

    auto after = before;
    std::swap(after[1], after[2]);
    saveFormation(before, after);
    answer(R"({"actionId": 12708, "SeatDict": "{\"1\":\"b\",\"2\":\"a\"}"})");
    EXPECT_EQ(idsOf(getFormation()), "ba----");

    // A null pet goes out as "0" and empties the seat. Moving b to seat 6 also clears seat 1,
    // though the request does not name that seat.
    saveFormation(getFormation(), {{2, nullptr}, {6, getPetInfoWithBeastId("b")}});
    answer(R"({"SeatDict": "{\"2\":\"0\",\"6\":\"b\"}"})");
    EXPECT_EQ(idsOf(getFormation()), "-----b");
}

TEST_F(Pets, AnAwardAddsOnePetForEachId) {
    // The first award carries no BeastAttribute and adds no pet. The second gives its one set of
    // attributes to both e and f, and a single event covers the whole call.
    goodsMod::awardAllGoods(fromJson<Awards>(R"([{"Type": 503, "Id": 1, "Count": 1, "BeastIdList": ["x"]},
        {"Type": 503, "Id": 1, "Count": 2, "BeastAttribute": {"Level": 3}, "BeastIdList": ["e", "f"]}])"));
    EXPECT_EQ(idsOf(getPetList()), "abcdef");
    EXPECT_EQ(getPetInfoWithBeastId("f")->Level, 3);
    EXPECT_THAT(heard, ElementsAre("petGetNew"));
}

TEST_F(Pets, GrowingSpendsItemsAndPets) {
    load(TbItem, R"([{"ItemType": 504, "ItemId": 1, "Count": 3}, {"ItemType": 502, "ItemId": 1, "Count": 5}])");
    // This row is held across the growth steps and must be the one that the model updates, since
    // the later checks read through it.
    const auto pet = getPetInfoWithBeastId("c");

    petLevelUp("c", enums::goodsType::PET_EXP_ITEM, 1, 3);
    answer(R"({"actionId": 12703, "ItemNum": 3})", R"({"Stat": 0, "Level": 7})");
    EXPECT_EQ(pet->Buffs.health, 18.7);
    // All three experience items were spent, so their row is gone rather than left at 0.
    ASSERT_EQ(TbItem.size(), 1U);

    petRankUp("c");
    // A refusal changes nothing: the rank stays, and the items are still 5 when the second try
    // takes the 2 that rank row 2 needs.
    answer("{}", R"({"Stat": 1, "Info": "材料不足", "RankCfgId": 2})");
    EXPECT_EQ(pet->Rank, 1);
    petRankUp("c");
    answer(R"({"actionId": 12704})", R"({"Stat": 0, "RankCfgId": 2, "ConsumeBeastId": ["d"]})");
    EXPECT_EQ(pet->Rank, 2);
    EXPECT_EQ(TbItem[0]->Count, 3);

    petClassUp("c", {"a", "b"});
    answer(R"({"actionId": 12705, "BeastList": "[\"a\",\"b\"]"})", R"({"Stat": 0, "ClassCfgId": 3})");
    EXPECT_EQ(pet->Class, 3);
    EXPECT_EQ(idsOf(getPetList()), "c");
    // Deletion is announced before the growth that caused it, and once for a and b together.
    EXPECT_THAT(heard, ElementsAre("petLevelUp", "petDelete", "petRankUp", "petDelete", "petClassUp"));
}

TEST_F(Pets, OnlyAnAcceptedSummonReachesItsCaller) {
    int calls = 0;
    // The refusal comes first, so a count of 1 can come only from the accepted reply; the
    // refusal's Info goes to the prompts instead.
    for (const char* reply : {R"({"Stat": 1, "Info": "元宝不足"})", R"({"Stat": 0})"}) {
        requestCallPet([&](const CallReply&) { ++calls; }, CallType{2}, 10);
        answer(R"({"actionId": 12701, "Type": 2, "Times": 10})", reply);
    }
    EXPECT_EQ(calls, 1);
    EXPECT_THAT(prompts, ElementsAre("元宝不足"));
    EXPECT_THAT(getNewBeastList({1, 2}, {1, 3}), ElementsAre());
    EXPECT_THAT(getNewBeastList({2}, {5, 2, 4}), ElementsAre(5, 4));
}

// Screens look up the level, rank and class after a pet's own, add up powers and divide by experience.
TEST_F(Pets, AServersOutlandishNumbersAreHeldToWhatTheRulesTake) {
    // Both ends of the number types are tried: what is too large falls to the model's ceiling,
    // what is negative rises to 0, and a seat outside one to six counts as no seat.
    savePetList(fromJson<Rows<Pet>>(R"([
        {"BeastId": "x", "Level": 2147483647, "Rank": -3, "Class": 2147483647, "Exp": -9223372036854775807,
         "ClassExp": 9223372036854775807, "Power": 9223372036854775807, "Seat": 7},
        {"BeastId": "y", "Level": 6, "Exp": 20, "Seat": -1, "Power": -5}])"));
    const auto x = getPetInfoWithBeastId("x");
    EXPECT_EQ(x->Level, mostPetSteps);
    EXPECT_EQ(x->Rank, 0);
    EXPECT_EQ(x->Class, mostPetSteps);
    EXPECT_EQ(x->Exp, 0);
    EXPECT_EQ(x->ClassExp, mostPetAmount);
    EXPECT_EQ(x->Power, mostPetAmount);
    EXPECT_EQ(x->Seat, 0);
    // The experience offered is the ceiling amount itself, and x already holds that much class
    // experience, so the sum and the climb must both stay within bounds.
    EXPECT_EQ(getPetAfterAddExpLevel("x", mostPetAmount), mostPetSteps);
    EXPECT_EQ(getPetAfterSwallowClass("x", mostPetAmount), mostPetSteps);
    const auto y = getPetInfoWithBeastId("y");
    EXPECT_EQ(y->Seat, 0);
    EXPECT_EQ(y->Power, 0);

    petLevelUp("y", enums::goodsType::PET_EXP_ITEM, 1, 1);
    // Replies are held to the same limits as the saved list, so a growth cannot bring back a
    // number that loading would have refused.
    answer(R"({"actionId": 12703})", R"({"Stat": 0, "Level": 2147483647, "Exp": -1})");
    EXPECT_EQ(y->Level, mostPetSteps);
    EXPECT_EQ(y->Exp, 0);
    petRankUp("y");
    answer(R"({"actionId": 12704})", R"({"Stat": 0, "RankCfgId": 2147483647, "ClassCfgId": -2147483648})");
    EXPECT_EQ(y->Rank, mostPetSteps);
    EXPECT_EQ(y->Class, 0);

    const auto ranked = fromJson<RankedPet>(R"({"HostNickName": "乔峰", "Level": -4, "Seat": 3})");
    EXPECT_EQ(ranked.HostNickName, "乔峰");
    EXPECT_EQ(ranked.Level, 0);
    EXPECT_EQ(ranked.Seat, 3);

    const auto bare = fromJson<PetReply>(R"({"BeastType": 3, "Level": 2147483647})");
    // The flags tell a field that was not sent from one that was sent as zero.
    EXPECT_FALSE(bare.hasBuffs || bare.hasPower);
    EXPECT_EQ(bare.Level, mostPetSteps);
    const auto full = fromJson<PetReply>(R"({"Power": 5, "Buffs": {"attack": 1.5}})");
    EXPECT_TRUE(full.hasBuffs && full.hasPower);
}

// The rank list draws every entry that the server sends.
TEST_F(Pets, ARankListKeepsEveryEntry) {
    std::string leaders;
    for (int place = 1; place <= 150; ++place) {
        // Doubled braces are literal ones to fmt, so the first entry reads {"BeastId": "p1",
        // "Power": 4999}.
        leaders += (place > 1 ? "," : "") + fmt::format(R"({{"BeastId": "p{}", "Power": {}}})", place, 5000 - place);
    }
    std::optional<RankReply> got;
    getRank([&](const RankReply& reply) { got = reply; });
    answer(R"({"actionId": 12709})",
           R"({"Stat": 0, "SelfRank": 7, "SelfPower": 900, "Leaderboard": [)" + leaders + "]}");
    ASSERT_TRUE(got);
    EXPECT_EQ(got->SelfRank, 7);
    EXPECT_EQ(got->SelfPower, 900);
    ASSERT_EQ(got->Leaderboard.size(), 150U);
    EXPECT_EQ(got->Leaderboard.back().BeastId, "p150");
}

// Ids that come as numbers go back as numbers, in every request that names a pet.
TEST_F(Pets, IdsGoBackInTheFormTheyCame) {
    // Id 13 is text among numbers on purpose: it must go back quoted while 12 beside it goes back
    // bare.
    savePetList(fromJson<Rows<Pet>>(R"([{"BeastId": 11, "BeastType": 1, "BeastQuality": 1, "Power": 9},
        {"BeastId": 12, "BeastType": 1, "BeastQuality": 1}, {"BeastId": "13", "BeastType": 1, "BeastQuality": 1},
        {"BeastId": 14, "BeastType": 1, "BeastQuality": 1}])"));
    goodsMod::awardAllGoods(fromJson<Awards>(
        R"([{"Type": 503, "Id": 2, "Count": 1, "BeastAttribute": {"Level": 1}, "BeastIdList": [21]}])"));
    const auto mine = getPetInfoWithBeastId(Value(11));
    ASSERT_TRUE(mine);

    petLevelUp(Value(21), enums::goodsType::PET_EXP_ITEM, 1, 1);
    answer(R"({"actionId": 12703, "BeastId": 21})");
    petRankUp(mine->BeastId);
    answer(R"({"actionId": 12704, "BeastId": 11})", R"({"Stat": 0, "ConsumeBeastId": [14]})");
    EXPECT_FALSE(getPetInfoWithBeastId(Value(14)));
    petClassUp(mine->BeastId, {getPetInfoWithBeastId(Value(12))->BeastId, getPetInfoWithBeastId("13")->BeastId});
    answer(R"({"actionId": 12705, "BeastId": 11, "BeastList": "[12,\"13\"]"})");
    // Pets 11 and 21 are left: 14 went with the rank-up, 12 and 13 with the class-up.
    EXPECT_EQ(idsOf(getPetList()), "1121");

    saveFormation(getFormation(), {{1, getPetInfoWithBeastId(Value(21))}, {2, mine}});
    answer(R"({"actionId": 12708, "SeatDict": "{\"1\":21,\"2\":11}"})");
    EXPECT_EQ(getPetInfoWithBeastId(Value(21))->Seat, 1);
    saveFormation(getFormation(), {{1, nullptr}});
    // The mark of an empty seat stays the text "0" even where the ids are numbers.
    answer(R"({"SeatDict": "{\"1\":\"0\"}"})");

    const auto ranked = fromJson<RankedPet>(R"({"BeastId": 99})");
    getRankDetail({}, ranked.BeastId);
    answer(R"({"actionId": 12710, "BeastId": 99})");
}

// A rank-up reads its rank and class from the reply's rank and class rows, a class-up its class alone, and a
// level-up neither: each takes only the pet's own fields otherwise.
TEST_F(Pets, EachGrowthReadsTheRowsOfItsOwnReply) {
    const auto pet = getPetInfoWithBeastId("c");
    const std::string reply = R"({"Stat": 0, "RankCfgId": 2, "ClassCfgId": 3, "Level": 6})";
    const struct {
        void (*grow)();
        int rank;
        int level;
        int petClass;
    } cases[] = {
        {[] { petLevelUp("c", enums::goodsType::PET_EXP_ITEM, 1, 1); }, 1, 6, 1},
        {[] { petRankUp("c"); }, 2, 6, 3},
        {[] { petClassUp("c", {}); }, 1, 6, 3},
    };
    // The same reply serves all three growths, so the pet is set back each time; otherwise a value
    // left by one growth would pass for the next one's result.
    for (const auto& row : cases) {
        pet->Rank = 1;
        pet->Class = 1;
        pet->Level = 5;
        row.grow();
        answer("{}", reply);
        EXPECT_EQ(pet->Rank, row.rank) << &row - cases;
        EXPECT_EQ(pet->Class, row.petClass) << &row - cases;
        EXPECT_EQ(pet->Level, row.level) << &row - cases;
    }
    // A rank-up whose reply names no rank row leaves the rank, whatever else the reply holds.
    pet->Rank = 1;
    pet->Class = 1;
    petRankUp("c");
    answer("{}", R"({"Stat": 0, "Rank": 2, "Class": 2})");
    EXPECT_EQ(pet->Rank, 1);
    EXPECT_EQ(pet->Class, 1);
}

}  // namespace

// The difference is rounded, not cut as a bonus is: 2.3 - 2.0 comes out just under 0.3 in binary
// and a cut would show +0.2%. No change gives an empty text.
TEST(PetIncreases, AreRoundedToOneDecimalAndWholeOnesLoseIt) {
    const struct {
        double now;
        double next;
        const char* shown;
    } cases[] = {{2.0, 2.3, "+0.3%"}, {12.3, 14.3, "+2%"}, {5.5, 5.5, ""}, {0.1, 0.7, "+0.6%"}};
    for (const auto& row : cases) EXPECT_EQ(petMod::buffIncreaseText(row.now, row.next), row.shown) << row.now;
}

// In the seat chooser, with a pet chosen, the other pets' figures stand apart from their labels, in their own colours.
TEST_F(Pets, TheChooserColoursTheFiguresAlone) {
    savePetList(fromJson<Rows<Pet>>(R"([{"BeastId": "a", "BeastType": 1, "BeastQuality": 2, "Power": 70, "Seat": 1},
        {"BeastId": "b", "BeastType": 1, "BeastQuality": 1, "Power": 50}, {"BeastId": "c", "BeastType": 2, "BeastQuality": 1, "Power": 90}])"));
    load(TbHomeBuilding, R"([{"Position": 105, "BuildingType": 1, "Level": 25}])");
    // A press and release at one point, then 60 frames of 20 ms, or 1.2 seconds, for the screen to
    // respond and settle.
    const auto touch = [](Point at) {
        input::postTouch(TouchPhase::began, at);
        input::postTouch(TouchPhase::ended, at);
        for (int frame = 0; frame < 60; ++frame) engine::step(20ms);
    };
    petScenes::petFormation.show();
    for (int frame = 0; frame < 60; ++frame) engine::step(20ms);
    touch({320, 520});
    const auto items = inspect::visibleItems();
    const auto button = std::ranges::find_if(items, [](const auto& item) { return item.name == "上 阵"; });
    ASSERT_NE(button, items.end()) << testing::PrintToString(shown());
    touch(button->object->contentBounds().center());
    EXPECT_THAT(shown(), Contains("战力 : "));
    // The match is on a whole text, so a label and figure drawn as one string would not satisfy
    // it.
    EXPECT_THAT(shown(), Contains("50"));
    EXPECT_THAT(shown(), Contains("90"));
}
