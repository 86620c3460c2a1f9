#pragma once

#include <memory>

#include <optional>
#include <string>

#include "base/record.h"
#include "platform/display.h"

/// A standalone dialog of the alliance's settings: notices and names, the flag, and the join and recommendation
/// switches, working from the record its caller hands over.
namespace settingDialog {

struct SettingsRecord {
    std::string InNotice;
    std::string OutNotice;
    std::string Name;
    std::string ShortName;
    int RenameTimes = 0;
    std::optional<int> FlagId;
    std::optional<int> NeedAdmitApply;
    std::optional<int> RecommendSwitch;
};
RECORD(SettingsRecord, InNotice, OutNotice, Name, ShortName, RenameTimes, FlagId, NeedAdmitApply, RecommendSwitch)

/// Slides up in the global layer and shows `tab` first.
Group create(std::shared_ptr<SettingsRecord> record, int tab = 1);

}  // namespace settingDialog
