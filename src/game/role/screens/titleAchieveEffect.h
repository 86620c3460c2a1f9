#pragma once

namespace titleMod {

/// Celebrates a gained title, and offers to wear it. Nothing for a title without a row.
void showTitleAchieveEffect(int id);

}  // namespace titleMod
