#pragma once

#include <functional>

namespace gameUiMod {

struct DiscipleInfoOptions {
    /// The dismissal takes wounded guards instead of healthy ones.
    bool isHurt = false;
    /// After a dismissal.
    std::function<void()> updateListener;
};

/// A guard type's values and abilities, and the way to dismiss guards of it.
void showDiscipleInfoDialog(int discipleType, const DiscipleInfoOptions& options = {});

}  // namespace gameUiMod
