/*
 * Opens a technology's popup and searches the display tree for the text object that holds its
 * description, to measure its width.
 */
#include <gmock/gmock.h>

#include "game/rules/techTables.h"
#include "game/services/screens/techPopups.h"
#include "platform/text.h"
#include "tests/support/displayTree.h"
#include "tests/support/modelTest.h"

namespace {

using TechPopupWrap = ModelTest;

// A technique's description wraps at 340 points in its popup.
TEST_F(TechPopupWrap, TheDescriptionWrapsAtThreeHundredAndFortyPoints) {
    // No table is loaded here, so the test needs a row with TechId 1 to be there already.
    const auto technique = getSetting::TcTechnology.find(&TechnologyRow::TechId, 1);
    ASSERT_TRUE(technique);
    techNewResearchDialog::showTechPopup(*technique, {});
    engine::step(50ms);
    const auto texts = objectsUnder<display::TextObject>(globalGroup());
    const auto description =
        std::ranges::find_if(texts, [&](const auto& text) { return text->text() == technique->TechDesc; });
    ASSERT_NE(description, texts.end());
    EXPECT_EQ((*description)->width(), 340);
}

}  // namespace
