/*
 * Fetches the design tables and saves each as a Lua module. `run` sends the request, `saveTables`
 * filters and writes the answer, and `toModule` builds a module's text through the recursive
 * `literal`.
 */
#include "app/dev/downConfigUtils.h"

#include <fmt/format.h>

#include "base/files.h"
#include "core/net/dataNetMod.h"
#include "core/net/netProtocol.h"
#include "core/tables/getSettingMod.h"
#include "platform/folders.h"
#include "platform/native/alert.h"

namespace downConfigUtils {
namespace {

constexpr int tableDownloadAction = 10040;

std::string quote(std::string_view text) {
    std::string quoted = "'";
    for (const unsigned char byte : text) {
        const bool needsEscape = byte < ' ' || byte == '\'' || byte == '\\';
        // Always three decimal digits, so that a digit after the escape is not read as part of it:
        // a line feed becomes \010. Bytes from 128 up, as in Chinese text, pass unchanged.
        quoted += needsEscape ? fmt::format("\\{:03}", byte) : std::string(1, byte);
    }
    return quoted + "'";
}

/// Empty for a value that is left out.
std::string literal(const Value& value, int depth) {
    if (value.isNumber()) return value.asText();
    if (value.isText()) return quote(value.asText());
    if (!value.isList() && !value.isMap()) return {};

    std::string entries;
    const auto add = [&](const std::string& key, const Value& entry) {
        const auto text = literal(entry, depth + 1);
        // An entry whose value cannot be written is dropped together with its key.
        if (!text.empty()) entries += (depth == 0 ? "\n    " : " ") + key + text + ",";
    };
    for (const auto& item : value.items()) add("", item);
    for (const auto& [key, field] : value.fields()) add(fmt::format("[{}] = ", quote(key)), field);
    // Only the outermost table is broken into lines; an inner list of 1 and 2 becomes { 1, 2, }.
    return "{" + entries + (depth == 0 ? "\n}" : " }");
}

void saveTables(const Value& reply) {
    if (const Reply status = readStatus(reply); !status.ok()) return netProtocol::showRefusal(status);
    for (const auto& [name, table] : reply["ConfigData"].fields()) {
        if (!getSettingMod::isTableName(name) || !(table.isList() || table.isMap())) continue;
        const auto path = folders::resource("config/settings/" + name + ".lua");
        // The first failed write ends the run, and tables written before it stay replaced.
        if (files::write(path, toModule(table))) continue;
        native::showAlert({.title = "error", .message = "无法写入 " + path});
        return;
    }
    native::showAlert({.title = "success", .message = "成功下载配置", .buttons = {{"确定"}}});
}

}  // namespace

void run() {
    dataNetMod::callFunc(
        {.data = {{"actionId", tableDownloadAction}}, .callBackFunc = saveTables, .policy = tableDownload});
}

std::string toModule(const Value& table) {
    return "return " + literal(table, 0) + "\n";
}

}  // namespace downConfigUtils
