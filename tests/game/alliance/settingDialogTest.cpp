#include <gtest/gtest.h>

#include <memory>

#include "game/alliance/screens/settingDialog.h"
#include "game/rules/allianceRecords.h"
#include "tests/game/common/screenTest.h"

namespace {

using SettingDialog = CommonScreenTest;

TEST_F(SettingDialog, TheSwitchesChangeTheCallersRecordAsSoonAsTheyAreFlipped) {
    runtime::data::TbAllianceMember.AuthLv = 1;
    const auto record = std::make_shared<settingDialog::SettingsRecord>();
    settingDialog::create(record, 3);
    wait(400ms);
    // The missing switches are written in as off when the tab is built.
    EXPECT_EQ(record->NeedAdmitApply, 0);
    EXPECT_EQ(record->RecommendSwitch, 0);
    tap({200, 300});
    wait(10ms);
    EXPECT_EQ(record->NeedAdmitApply, 1);
    EXPECT_EQ(record->RecommendSwitch, 0);
    runtime::data::TbAllianceMember = {};
}

// Who may flip which switch: the join audit for the leader and the deputy, self-recommendation for the leader
// alone; a rank that is missing counts as a deputy's here.
TEST_F(SettingDialog, EachSwitchFlipsOnlyForTheRanksThatHoldItsRight) {
    struct Case {
        int rank;
        int audit;
        int recommend;
    };
    const Case cases[] = {{1, 1, 1}, {2, 1, 0}, {0, 1, 0}, {3, 0, 0}, {5, 0, 0}};
    for (const auto& [rank, audit, recommend] : cases) {
        runtime::data::TbAllianceMember.AuthLv = rank;
        const auto record = std::make_shared<settingDialog::SettingsRecord>();
        const auto dialog = settingDialog::create(record, 3);
        wait(400ms);
        tap({200, 300});
        wait(10ms);
        tap({200, 420});
        wait(10ms);
        EXPECT_EQ(record->NeedAdmitApply, audit) << "rank " << rank;
        EXPECT_EQ(record->RecommendSwitch, recommend) << "rank " << rank;
        display::remove(dialog);
        wait(10ms);
    }
    runtime::data::TbAllianceMember = {};
}

}  // namespace
