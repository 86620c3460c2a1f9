#pragma once

#include "core/tables/designTable.h"

struct TitleRow {
    int Id = 0;
    int TitleType = 1;  ///< 1: the badge is the lettering `ImageId`; otherwise a picture or animation of its own.
    int ImageId = 1;
};
RECORD(TitleRow, Id, TitleType, ImageId)

namespace titleMod {

Ref<const TitleRow> getTcTitleFromId(int id);

/// Push 11101: `getFlag` 0 takes the current title off, and 1 grants this one.
void updateCurTitle(int getFlag, int titleId);
/// The titles gained and not yet looked at.
int getNewTitleNum();

}  // namespace titleMod
