// The guard chooser: which types it offers and in what order, the count chosen against the leadership, the slider,
// the leadership and load lines, the click of another candidate, and what the confirm and the cancel hand back.
#include "game/battle/screens/guardChooser.h"
#include "game/role/model/buffMod.h"
#include "game/role/model/buffRecords.h"
#include "game/rules/discipleRecords.h"
#include "platform/audio.h"
#include "tests/game/battle/armySetupTest.h"
#include "tests/support/displayTree.h"
#include "ui/widgets/slider.h"

namespace {

class GuardChooserBattlePins : public LeadingArmySetupTest {
protected:
    void SetUp() override {
        LeadingArmySetupTest::SetUp();
        table("TcDisciple", R"([{"DiscipleType": 1, "Name": "一号", "Job": 1, "Load": 2},
                                {"DiscipleType": 2, "Name": "二号", "Job": 2, "Load": 5},
                                {"DiscipleType": 3, "Name": "三号", "Job": 3, "Load": 7},
                                {"DiscipleType": 4, "Name": "四号", "Job": 4, "Load": 3}])");
        table("TcResCollect", R"([{"ResType": 2, "UnitLoad": 3}])");
        load(runtime::data::TbDisciple, R"([{"DiscipleType": 1, "Count": 50}, {"DiscipleType": 2, "Count": 30},
                                             {"DiscipleType": 3, "Count": 0}, {"DiscipleType": 4, "Count": 120}])");
        audio::setObserver([this](const std::string& path) { sounds.push_back(path); });
    }

    void TearDown() override {
        audio::setObserver({});
        CommonScreenTest::TearDown();
    }

    /// Type 1 already stands in slot 1 with 10 guards: a load of 20, 22 once raised.
    void open(std::optional<int> resource = {}, Formation embattle = {{1, 10, 1}}) {
        globalGroup()->removeChildren();
        setArmiesDialog::showGuardChooser({.embattle = std::move(embattle),
                                           .resource = resource,
                                           .onChosen = [this](const FormationSlot& slot) { chosen = slot; }});
        wait(10ms);
    }

    static std::vector<std::string> textsNamed(std::string_view prefix) {
        std::vector<std::string> found;
        for (const auto& item : inspect::visibleItems()) {
            if (item.kind == inspect::Item::Kind::text && item.name.starts_with(prefix)) found.push_back(item.name);
        }
        return found;
    }

    static Slider slider() {
        const auto sliders = objectsUnder<gameUiMod::SliderObject>(globalGroup());
        return sliders.empty() ? nullptr : sliders.front();
    }

    static void tapText(std::string_view text) {
        const auto found = shown(text);
        ASSERT_FALSE(found.empty()) << text;
        tap(found.front()->contentBounds().center());
        wait(10ms);
    }

    std::optional<FormationSlot> chosen;
    std::vector<std::string> sounds;
};

TEST_F(GuardChooserBattlePins, OffersTheFreeTypesHighestFirstWithTheFirstChosenUpToTheCap) {
    open();
    EXPECT_TRUE(isShown("* 不可选择已上阵侍卫"));
    EXPECT_TRUE(isShown("统率:100"));
    // Type 1 stands in the line-up and type 3 has nobody idle.
    EXPECT_FALSE(isShown("一号"));
    EXPECT_FALSE(isShown("三号"));
    const auto four = shown("四号"), two = shown("二号");
    ASSERT_EQ(four.size(), 1U);
    ASSERT_EQ(two.size(), 1U);
    EXPECT_EQ(two.front()->localToContent() - four.front()->localToContent(), (Point{156, 0}));
    // 120 idle of type 4 and a cap of 100: 100 chosen, 20 left; the others show all they hold.
    EXPECT_EQ(textsNamed("剩余:"), (std::vector<std::string>{"剩余:20", "剩余:30"}));
    // The chosen count stands in white on the portrait.
    const auto items = inspect::visibleItems();
    const auto count = std::ranges::find(items, std::string("100"), &inspect::Item::name);
    ASSERT_NE(count, items.end());
    EXPECT_EQ(count->object->fill, Color::white());
    const auto bar = slider();
    ASSERT_TRUE(bar);
    EXPECT_EQ(bar->getValue(), 100);
    // (20 + 100 × 3) × 1.1
    EXPECT_TRUE(isShown("负重:"));
    EXPECT_TRUE(isShown("352"));

    // The slider's value is the chosen count, the remaining count and the load.
    bar->setCurValue(1);
    wait(10ms);
    EXPECT_EQ(textsNamed("剩余:").front(), "剩余:119");
    EXPECT_TRUE(isShown("25"));  // (20 + 3) × 1.1 = 25.3
    tapText("确   定");
    ASSERT_TRUE(chosen);
    EXPECT_EQ(chosen->type, 4);
    EXPECT_EQ(chosen->num, 1);
}

