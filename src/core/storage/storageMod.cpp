#include "core/storage/storageMod.h"

#include <cstdio>

#include "base/files.h"
#include "base/json.h"
#include "core/common/localFiles.h"
#include "core/hooks.h"
#include "core/storage/security.h"
#include "platform/folders.h"

namespace storageMod {
namespace {

std::string companionOf(const std::string& name) {
    return name + "hash";
}

std::string stagedOf(const std::string& name) {
    return name + ".staged";
}

std::string digestOf(std::string_view text) {
    return security::keyedDigest(buildSettings().localFileDigest, text);
}

void moveFile(const std::string& from, const std::string& to) {
    std::rename(folders::document(from).c_str(), folders::document(to).c_str());
}

void removeWithCompanion(const std::string& name) {
    files::remove(folders::document(name));
    files::remove(folders::document(companionOf(name)));
}

/// A save counts once its staged companion is whole. The companion moves first, so the staged text may also be vouched
/// for by the companion already in place.
void settleStagedSave(const std::string& name) {
    const auto staged = stagedOf(name);
    const auto text = common::readFile(staged);
    if (!text) return;
    if (verifyFile(staged, *text)) moveFile(companionOf(staged), companionOf(name));
    if (verifyFile(name, *text)) moveFile(staged, name);
    removeWithCompanion(staged);
}

}  // namespace

void saveFile(const std::string& name, const Value& value) {
    const auto text = value.isText() || value.isAbsent() ? value.asText() : json::encode(value);
    if (!files::write(folders::document(stagedOf(name)), text)) return;
    createHashFile(stagedOf(name), text);
    settleStagedSave(name);
}

ReadResult readFile(const std::string& name, bool skipByteOrderMark) {
    settleStagedSave(name);
    const auto text = common::readFile(name, skipByteOrderMark);
    if (!text) return {};
    if (verifyFile(name, *text)) return {ReadResult::Status::read, json::decode(*text).value_or(Value())};

    hooks.warnOfDamagedFile([name] { removeWithCompanion(name); });
    return {ReadResult::Status::damaged};
}

bool verifyFile(const std::string& name, std::string_view text) {
    return common::readFile(companionOf(name)) == digestOf(text);
}

void createHashFile(const std::string& name, std::string_view text) {
    files::write(folders::document(companionOf(name)), digestOf(text));
}

}  // namespace storageMod
