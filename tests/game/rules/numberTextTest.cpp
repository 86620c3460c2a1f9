/*
 * Checks how numbers and durations become text, and how the rounding and chance rules behave at
 * their edges. The text tests run tables of inputs against expected strings, while the rounding
 * tests pick figures that binary fractions store slightly off. In the chance test one generator
 * carries its state from call to call, so the order of the calls there matters.
 */
#include "game/rules/numberText.h"

#include <gtest/gtest.h>

#include "game/rules/battleRandom.h"
#include "game/rules/chance.h"
#include "game/rules/rounding.h"

namespace {

using namespace logicMod;

struct NumberCase {
    double number;
    const char* text;
};

// The fraction is dropped, and the sign does not count as a digit: -123456 takes one comma and
// -123 none.
TEST(NumberText, GroupsDigitsInThrees) {
    const NumberCase cases[] = {{0, "0"},     {999, "999"},   {1000, "1,000"},   {1234567, "1,234,567"},
                                {12.9, "12"}, {-123, "-123"}, {-1234, "-1,234"}, {-123456, "-123,456"}};
    for (const auto& [number, text] : cases) EXPECT_EQ(transNumToLong(number), text);
}

// Digits are cut, not rounded, and larger numbers keep fewer decimals: 9999 gives 9.99K, 12345
// gives 12.3K. As a double 0.29 * 100 is 28.999999999999996, so a bare floor would show 0.28. M is
// the largest unit, hence 1000M.
TEST(NumberText, CutsShortNumbersInDecimal) {
    const NumberCase cases[] = {{0, "0"},
                                {0.5, "0.5"},
                                {0.29, "0.29"},
                                {12.345, "12.34"},
                                {100, "100"},
                                {999.999, "999.99"},
                                {1000, "1K"},
                                {1050, "1.05K"},
                                {1160, "1.16K"},
                                {9999, "9.99K"},
                                {12345, "12.3K"},
                                {99999, "99.9K"},
                                {123456, "123K"},
                                {999999, "999K"},
                                {1000000, "1M"},
                                {1140000, "1.14M"},
                                {12345678, "12.3M"},
                                {123456789, "123M"},
                                {1000000000, "1000M"}};
    for (const auto& [number, text] : cases) EXPECT_EQ(transNum(number), text);
}

TEST(NumberText, WritesDurations) {
    const struct {
        int seconds;
        const char* full;
        const char* brief;
    } cases[] = {{-5, "0m0s", "0m0s"},       {59, "0m59s", "0m59s"},         {3599, "59m59s", "59m59s"},
                 {3600, "1h0m0s", "1h0m"},   {86399, "23h59m59s", "23h59m"}, {86400, "1d0h0m0s", "1d0h"},
                 {90061, "1d1h1m1s", "1d1h"}};
    for (const auto& [seconds, full, brief] : cases) {
        EXPECT_EQ(transSecond(seconds), full);
        // The brief form keeps the two largest units, so 90061 seconds lose their minute and
        // second.
        EXPECT_EQ(transSecond(seconds, false), brief);
    }
}

TEST(Rounding, PercentagesComeOutExact) {
    EXPECT_EQ(roundDown(raiseByPercent(100, 15)), 115);
    EXPECT_EQ(roundDown(raiseByPercent(1000, 0.1 + 0.2)), 1003);
    EXPECT_EQ(shortenByPercent(115, 15), 100);
    // The time is divided by 1.15 and rounded up: 116 gives about 100.87, so 101, while 115 must
    // stay at 100.
    EXPECT_EQ(shortenByPercent(116, 15), 101);
    EXPECT_EQ(shortenByPercent(1000, 25), 800);
    // At -100 percent the divisor would be zero, so the time comes back unchanged.
    EXPECT_EQ(shortenByPercent(60, -100), 60);
    // As a double this product is 7.000000000000001, which a bare ceiling would turn into 8.
    EXPECT_EQ(roundUp(100 * 0.07), 7);
    EXPECT_EQ(roundDown(-0.5), -1);
    EXPECT_GT(roundDown(1e300), 0);
}

TEST(Rounding, TheNumberAfterStopsAtTheTop) {
    EXPECT_EQ(plusOne(7), 8);
    EXPECT_EQ(plusOne(-1), 0);
    // Adding one to the largest value would overflow a signed integer, so the value stays where it
    // is.
    EXPECT_EQ(plusOne(std::numeric_limits<int>::max()), std::numeric_limits<int>::max());
    EXPECT_EQ(plusOne(std::numeric_limits<std::int64_t>::max()), std::numeric_limits<std::int64_t>::max());
}

TEST(Chance, DrawsOnlyBetweenNeverAndAlways) {
    // Seed 1 leads to the state 1015568748, a draw of 49.
    battleRandom::Generator generator;
    // Chances of 0 and 100 are decided without a draw, which leaves the draw of 49 for the third
    // call.
    EXPECT_FALSE(ratioJudgement(generator, 0));
    EXPECT_TRUE(ratioJudgement(generator, 100));
    EXPECT_TRUE(ratioJudgement(generator, 49));
    // The call above used up the draw, so the seed is set again to get 49 once more: it passes at
    // 49 and fails at 48.9.
    generator.randomseed(1);
    EXPECT_FALSE(ratioJudgement(generator, 48.9));
}

}  // namespace
