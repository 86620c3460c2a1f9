// The development table server: a development build may fetch the design tables instead of playing.
#include "base/files.h"
#include "platform/folders.h"
#include "standin/actions.h"
#include "standin/wire.h"

using namespace standin;

namespace {

constexpr int tableDownloadAction = 10040;
constexpr std::string_view moduleEnd = ".lua";

}  // namespace

// The same tables that the stand-in plays by, each by its name.
ENDPOINT("frontend") {
    const Value fields = wire::parseFields(request["d"].asText());
    require(fields["actionId"].asInt() == tableDownloadAction, "这里只提供配置表");
    Value tables = Value::map();
    for (const auto& file : files::list(folders::resource("config/settings"))) {
        if (!file.ends_with(moduleEnd)) continue;
        const auto name = file.substr(0, file.size() - moduleEnd.size());
        tables[name] = table(name);
    }
    reply = {{"Stat", 0}, {"ConfigData", tables}};
}
