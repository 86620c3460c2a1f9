/*
 * Keeps the current version of each design table by name, loaded through `loaderMod` when first
 * asked for. `loadSetting` lays the downloaded overlays over copies of the tables and
 * `replaceTable` puts in whole ones; both end in `store`, which makes the typed handles look at
 * their source again. The lookups further down read through `getTable`.
 */
#include "core/tables/getSettingMod.h"

#include <algorithm>
#include <cctype>
#include <set>

#include "base/json.h"
#include "core/tables/lazyData.h"
#include "core/tables/overlay.h"
#include "core/updater/loaderMod.h"

namespace getSettingMod {
namespace {

struct State {
    // A null entry records a name without a table, which is then not looked up again until `store`
    // fills it or `unloadAll` drops it.
    std::map<std::string, Shared<const Value>> tables;
    std::set<std::string> replaced;
};

State state;

/// A replaced table lives on only while someone holds it.
void store(const std::string& name, Value table) {
    auto& slot = state.tables[name];
    // Every login sends the same tables again.
    if (slot && *slot == table) return;
    slot = makeRow(std::move(table));
    tables::sourcesChanged();
}

Shared<const Value> loadShipped(const std::string& name) {
    // Business items and the errands at points of the world map are the server's own: the items arrive with the
    // activities and the errands with the server's tables.
    if (name == "TcItemBusiness" || name == "TcJianghuTask") return makeRow(Value::list());
    return isTableName(name) ? loaderMod::require("config.settings." + name) : nullptr;
}

}  // namespace

void loadSetting() {
    for (const auto& [name, text] : loaderMod::configLoader()) {
        const auto overlay = json::decode(text);
        if (!overlay || !isTableName(name) || state.replaced.contains(name)) continue;
        const auto shipped = getTable(name);
        // The stored version is shared and const, so the overlay edits a copy and rows held from
        // the old version stay as they were.
        Value table = shipped ? *shipped : Value();
        tables::applyOverlay(table, *overlay);
        if (!table.isAbsent()) store(name, std::move(table));
    }
}

Shared<const Value> getTable(const std::string& name) {
    const auto found = state.tables.find(name);
    return found != state.tables.end() ? found->second : state.tables[name] = loadShipped(name);
}

void replaceTable(const std::string& name, Value table) {
    state.replaced.insert(name);
    store(name, std::move(table));
}

void unloadAll() {
    state.tables.clear();
    state.replaced.clear();
    tables::sourcesChanged();
}

// The name becomes the last part of a dotted module path, so a dot is refused: `TcBuilding`
// passes, `a.b` does not.
bool isTableName(std::string_view name) {
    const auto isWordCharacter = [](unsigned char character) { return std::isalnum(character) || character == '_'; };
    return !name.empty() && !std::isdigit(static_cast<unsigned char>(name.front())) &&
           std::ranges::all_of(name, isWordCharacter);
}

// The result refers into the stored table, so it is for use before that table is replaced or
// unloaded.
const Value& getElementInGSettingTable(const std::string& table, std::string_view column, const Value& value) {
    static const Value none;
    if (const auto entries = getTable(table); entries && !value.isAbsent()) {
        for (const Value* entry : record::detail::itemsOf(*entries)) {
            if (entry->get(column) == value) return *entry;
        }
    }
    return none;
}

Value getEnvValue(std::string_view key, bool structured) {
    const auto settings = getTable("ConfigEnvSet");
    if (!settings) return {};
    const Value& value = settings->get(key);
    // Text that does not decode as JSON is returned as it is.
    return structured && value.isText() ? json::decode(value.asText()).value_or(value) : value;
}

std::optional<int> getEnvLadderStep(std::string_view key, int usesSoFar, std::vector<int> fallback) {
    const auto ladder = getEnvCfg(key, std::move(fallback));
    if (ladder.empty()) return std::nullopt;
    // With steps 10, 20, 50, no uses give 10, two give 50 and so do nine; a negative count is
    // taken as none.
    return ladder[std::clamp(usesSoFar, 0, static_cast<int>(ladder.size()) - 1)];
}

}  // namespace getSettingMod
