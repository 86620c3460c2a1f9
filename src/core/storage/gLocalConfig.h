#pragma once

#include <map>
#include <optional>
#include <string>

#include "base/value.h"

/// Of an achievement's type: the position of the stage whose banner was shown last.
struct AnnouncedStage {
    int Sid = 0;
};

/// The device's settings. Whoever changes one calls `gLocalConfig::save`.
struct LocalSettings {
    int DataVersion = 1;  ///< Of the design tables that the client holds.
    double volume = 1;
    bool isHideFight = false;
    /// By the role's `ServiceId`, then by the achievement's type.
    std::map<std::string, std::map<std::string, AnnouncedStage>> achievement;

    // The small map's switches; absent means the map's own default.
    std::optional<bool> showAlly;
    std::optional<bool> showTask;
    std::optional<bool> showCity;
    std::optional<bool> showFlex;
    std::optional<bool> showRes;
    std::optional<bool> showAreaInfo;
    std::optional<bool> showOterOffice;
};

namespace gLocalConfig {

extern LocalSettings data;

/// Reads the settings and the design tables saved by earlier logins. False when a file is damaged: the warning is then
/// on screen, nothing is saved any more, and the start must go no further.
bool init();

void save();

/// Replaces the design tables, given by name, at once and for later starts.
void updataSetting(const Value& tables);

}  // namespace gLocalConfig
