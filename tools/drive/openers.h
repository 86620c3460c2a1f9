#pragma once

#include <functional>
#include <string>

#include "base/value.h"

namespace drive {

/// Lets a journey's `open NAME [JSON]` show a dialog that is no scene. In a file of tests/journeys/FEATURE:
///
///     const drive::Opener prompt{"prompt", [](const Value& params) { uiMod::prompt(params["text"].asText()); }};
struct Opener {
    Opener(std::string name, std::function<void(const Value& params)> open);
};

/// Runs the opener of that name. Without one the name is a scene's, shown as an overlay unless `asScene` is set.
void open(const std::string& name, const Value& params, bool asScene);

}  // namespace drive
