#pragma once

#include <string>

#include "base/value.h"

/// The developers' tool that fetches the current design tables from the table server.
namespace downConfigUtils {

/// Writes each table into config/settings of the resource folder, and then says so in an alert.
void run();

/// The script module that gives this table. Values other than numbers, texts and tables are left out.
std::string toModule(const Value& table);

}  // namespace downConfigUtils
