#pragma once

#include "game/contest/screens/contestMap.h"

/// The overlays that the contest's top bars open over the scene, each into the global group.
namespace pvpNoticeDialog {
/// The battle messages of the contest, with older pages on a pull.
Group create(const ContestMap& map = {});
}  // namespace pvpNoticeDialog

namespace hegemonyRankDialog {
Group newView(const ContestMap& map, const ContestTaskList& tasks);
}  // namespace hegemonyRankDialog

namespace crossRealmRankDialog {
Group newView(const ContestMap& map, const ContestTaskList& tasks);
}  // namespace crossRealmRankDialog

namespace pvpApplyDialog {
/// A group holding the closed clouds; with `reset` a new pair replaces the old one inside it.
Group createCloud(bool reset);
}  // namespace pvpApplyDialog
