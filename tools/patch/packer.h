#pragma once

#include <optional>
#include <string>

namespace patch {

struct Levels {
    /// The patch level that the list brings; by default 0.1 above the build's.
    std::optional<double> version;
    double minVersion = 0;
};

/// Writes patchList.json and its files into `target`, to be served as "patcher/BUILD_VERSION/". The files of `source`:
///
///     config/settings/TcVip.lua        replaces the module config.settings.TcVip
///     TcBuilding.json                  overlays that design table
///     assets/pack/box/2/frame.png      replaces a frame of sheet 2 of the pack "box"
///     assets/unpack/bg/login_bg.jpg    replaces that picture
///
/// Throws when a file cannot be read or written.
void packFolder(const std::string& source, const std::string& target, const Levels& levels);

}  // namespace patch
