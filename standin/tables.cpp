/*
 * Runs Lua modules from the resource folder on first use and keeps their values until the process
 * ends; the table, row and setting look-ups all go through that one cache.
 */
#include "standin/tables.h"

#include <algorithm>
#include <map>
#include <stdexcept>

#include "base/files.h"
#include "platform/folders.h"
#include "platform/script.h"
#include "standin/game.h"
#include "standin/rows.h"

namespace standin {
namespace {

std::optional<std::string> moduleSource(std::string name) {
    // Dots become folders, so "config.settings.ConfigEnvSet" reads
    // config/settings/ConfigEnvSet.lua.
    std::ranges::replace(name, '.', '/');
    return files::read(folders::resource(name + ".lua"));
}

}  // namespace

const Value& dataModule(const std::string& name) {
    static std::map<std::string, Value> loaded;
    if (const auto found = loaded.find(name); found != loaded.end()) return found->second;
    const auto source = moduleSource(name);
    if (!source) throw std::runtime_error("there is no module " + name);
    auto result = script::run(*source, name, moduleSource);
    if (!result) throw std::runtime_error(result.error);
    // Stored only after a successful run, so a failed module is tried again on the next call. Map
    // entries stay put, so references returned earlier outlive later loads.
    return loaded[name] = std::move(result.value);
}

const Value& table(std::string_view name) {
    return dataModule("config.settings." + std::string(name));
}

const Value& tableRow(std::string_view name, const Value& pattern) {
    const Value* row = findRow(table(name), pattern);
    if (!row) refuse("配置不存在");
    return *row;
}

const Value& env(std::string_view key) {
    return table("ConfigEnvSet")[key];
}

}  // namespace standin
