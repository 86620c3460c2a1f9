#pragma once

#include <map>
#include <string>
#include <string_view>

/// Everything that reads bytes from outside, by name. The fuzzers feed these, and a test replays their cases.
/// They write into the documents folder.
const std::map<std::string, void (*)(std::string_view)>& decoders();
