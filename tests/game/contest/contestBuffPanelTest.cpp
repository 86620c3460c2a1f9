/*
 * Builds the buff panel twice, for a halved income and for an attack bonus, and checks the fill
 * colour of the highlighted pieces. Each piece is found by its exact words among the text objects
 * under the panel, so a figure must stand as a text of its own to be matched.
 */
#include "game/contest/screens/manorInfoBox.h"
#include "tests/support/displayTree.h"
#include "tests/support/modelTest.h"
#include "ui/widgets/colors.h"

namespace {

class ContestBuffPanel : public ModelTest {};

// The effect line's highlighted parts: the halved income in red, the attack's share and its word in palette 7.
TEST_F(ContestBuffPanel, TheEffectLineHighlightsItsFigures) {
    const struct {
        ManorBuff buff;
        std::vector<std::pair<std::string, int>> coloured;
    } cases[] = {
        {{.Score = 0.5, .ScoreEndTime = in(60)}, {{"收益减少50%", 9}}},
        {{.Attack = 20, .AttackEndTime = in(60)}, {{"20%", 7}, {"攻击", 7}}},
    };
    for (const auto& [buff, coloured] : cases) {
        std::function<void()> refresh;
        const auto panel = pvpUi::createBuffPanel(display::newGroup(globalGroup()), buff, SCREEN_CENTER, refresh);
        for (const auto& [text, colour] : coloured) {
            const auto found = objectsUnder<display::TextObject>(panel);
            const auto shown = std::ranges::find(found, text, [](const auto& object) { return object->text(); });
            // Stops the test when the words are missing, so the next line never dereferences the
            // end iterator.
            ASSERT_NE(shown, found.end()) << text;
            EXPECT_EQ((*shown)->fill, uiMod::getNewColorParams(colour)) << text;
        }
        display::remove(panel);
    }
}

}  // namespace