// Another candidate clicks, gives the previous one back all its guards and takes as many as it holds under the cap;
// the selected one again does nothing.
TEST_F(GuardChooserBattlePins, AnotherCandidateTakesTheSelectionAndTheSlider) {
    open();
    sounds.clear();
    tapText("二号");
    ASSERT_EQ(sounds.size(), 1U);
    EXPECT_NE(sounds.front().find("button/common"), std::string::npos);
    EXPECT_EQ(textsNamed("剩余:"), (std::vector<std::string>{"剩余:120", "剩余:0"}));
    EXPECT_EQ(slider()->getValue(), 30);
    EXPECT_TRUE(isShown("187"));  // (20 + 30 × 5) × 1.1
    EXPECT_EQ(objectsUnder<gameUiMod::SliderObject>(globalGroup()).size(), 1U);
    sounds.clear();
    tapText("二号");
    EXPECT_TRUE(sounds.empty());
    EXPECT_EQ(slider()->getValue(), 30);
    tapText("确   定");
    ASSERT_TRUE(chosen);
    EXPECT_EQ(chosen->type, 2);
    EXPECT_EQ(chosen->num, 30);
}

TEST_F(GuardChooserBattlePins, GatheringCountsTheAmountInTheResourcesUnits) {
    open(2);
    EXPECT_TRUE(isShown("可采集:"));
    EXPECT_FALSE(isShown("负重:"));
    EXPECT_TRUE(isShown("small_res_2"));
    EXPECT_TRUE(isShown("117"));  // 352 / 3
    slider()->setCurValue(99);
    wait(10ms);
    EXPECT_TRUE(isShown("116"));  // (20 + 297) × 1.1 = 348.7, 348 / 3
}

TEST_F(GuardChooserBattlePins, CancelAndCloseChangeNothing) {
    open();
    tapText("取   消");
    EXPECT_FALSE(chosen);
    EXPECT_FALSE(isShown("选择侍卫"));
}

// With nobody free the popup says so, shows the line-up's own load, and its confirm only closes it.
TEST_F(GuardChooserBattlePins, WithNobodyFreeTheLineUpsOwnLoadStands) {
    for (const auto resource : {std::optional<int>{}, std::optional<int>{2}}) {
        SCOPED_TRACE(resource.value_or(0));
        open(resource, {{1, 10, 1}, {2, 1, 2}, {4, 1, 3}});
        const auto note = shown("当前没有可供派遣侍卫。");
        ASSERT_EQ(note.size(), 1U);
        EXPECT_DOUBLE_EQ(note.front()->localToContent().x, HALF_W);
        // Types 2 and 4 add 5 + 3: (20 + 8) × 1.1 = 30.8; gathering, 30 / 3 = 10.
        EXPECT_TRUE(isShown(resource ? "10" : "30"));
        EXPECT_FALSE(slider());
        tapText("确   定");
        EXPECT_FALSE(chosen);
        EXPECT_FALSE(isShown("选择侍卫"));
    }
}

}  // namespace
