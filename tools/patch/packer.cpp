/*
 * Turns a folder of changed files into enciphered scripts and overlays, plain pictures and the
 * patchList.json that names them. packFolder walks the tree, and packFile writes each file under
 * its encoded name and returns its entry for the list.
 */
#include "tools/patch/packer.h"

#include <algorithm>
#include <filesystem>
#include <stdexcept>

#include "base/base64.h"
#include "base/files.h"
#include "base/json.h"
#include "base/rc4.h"
#include "core/buildSettings.h"
#include "core/updater/patchCodec.h"

namespace patch {
namespace {

using std::filesystem::path;

void write(const std::string& file, const std::string& content) {
    if (!files::write(file, content)) throw std::runtime_error("cannot write " + file);
}

// For assets/pack/box/2/frame.png the pack is box, the index 2 and the name frame. A path of
// another depth or root is listed as unpacked under its full path.
Value imageInfo(const path& file) {
    const path sheet = file.parent_path();
    const path pack = sheet.parent_path();
    if (pack.parent_path() != "assets/pack") return {{"packFlag", "unpack"}, {"name", file.string()}};
    return {{"packFlag", "pack"},
            {"packName", pack.filename().string()},
            {"index", Value(sheet.filename().string()).asInt()},
            {"name", file.stem().string()}};
}

Value packFile(std::string name, std::string content, const std::string& target) {
    const auto encipher = [](const std::string& text) { return rc4::crypt(patchCodec::contentKey(), text); };
    const auto extension = name.substr(name.rfind('.') + 1);
    Value entry;
    if (extension == patchCodec::scriptExtension || extension == patchCodec::overlayExtension) {
        std::ranges::replace(name, '/', '.');
        content = encipher(content);
    } else {
        entry["imgInfo"] = urlBase64::encode(encipher(json::encode(imageInfo(name))));
    }
    entry["name"] = patchCodec::encodeName(name);
    // Taken after any enciphering, so that it matches the bytes written to the target.
    entry["hash"] = patchCodec::digest(content);
    write(target + "/" + entry["name"].asText(), content);
    return entry;
}

}  // namespace

void packFolder(const std::string& source, const std::string& target, const Levels& levels) {
    if (!files::isFolder(source)) throw std::runtime_error("there is no folder " + source);
    // Counts in tenths: 1.1 gives 12 / 10 = 1.2, where adding 0.1 to a double would give
    // 1.2000000000000002.
    Value list{{"version", levels.version.value_or((buildSettings().UPDATERVERSION * 10 + 1) / 10)},
               {"minVersion", levels.minVersion},
               {"res", Value::list()}};
    for (const auto& name : files::listTree(source)) {
        const auto content = files::read(source + "/" + name);
        if (!content) throw std::runtime_error("cannot read " + name);
        list["res"].push(packFile(name, *content, target));
    }
    // Written last, so that a file that fails above leaves no new list behind.
    write(target + "/patchList.json", json::encodeIndented(list));
}

}  // namespace patch
