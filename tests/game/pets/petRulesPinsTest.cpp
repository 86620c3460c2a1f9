/*
 * Checks three rules that turn design rows into what a pet shows: the colour of its class, the
 * order and pictures of its attributes, and the cutting of a bonus. The colour and bonus tests
 * write their own design tables first, and the bonus test rewrites the pet row for each value
 * before it asks for the result.
 */
#include "game/pets/model/petMod.h"
#include "game/pets/model/petRules.h"
#include "tests/support/modelTest.h"

namespace {

using namespace petMod;

using PetRulePins = ModelTest;

// A class's colour tier picks its palette colour; an unknown tier is plain colour 1.
TEST_F(PetRulePins, EachClassTierHasItsColour) {
    table("TcSpiritBeastClass", R"([{"Id": 1, "ClassColor": 1}, {"Id": 2, "ClassColor": 2}, {"Id": 3, "ClassColor": 3},
        {"Id": 4, "ClassColor": 4}, {"Id": 5, "ClassColor": 5}, {"Id": 6, "ClassColor": 6}, {"Id": 7, "ClassColor": 7},
        {"Id": 8, "ClassColor": 0}])");
    // Classes 7, 8 and 9 reach colour 1 in different ways: tiers 7 and 0 have no colour of their
    // own, and class 9 has no row at all.
    for (const auto& [classId, colour] :
         {std::pair{1, 1}, {2, 6}, {3, 18}, {4, 23}, {5, 19}, {6, 8}, {7, 1}, {8, 1}, {9, 1}}) {
        EXPECT_EQ(getPetClassColor(classId), colour) << classId;
    }
}

// The six attributes in their order of display, with their words and pictures: dodge before precision.
TEST_F(PetRulePins, TheAttributesShowInTheirOwnOrderWithTheirPictures) {
    const std::pair<const char*, const char*> expected[] = {
        {"攻击", "assets/unpack/icon/roleBuff/role_buff_atk.png"},
        {"血量", "assets/unpack/icon/roleBuff/role_buff_health.png"},
        {"闪避", "assets/unpack/icon/roleBuff/role_buff10.png"},
        {"命中", "assets/unpack/icon/roleBuff/role_buff9.png"},
        {"暴击", "assets/unpack/icon/roleBuff/role_buff11.png"},
        {"坚韧", "assets/unpack/icon/roleBuff/role_buff12.png"},
    };
    const auto looks = getBuffShowCfg();
    ASSERT_EQ(looks.size(), std::size(expected));
    for (std::size_t place = 0; place < looks.size(); ++place) {
        EXPECT_EQ(looks[place].text, expected[place].first);
        EXPECT_EQ(looks[place].path, expected[place].second);
    }
}

// The bonus cuts toward zero: 12.38 and 12.35 give 12.3, a negative one keeps its sign.
TEST_F(PetRulePins, ABonusIsCutTowardZero) {
    // Quality and rank multiply by 1, while the class ratio and the growth ratios are 0, so the
    // initial value reaches the cut unchanged.
    table("TcSpiritBeastQualityRatio", R"([{"QualityLevel": 1, "Ratio": 1}])");
    table("TcSpiritBeastRank", R"([{"Id": 1, "AttributeRatio": 1}])");
    table("TcSpiritBeastClass", R"([{"Id": 1, "AttributeRatio": 0}])");
    // Rounding would turn 12.38 into 12.4, and a floor would take -0.46 to -0.5; both would fail
    // here.
    for (const auto& [initial, expected] : {std::pair{12.38, 12.3}, {12.35, 12.3}, {7.0, 7.0}, {-0.46, -0.4}}) {
        table("TcSpiritBeast", R"([{"Id": 1, "BeastType": 1, "QualityLevel": 1, "InitialAttribute": [)" +
                                   std::to_string(initial) + R"(, 0, 0, 0, 0, 0],
            "InitialAttributeRatio": [0, 0, 0, 0, 0, 0]}])");
        EXPECT_DOUBLE_EQ(getPetBuffValue(1, 1, 3, 1, 1, PetAttribute::attack), expected) << initial;
    }
}

}  // namespace
