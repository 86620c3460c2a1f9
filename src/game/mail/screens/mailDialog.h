#pragma once

#include <string>

namespace mailDialog {

struct WriteMailOptions {
    /// Empty leaves the recipient to the player.
    std::string toName;
};

/// The view in which a letter is written, above everything else. Only a tap opens it.
void createWriteMailView(const WriteMailOptions& options = {});

}  // namespace mailDialog
