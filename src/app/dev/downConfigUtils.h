#pragma once

#include <string>

#include "base/value.h"
#include "core/net/policy.h"

/// The developers' tool that fetches the current design tables from the table server.
namespace downConfigUtils {

/// The tables come whole, beyond the bounds of any other answer.
inline constexpr net::Policy tableDownload{.answerSize = net::AnswerSize::whole};

/// Writes each table into config/settings of the resource folder, and then says so in an alert.
void run();

/// The script module that gives this table. Values other than numbers, texts and tables are left out.
std::string toModule(const Value& table);

}  // namespace downConfigUtils
