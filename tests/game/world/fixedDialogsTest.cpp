#include "core/globals.h"
#include "game/world/model/cfgTransMod.h"
#include "game/world/model/crossServerMod.h"
#include "game/world/model/worldLookups.h"
#include "game/world/sceneNames.h"
#include "platform/text.h"
#include "tests/game/common/screenTest.h"

namespace {

class FixedDialogs : public CommonScreenTest {
protected:
    /// The lines of a text cut at this many display units: a character of ASCII is one, any other two.
    static int linesWhenCut(const std::string& text, int units) {
        int lines = 1;
        int used = 0;
        for (std::size_t at = 0; at < text.size();) {
            const auto lead = static_cast<unsigned char>(text[at]);
            const std::size_t length = lead < 0x80 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
            const int width = lead < 0x80 ? 1 : 2;
            if (used + width > units) {
                ++lines;
                used = 0;
            }
            used += width;
            at += length;
        }
        return lines;
    }

    static int linesShown(const std::string& text) {
        for (const auto& item : inspect::visibleItems()) {
            if (item.kind == inspect::Item::Kind::text && item.name == text)
                return item.object.as<display::TextObject>()->lineCount();
        }
        ADD_FAILURE() << "not shown: " << text;
        return 0;
    }
};

TEST_F(FixedDialogs, DescriptionsAreCutAtTheirWidths) {
    cfgTransMod::init();
    const MapTile tile = cfgTransMod::getMapDungeonFort().begin()->first;
    const auto fort = worldMapLogicMod::getDungeonFortCfg(tile.x, tile.y);
    ASSERT_TRUE(fort);
    buildingInfoDialog::create({.fortCfg = fort});
    wait(500ms);
    const std::string indented = "    " + fort->Desc;
    EXPECT_EQ(linesShown(indented), linesWhenCut(indented, 20));
    globalGroup()->removeChildren();
    wait(10ms);

    constexpr int capital = 1;
    buildingInfoDialog::create({.dialogId = capital});
    wait(500ms);
    const auto building = crossServerMod::getWorldForceBuildingConfig(capital);
    EXPECT_EQ(linesShown(building->Desc), linesWhenCut(building->Desc, 19));
}

}  // namespace

// The drops' heading has a line under it; the heading of a monster's task has none.
TEST_F(FixedDialogs, OnlyTheDropsHeadingIsUnderlined) {
    const std::pair<std::optional<PointShowCfg>, std::size_t> cases[]{{std::nullopt, 1},
                                                                      {PointShowCfg{.OwnerName = "峨眉"}, 0}};
    for (const auto& [show, lines] : cases) {
        monsterInfoDialog::create(std::make_shared<MapPoint>(MapPoint{.lv = 3,
                                                                      .monsterType = 1,
                                                                      .showCfg = show,
                                                                      .taskType = "悬赏",
                                                                      .taskIntro = "击退",
                                                                      .taskDesc = "山中恶徒"}));
        wait(600ms);
        EXPECT_EQ(shown("line_1").size(), lines) << lines;
        display::stage()->removeChildren();
    }
}
