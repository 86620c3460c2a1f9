#pragma once

#include <string>

#include "game/activities/model/competeRecords.h"
#include "platform/display.h"

/// The board of one running event: its time, points and rank, the buttons to its rankings and point rules, and its
/// awards. Built in `globalGroup`, above the hub.
namespace competeDetailDialog {

Group create(CompeteKind activityType, const CompeteRecord& record);

/// The picture of an event, which the server chooses by number; the first one stands in for a number without one.
std::string eventPicture(int imageId);

}  // namespace competeDetailDialog
