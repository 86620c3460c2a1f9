#include "core/storage/gLocalConfig.h"

#include "base/record.h"
#include "core/buildSettings.h"
#include "core/storage/storageMod.h"
#include "core/tables/getSettingMod.h"
#include "platform/device.h"

RECORD(AnnouncedStage, Sid)
RECORD(LocalSettings, DataVersion, volume, isHideFight, achievement, showAlly, showTask, showCity, showFlex, showRes,
       showAreaInfo, showOterOffice)

namespace gLocalConfig {
namespace {

using Status = storageMod::ReadResult::Status;

constexpr auto settingsFile = "gLocalConfig.data";
constexpr auto tablesFile = "dataConfigFile.data";

Value stored;  ///< The file's record, with the fields that nothing reads.
Value savedTables;
bool isDamaged = false;

Value firstRecord() {
    return {{"ResourceVersion", "2015-6-1 00:00:00"},
            {"deviceID", device::id()},
            {"deviceType", device::info().model},
            {"deviceOS", device::platformName()},
            {"otherid", ""},
            {"UCGuid", ""},
            {"preSid", ""},
            {"timeout", 0},
            {"routeId", 0},
            {"rechargeOrderVerify", Value::list()}};
}

void replaceTables(const Value& tables) {
    for (const auto& [name, table] : tables.fields()) {
        if (!getSettingMod::isTableName(name) || !(table.isList() || table.isMap())) continue;
        getSettingMod::replaceTable(name, table);
        savedTables[name] = table;
    }
}

}  // namespace

LocalSettings data;

bool init() {
    isDamaged = true;
    const auto settings = storageMod::readFile(settingsFile);
    if (settings.status == Status::damaged) return false;
    const auto tables = storageMod::readFile(tablesFile);
    if (tables.status == Status::damaged) return false;
    isDamaged = false;

    stored = settings.value.isMap() ? settings.value : firstRecord();
    data = record::read<LocalSettings>(stored);
    savedTables = Value::map();

    // The version vouches for the saved tables. Those older than the build's own must not cover them.
    const int shippedVersion = buildSettings().DATA_VERSION;
    const bool hasVersion = stored.get("DataVersion").isNumber();
    if (hasVersion && tables.value.isMap() && data.DataVersion >= shippedVersion) {
        replaceTables(tables.value);
    } else {
        data.DataVersion = shippedVersion;
        if (tables.status == Status::read) storageMod::saveFile(tablesFile, savedTables);
    }
    if (stored.get("DataVersion") != Value(data.DataVersion)) save();
    return true;
}

void save() {
    if (isDamaged) return;
    const Value fields = record::write(data);
    for (const auto& [name, field] : fields.fields()) stored[name] = field;
    storageMod::saveFile(settingsFile, stored);
}

void updataSetting(const Value& tables) {
    replaceTables(tables);
    if (!isDamaged) storageMod::saveFile(tablesFile, savedTables);
}

}  // namespace gLocalConfig
