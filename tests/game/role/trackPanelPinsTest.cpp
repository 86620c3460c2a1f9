/*
 * Checks the texts of a track panel in its row and popup forms. Each case sets the lord's level
 * and the track's level and experience in the shared role, builds a new panel, and compares the
 * texts drawn under it. The role must be set before the panel is built, because the texts are read
 * straight afterwards.
 */
#include <gmock/gmock.h>

#include "game/role/model/martialTracks.h"
#include "game/role/screens/trackPanel.h"
#include "tests/game/common/screenTest.h"

namespace {

using TrackPanelPins = CommonScreenTest;
using roleDetailDialog::TrackPanel;
using Track = martialTracks::Track;

// Keeps only the text items, in the order the inspection returns them, so a caller can compare a
// whole row as one list.
std::vector<std::string> textsOf(Track track, TrackPanel::Form form) {
    const auto panel = display::make<TrackPanel>(display::newGroup(), track, Point{0, 0}, form);
    std::vector<std::string> texts;
    for (const auto& named : inspect::namesUnder(panel, 100)) {
        if (named.kind == inspect::Item::Kind::text) texts.push_back(named.name);
    }
    return texts;
}

// The rows are by position, level 0 first: a level beyond the table is full, with the last row's leadership.
TEST_F(TrackPanelPins, ALevelBeyondTheTableIsFullWithTheLastLeadership) {
    table("TcWudaoUpgrade", R"([{"Level": 0, "NeedExp": 160, "Leadership": 0}, {"Level": 1, "NeedExp": 324,
        "Leadership": 6}, {"Level": 2, "NeedExp": 399, "Leadership": 9}])");
    // The lord stands well above every track level used here, so the message about the lord's cap
    // does not replace the experience.
    role.RoleLevel = 30;
    const struct {
        int level;
        std::int64_t exp;
        std::vector<std::string> row;
        std::string next;
    } cases[] = {
        {0, 0, {"武道", "LV.0", "统率:+0", "经验:", "0/160"}, "(下一级: +6)"},
        {1, 40, {"武道", "LV.1", "统率:+6", "经验:", "40/324"}, "(下一级: +9)"},
        {2, 7, {"武道", "LV.2", "统率:+9", "经验:", "7/399"}, "已满级"},
        {5, 7, {"武道", "LV.5", "统率:+9", "经验:", "已满级"}, "已满级"},
    };
    // Level 2 is the last row: its row still reads 7/399, while the popup already says the track
    // is full. Level 5 has no row, so the experience is replaced too and the leadership stays at
    // 9.
    for (const auto& [level, exp, row, next] : cases) {
        role.WudaoLevel = level;
        role.WudaoExp = exp;
        EXPECT_EQ(textsOf(Track::wudao, TrackPanel::Form::row), row) << level;
        EXPECT_THAT(textsOf(Track::wudao, TrackPanel::Form::popup), testing::Contains(next)) << level;
    }
}

// Both levels are 4, and equality is enough to reach the cap. The experience label has to go, not
// merely be joined by the message.
TEST_F(TrackPanelPins, ATrackAtTheLordsLevelTellsItsCapInsteadOfItsExperience) {
    role.RoleLevel = 4;
    role.BadaoLevel = 4;
    const auto texts = textsOf(Track::badao, TrackPanel::Form::row);
    EXPECT_THAT(texts, testing::Contains("霸道等级已达上限,请提升城主等级"));
    EXPECT_THAT(texts, testing::Not(testing::Contains("经验:")));
}

}  // namespace
