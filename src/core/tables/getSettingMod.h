#pragma once

#include <string>
#include <string_view>

#include "base/record.h"

/// The design tables by name. Features read them through the typed handles of designTable.h.
namespace getSettingMod {

/// Applies the downloaded overlays; only the first call after the update step finds any.
void loadSetting();

/// The table as loaded, patched or replaced; empty when there is none of that name.
Shared<const Value> getTable(const std::string& name);

/// Replaces a table for the rest of the run. No overlay is applied to it afterwards.
void replaceTable(const std::string& name, Value table);

/// Forgets every table, replacement and overlay, as at the start of a run.
void unloadAll();

/// Whether a name from outside may name a table.
bool isTableName(std::string_view name);

/// The first row whose column equals the value, for a table and a column named by data; absent when there is none.
const Value& getElementInGSettingTable(const std::string& table, std::string_view column, const Value& value);

/// The entry of `ConfigEnvSet`; a text that holds a JSON list or object is decoded when `structured`.
Value getEnvValue(std::string_view key, bool structured = false);

/// An environment setting in the type of its default: `getEnvCfg("BuildSize", 2)`, `getEnvCfg("Ratio", 0.5)`,
/// `getEnvCfg<std::vector<int>>("AllianceRenameCost")`.
template <class T>
T getEnvCfg(std::string_view key, T fallback = {}) {
    constexpr bool structured = std::is_class_v<T> && !std::is_same_v<T, std::string>;
    record::merge(fallback, getEnvValue(key, structured));
    return fallback;
}

inline std::string getEnvCfg(std::string_view key, const char* fallback) {
    return getEnvCfg<std::string>(key, fallback);
}

/// The step of a count ladder that applies after that many uses: the last one serves all later uses.
std::optional<int> getEnvLadderStep(std::string_view key, int usesSoFar, std::vector<int> fallback = {});

}  // namespace getSettingMod
