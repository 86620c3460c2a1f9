#pragma once

#include <functional>

#include "platform/display.h"

/// The mystery realm's views over its overview, which holds the store they read.
namespace mysteryViews {

/// The page of all six sections, opened on one; `updateListener` runs when it closes.
Group openSection(int sectionId, std::function<void()> updateListener);

/// The alliance's attacks on the guardians, page by page.
Group openRecords();

}  // namespace mysteryViews
