// The preparation dialog's own frame: its title by kind, its two tabs, its slides and its closing roads.
#include "game/common/battleDoors.h"
#include "game/rules/discipleRecords.h"
#include "game/rules/preparation.h"
#include "platform/shapes.h"
#include "tests/game/common/screenTest.h"
#include "tests/support/displayTree.h"

namespace {

using enum enums::battleType;

class PreparationDialog : public CommonScreenTest {
protected:
    void SetUp() override {
        CommonScreenTest::SetUp();
        load(runtime::data::TbDisciple, R"([{"DiscipleType": 1, "Count": 10}])");
        role.CurrentPower = 10;
    }
};

TEST_F(PreparationDialog, EachKindHasItsTitleAndTheTwoTabs) {
    for (const auto& [kind, title] : {std::pair{SELF_DEFEND_FRIEND, "text_title_set_defend"},
                                      {SAVE_EXPRESS_FORMATION, "text_title_charge_dart_lineup"},
                                      {HEGEMONY_BATTLE_EMBATTLE, "text_hegemony_embattle"},
                                      {SAVE_HEGEMONY_BATTLE, "text_title_march"},
                                      {WM_RESOURCE_BATTLE, "text_title_march"},
                                      {TRIALS_ATK, "text_title_march"}}) {
        SCOPED_TRACE(title);
        globalGroup()->removeChildren();
        ASSERT_TRUE(battlePrepareDialog::create({.battleType = kind, .positionData = {.x = 7, .y = 8}}));
        wait(400ms);
        EXPECT_TRUE(isShown(title));
        for (const char* other :
             {"text_title_set_defend", "text_title_charge_dart_lineup", "text_hegemony_embattle", "text_title_march"}) {
            if (std::string_view(other) != title) {
                EXPECT_FALSE(isShown(other)) << other;
            }
        }
        EXPECT_TRUE(isShown("出战侍卫"));
        EXPECT_TRUE(isShown("灵兽阵法"));
    }
}

// It slides up from the bottom edge in 300 ms over a nearly clear mask that keeps touches off what lies beneath; the
// close button calls the caller's listener once and slides it down in 300 ms, after which it is gone.
TEST_F(PreparationDialog, ItSlidesInAndOutInThreeTenthsOfASecond) {
    const Group dialog = battlePrepareDialog::create(
        {.battleType = WM_RESOURCE_BATTLE, .positionData = {.x = 7, .y = 8}, .closeListener = counter()});
    ASSERT_TRUE(dialog);
    const auto shapes = objectsUnder<display::ShapeObject>(dialog);
    ASSERT_FALSE(shapes.empty());
    const auto mask = shapes.front();
    EXPECT_NEAR(mask->contentWidth(), SCREEN_W, 0.5);
    EXPECT_NEAR(mask->contentHeight(), SCREEN_H, 0.5);
    EXPECT_EQ(mask->fill, Color::black(0.01));
    EXPECT_DOUBLE_EQ(dialog->y, SCREEN_H);
    wait(150ms);
    EXPECT_GT(dialog->y, 0);
    EXPECT_LT(dialog->y, SCREEN_H);
    wait(150ms);
    EXPECT_DOUBLE_EQ(dialog->y, 0);

    const auto close = shown("btn_rect_close");
    ASSERT_FALSE(close.empty());
    tap(close.back()->contentBounds().center());
    EXPECT_EQ(calls, 1);
    wait(150ms);
    EXPECT_GT(dialog->y, 0);
    EXPECT_FALSE(dialog->isRemoved());
    wait(152ms);
    EXPECT_TRUE(dialog->isRemoved());
    EXPECT_EQ(calls, 1);
}

// The caller's callback closes the dialog once its request has succeeded: the listener is called once.
TEST_F(PreparationDialog, TheCallersCloseCallsTheListenerOnce) {
    std::function<void()> closeSetArmy;
    const Group dialog = battlePrepareDialog::create(
        {.battleType = SAVE_HEGEMONY_BATTLE,
         .atkFunc = [&](const FormationRecord& record) { closeSetArmy = record.closeSetArmy; },
         .closeListener = counter(),
         .formationTable = {{1, 5, 2}}});
    ASSERT_TRUE(dialog);
    wait(400ms);
    const auto confirm = shown("保   存");
    ASSERT_FALSE(confirm.empty());
    tap(confirm.back()->contentBounds().center());
    ASSERT_TRUE(closeSetArmy);
    closeSetArmy();
    wait(10ms);
    EXPECT_EQ(calls, 1);
    wait(400ms);
    EXPECT_TRUE(dialog->isRemoved());
    EXPECT_EQ(calls, 1);
}

}  // namespace
