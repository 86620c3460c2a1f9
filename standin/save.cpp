/*
 * Loads and stores saves as JSON objects. A named save passes through `sourcePath`, `readText`,
 * `expandTimes` and `parseSave`, so its times are relative to the moment of loading. `readSave`
 * leaves out the expansion and takes the text as it stands. Failures surface as exceptions that
 * name the path.
 */
#include "standin/save.h"

#include <charconv>
#include <filesystem>
#include <map>
#include <stdexcept>

#include "base/files.h"
#include "base/json.h"
#include "platform/folders.h"

namespace standin {
namespace {

struct RelativeTime {
    Seconds offset = 0;
    std::size_t length = 0;
};

// Reads a time only at the very start of `text`. "@-2h" gives an offset of -7200 and a length of
// 4, the characters to skip. A number that overflows, or one without a known unit after it, gives
// nothing, and the text then stays as written.
std::optional<RelativeTime> relativeTimeAt(std::string_view text) {
    static const std::map<char, Seconds> units{{'s', 1}, {'m', 60}, {'h', 3600}, {'d', 86400}};
    if (text.starts_with("@now")) return RelativeTime{0, 4};
    if (!text.starts_with("@+") && !text.starts_with("@-")) return std::nullopt;
    int count = 0;
    const char* end = text.data() + text.size();
    const auto [unit, error] = std::from_chars(text.data() + 2, end, count);
    if (error != std::errc() || unit == end || !units.contains(*unit)) return std::nullopt;
    return RelativeTime{(text[1] == '-' ? -count : count) * units.at(*unit),
                        static_cast<std::size_t>(unit + 1 - text.data())};
}

std::string readText(const std::string& path) {
    auto text = files::read(path);
    if (!text) throw std::runtime_error("cannot read " + path);
    return *text;
}

Value parseSave(const std::string& text, const std::string& path) {
    auto save = json::decode(text);
    if (!save || !save->isMap()) throw std::runtime_error(path + " is not a JSON object");
    return *save;
}

}  // namespace

std::string expandTimes(const std::string& text, Seconds now) {
    std::string expanded;
    // Goes forward by a whole time or by one character, so an "@" that starts no time is copied.
    // The inserted dates are not scanned again.
    for (std::string_view rest = text; !rest.empty();) {
        const auto time = relativeTimeAt(rest);
        expanded += time ? dateText(now + time->offset) : std::string(1, rest.front());
        rest.remove_prefix(time ? time->length : 1);
    }
    return expanded;
}

std::string sourcePath(const std::string& relative) {
    // The tree that holds the resources that were found first: a run may move its resources later. A build folder
    // kept outside the tree leaves the tree to the working folder, where the checks run.
    static const std::string root = [] {
        // Worked out once, at the first call, and kept for the rest of the run. Both choices end
        // in a slash, because `relative` is appended directly.
        const std::string beside = folders::resource("../../");
        return std::filesystem::exists(beside + "tests/saves") ? beside
                                                               : std::filesystem::current_path().string() + "/";
    }();
    return root + relative;
}

Value namedSave(const std::string& name, Seconds now) {
    if (name == "none") return Value::map();
    const auto path = sourcePath("tests/saves/" + name + ".json");
    // The times are expanded in the raw text, before parsing, so they work in any string of the
    // save, however deeply nested. The path serves only the error messages from here on.
    return parseSave(expandTimes(readText(path), now), path);
}

Value readSave(const std::string& path) {
    return parseSave(readText(path), path);
}

void writeSave(const std::string& path, const Value& save) {
    if (!files::write(path, json::encodeIndented(save), files::Access::ownerOnly))
        throw std::runtime_error("cannot write " + path);
}

}  // namespace standin
