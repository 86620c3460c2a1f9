/*
 * Drives the hall's edit tab with posted taps and text, and compares the fill colours of visible
 * texts before and after typing.
 */
#include "game/alliance/screens/hallView.h"
#include "tests/game/common/screenTest.h"
#include "ui/widgets/colors.h"

namespace {

using HallEditing = CommonScreenTest;

/// The colour of the shown text that reads so.
std::optional<Color> colourOf(std::string_view text) {
    for (const auto& item : inspect::visibleItems()) {
        if (item.name == text) return item.object->fill;
    }
    // An empty optional equals no colour, so a text that is not on screen fails the comparison
    // too.
    return std::nullopt;
}

TEST_F(HallEditing, AnEmptyFieldShowsItsHintInBrownAndTypedTextInTheTitleColour) {
    allianceHallView::createEditTab(display::newGroup());
    wait(50ms);
    const Color hint = uiMod::getNewColorParams(10);
    const Color typed = uiMod::getNewColorParams(2);
    // With equal colours the checks below could not tell hint from typed text.
    ASSERT_NE(hint, typed);
    EXPECT_EQ(colourOf("(输入最多60个字)"), hint);

    // Kept in a local, since the iterator found next points into it.
    const auto field = inspect::visibleItems();
    const auto shown = std::ranges::find(field, std::string("(输入最多60个字)"), &inspect::Item::name);
    ASSERT_NE(shown, field.end());
    tap(shown->bounds.center());
    input::postText({"广纳贤才"});
    wait(20ms);
    EXPECT_EQ(colourOf("广纳贤才"), typed);
    tap({HALF_W, 40});
    wait(50ms);
    EXPECT_EQ(colourOf("广纳贤才"), typed);
}

}  // namespace
