/*
 * Checks the picture and the title image at the head of each report viewer. A test opens a viewer
 * from a small JSON record and compares the names that seen() collects, one viewer after another.
 */
#include <gmock/gmock.h>

#include "game/mail/screens/reportDialog.h"
#include "tests/game/common/screenTest.h"

namespace {

using testing::Contains;
using testing::Not;

class ReportPictures : public CommonScreenTest {
protected:
    // Waits for the viewer to appear, reads the names, then empties the global group. The order
    // matters: a viewer left open would add its picture and title to the next check.
    static std::vector<std::string> seen() {
        wait(400ms);
        std::vector<std::string> names;
        for (const auto& item : inspect::visibleItems()) names.push_back(item.name);
        globalGroup()->removeChildren();
        return names;
    }
};

TEST_F(ReportPictures, EachKindHeadsItsViewerWithItsPicture) {
    reportDialog::createSpyReport(fromJson<SpyReport>(R"({"SpyTime": "2024-05-15 09:01:00"})"));
    auto names = seen();
    EXPECT_THAT(names, Contains("assets/unpack/other/report_spy.jpg"));
    EXPECT_THAT(names, Contains("text_title_spy_report"));

    reportDialog::createCollectReport(fromJson<CollectReport>(R"({"ReturnTime": "2024-05-15 09:02:00"})"));
    names = seen();
    EXPECT_THAT(names, Contains("assets/unpack/other/report_collect.jpg"));
    EXPECT_THAT(names, Contains("text_title_collect_report"));

    // A return report shares the collect picture but has its own title, and shows neither the win
    // nor the lose mark.
    reportDialog::createReturnReport(fromJson<ReturnReport>("{}"));
    names = seen();
    EXPECT_THAT(names, Contains("assets/unpack/other/report_collect.jpg"));
    EXPECT_THAT(names, Contains("text_title_return_report"));
    EXPECT_THAT(names, Not(Contains("report_win")));
    EXPECT_THAT(names, Not(Contains("report_lose")));

    reportDialog::createBeCurseReport(fromJson<CurseReport>(R"({"CurseTime": "2024-05-15 09:03:00"})"), 0);
    names = seen();
    EXPECT_THAT(names, Contains("assets/unpack/other/report_be_curse.jpg"));
    EXPECT_THAT(names, Contains("text_title_be_curse_report"));

    // This kind shares the spy picture but must not show the spy title.
    reportDialog::createDYNSpyReport(fromJson<DynSpyReport>("{}"));
    names = seen();
    EXPECT_THAT(names, Contains("assets/unpack/other/report_spy.jpg"));
    EXPECT_THAT(names, Not(Contains("text_title_spy_report")));
}

}  // namespace
