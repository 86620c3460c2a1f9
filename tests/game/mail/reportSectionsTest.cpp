#include "game/mail/screens/reportDialog.h"
#include "platform/inspect.h"
#include "tests/support/requestTest.h"

namespace {

using ReportSections = RequestTest;

}  // namespace

// Each side's column sums its pets under them: "灵兽战力" run straight into the power, as two runs.
TEST_F(ReportSections, APetColumnSumsItsPowerRightAfterItsLabel) {
    const auto viewer =
        display::make<reportDialog::ReportViewerObject>(display::newGroup(), reportDialog::ViewerOptions{});
    viewer->insertPetLostInfo({{1, {.BeastType = 3, .BeastQuality = 2, .Power = 1200}},
                               {4, {.BeastType = 1, .BeastQuality = 4, .Power = 800}}},
                              {{2, {.BeastType = 7, .BeastQuality = 6, .Power = 2100}}});
    std::vector<std::string> texts;
    for (const auto& item : inspect::visibleItems()) texts.push_back(item.name);
    EXPECT_EQ(std::ranges::count(texts, std::string("灵兽战力")), 2);
    EXPECT_THAT(texts, testing::IsSupersetOf({"2000", "2100"}));
}
