#include "core/updater/patchCache.h"

#include "base/base64.h"
#include "base/files.h"
#include "base/json.h"
#include "base/rc4.h"
#include "base/record.h"
#include "core/buildSettings.h"
#include "core/updater/patchCodec.h"

namespace patchCache {

RECORD(Entry, name, hash, imgInfo)
RECORD(PatchList, version, minVersion, res, banRetails)

namespace {

using patchCodec::cachePath;

constexpr auto recordFile = "cfg";
constexpr auto checkFile = "ch";

std::optional<double> recordedLevel() {
    const auto stored = files::read(cachePath(recordFile));
    if (!stored) return std::nullopt;
    const auto text = rc4::crypt(patchCodec::nameKey(), *stored);
    if (files::read(cachePath(checkFile)) != patchCodec::digest(text)) return std::nullopt;
    return json::decode(text).value_or(Value()).get("version").toNumber();
}

void applyImage(const Entry& entry, PatchSet& patches) {
    const auto text = rc4::crypt(patchCodec::contentKey(), urlBase64::decode(entry.imgInfo).value_or(""));
    const Value info = json::decode(text).value_or(Value());
    const auto name = info["name"].asText();
    if (name.empty()) return;
    if (info["packFlag"].asText() == "pack") {
        patches.pack[{info["packName"].asText(), info["index"].asInt(1), name}] = entry.name;
    } else {
        patches.image[name] = entry.name;
    }
}

}  // namespace

std::optional<PatchList> parseList(std::string_view text) {
    const Value value = json::decode(text).value_or(Value());
    const bool hasEntries = value["res"].isList() || value["res"] == Value::map();
    if (!value["version"].toNumber() || !value["minVersion"].toNumber() || !hasEntries) return std::nullopt;
    auto list = record::read<PatchList>(value);
    for (const auto& entry : list.res) {
        if (!patchCodec::decodeName(entry.name)) return std::nullopt;
    }
    return list;
}

double loadLevel() {
    const double buildLevel = buildSettings().UPDATERVERSION;
    const auto recorded = recordedLevel();
    if (recorded && *recorded >= buildLevel) return *recorded;
    if (recorded) deleteFiles();
    saveLevel(buildLevel);
    return buildLevel;
}

void saveLevel(double level) {
    const auto text = json::encode({{"version", level}, {"showVersion", "1.3.0"}});
    files::write(cachePath(recordFile), rc4::crypt(patchCodec::nameKey(), text));
    files::write(cachePath(checkFile), patchCodec::digest(text));
}

void deleteFiles() {
    for (const auto& file : files::listTree(cachePath())) files::remove(cachePath(file));
}

bool applyIfIntact(const Entry& entry, PatchSet& patches) {
    const auto bytes = files::read(cachePath(entry.name));
    if (!bytes || patchCodec::digest(*bytes) != entry.hash) return false;

    const auto plainName = patchCodec::decodeName(entry.name).value_or("");
    const auto dot = plainName.rfind('.');
    const auto stem = plainName.substr(0, dot);
    const auto extension = dot == std::string::npos ? "" : plainName.substr(dot + 1);
    if (extension == patchCodec::scriptExtension) {
        patches.script[stem] = rc4::crypt(patchCodec::contentKey(), *bytes);
    } else if (extension == patchCodec::overlayExtension) {
        patches.config[stem] = rc4::crypt(patchCodec::contentKey(), *bytes);
    } else {
        applyImage(entry, patches);
    }
    return true;
}

}  // namespace patchCache
