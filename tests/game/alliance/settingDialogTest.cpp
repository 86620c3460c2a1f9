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

}  // namespace
