#pragma once

#include <initializer_list>

#include "core/tables/getSettingMod.h"

/// Replaces the environment settings with the shipped ones less these keys, so that their readers fall back to their
/// own defaults.
inline void withoutEnvironmentSettings(std::initializer_list<const char*> keys) {
    Value settings;
    if (const auto shipped = getSettingMod::getTable("ConfigEnvSet")) settings = *shipped;
    for (const char* key : keys) settings.erase(key);
    getSettingMod::replaceTable("ConfigEnvSet", settings);
}
