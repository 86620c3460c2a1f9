/*
 * Opens the lost-skill dialog with one fragment too few and again with just enough, and reads the
 * fill colour of the count drawn. Each pass loads its own records before the dialog is built, and
 * removes the dialog before the next pass, so a lookup by text cannot hit the earlier count.
 */
#include <fmt/format.h>

#include "game/rules/goodsRecords.h"
#include "game/trials/model/lostSkillMod.h"
#include "game/trials/screens/lostSkillParts.h"
#include "tests/game/common/screenTest.h"
#include "ui/widgets/colors.h"

namespace {

using namespace runtime::data;
using ComposeCount = CommonScreenTest;

// The first visible item named exactly `text` decides; with none, nullopt equals no colour and the
// comparison fails.
std::optional<Color> colourOf(std::string_view text) {
    for (const auto& item : inspect::visibleItems()) {
        if (item.name == text) return item.object->fill;
    }
    return std::nullopt;
}

// Only the count held is red below the need and green at it: "拥有：" keeps the body's colour.
TEST_F(ComposeCount, OnlyTheCountHeldTakesTheColourOfTheNeed) {
    const int needed = lostSkillMod::getPiecesNum(1);
    // A need above 1 keeps the short case, `needed - 1`, at one fragment or more.
    ASSERT_GT(needed, 1);
    const struct {
        int held;
        int colour;
    } cases[] = {{needed - 1, uiMod::palette::deepRed}, {needed, uiMod::palette::darkGreen}};
    for (const auto& [held, colour] : cases) {
        SCOPED_TRACE(held);
        load(TbLostSkill, R"([{"JobId": 1, "Rank": 0, "Slot": [0, 5, 9, 13, 17, 21]}])");
        load(TbItem, fmt::format(R"([{{"ItemType": 4, "ItemId": 1, "Count": {}}}])", held));
        const auto hall = lostSkillDialog::create(display::newGroup());
        wait(1s);
        tap({90, 480});
        wait(500ms);
        EXPECT_EQ(colourOf("拥有："), uiMod::getNewColorParams(uiMod::palette::body));
        EXPECT_EQ(colourOf(std::to_string(held)), uiMod::getNewColorParams(colour));
        lostSkillDialog::cancelTimer();
        globalGroup()->removeChildren();
        hall->removeSelf();
    }
}

}  // namespace
