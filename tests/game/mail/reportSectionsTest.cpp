#include "game/common/headMod.h"
#include "game/mail/screens/reportDialog.h"
#include "platform/inspect.h"
#include "tests/support/requestTest.h"

namespace {

using ReportSections = RequestTest;

void findPets(const Group& group, std::vector<PetIcon>& pets) {
    for (const auto& child : group->children()) {
        if (const auto pet = child.as<headMod::PetIconObject>()) {
            pets.push_back(pet);
        } else if (const auto inner = child.as<display::GroupObject>()) {
            findPets(inner, pets);
        }
    }
}

// Each side's pets are icons of 100 points, 115 apart: seats 1 to 3 down the right of its column, 4 to 6 down the
// left, seats 1 and 4 at the top.
TEST_F(ReportSections, APetColumnSeatsItsPetsInTwoFiles) {
    const auto viewer =
        display::make<reportDialog::ReportViewerObject>(display::newGroup(), reportDialog::ViewerOptions{});
    viewer->insertPetLostInfo({{1, {.BeastType = 3}}, {4, {.BeastType = 1}}, {6, {.BeastType = 2}}},
                              {{2, {.BeastType = 7}}});
    std::vector<PetIcon> pets;
    findPets(viewer, pets);
    ASSERT_EQ(pets.size(), 4U);
    for (const auto& pet : pets) EXPECT_NEAR(pet->contentBounds().width(), 100, 0.5);
    const Point seat1 = pets[0]->contentBounds().center();
    const Point seat4 = pets[1]->contentBounds().center();
    const Point seat6 = pets[2]->contentBounds().center();
    const Point defender2 = pets[3]->contentBounds().center();
    EXPECT_NEAR(seat1.x - seat4.x, 115, 0.5);
    EXPECT_NEAR(seat1.y, seat4.y, 0.5);
    EXPECT_NEAR(seat6.y - seat4.y, 230, 0.5);
    EXPECT_NEAR(defender2.y - seat1.y, 115, 0.5);
    EXPECT_NEAR(defender2.x - seat1.x, 300, 0.5);
}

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

// Each class's star is grey while its star rank is 0, and only then; attacker's four classes first, then the
// defender's.
TEST_F(ReportSections, ALostSkillStarIsGreyAtRankZeroAlone) {
    const auto viewer =
        display::make<reportDialog::ReportViewerObject>(display::newGroup(), reportDialog::ViewerOptions{});
    viewer->insertLostSkillInfo({.atkRankList = {0, 2, 0, 5}, .defendRankList = {1, 0, 0, 3}});
    std::vector<bool> grey;
    for (const auto& item : inspect::visibleItems()) {
        if (item.name.ends_with("trials_star")) grey.push_back(item.object->effect == display::Effect::grayscale);
    }
    EXPECT_EQ(grey, (std::vector<bool>{true, false, true, false, false, true, true, false}));
}
