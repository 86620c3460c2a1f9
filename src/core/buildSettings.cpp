/*
 * Loads the shipped settings script once, on the first call of buildSettings(), and returns the
 * same modifiable object from then on, so a change by one caller is seen by the rest.
 */
#include "core/buildSettings.h"

#include "base/fault.h"
#include "base/files.h"
#include "base/record.h"
#include "platform/folders.h"
#include "platform/script.h"

RECORD(DigestWords, separators, words, keys, pieces, marker)
RECORD(BuildSettings, BUILDVER, DOWNCONFIG, UPDATERVERSION, DATA_VERSION, retailId, simulatesChannel, updateServer,
       testUpdateServer, tableServer, accountServer, trackServer, activationServer, paymentServer, agreementUrl,
       expeditionNoticeUrl, patchNameKey, patchContentKey, patchDigest, localFileDigest)

namespace {

BuildSettings readShippedSettings() {
    const auto source = files::read(folders::resource("config/buildSettings.lua"));
    // A missing file is replaced by a script that raises an error, so it is reported the same way
    // as a broken one.
    const auto module = script::run(source.value_or("error('the file is missing')"), "config.buildSettings");
    if (!module) fault::record(module.error);
    return record::read<BuildSettings>(module.value);
}

}  // namespace

BuildSettings& buildSettings() {
    static BuildSettings settings = readShippedSettings();
    return settings;
}
