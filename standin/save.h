#pragma once

#include <string>

#include "standin/game.h"

namespace standin {

/// Replaces "@now", "@+90s", "@-2h" and the like (s, m, h, d) anywhere in a text by date texts.
std::string expandTimes(const std::string& text, Seconds now);

/// A file of the checkout that this program was built in.
std::string sourcePath(const std::string& relative);

/// A save of tests/saves, with its times counted from `now`. "none" is a server that nobody has played on.
/// Throws when the save cannot be read.
Value namedSave(const std::string& name, Seconds now);

/// Both throw on failure. An interrupted write leaves the old file.
Value readSave(const std::string& path);
void writeSave(const std::string& path, const Value& save);

}  // namespace standin
