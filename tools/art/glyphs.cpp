#include "glyphs.h"

#include "files.h"
#include "text.h"

#include <fmt/format.h>

#include <map>

namespace art::glyphs {
namespace {

std::map<std::string, std::string> outlines;

/// Joins the data of the paths in one JSON-escaped SVG body.
std::string pathData(std::string_view body) {
    constexpr std::string_view opening = R"( d=\")";
    std::string data;
    for (auto at = body.find(opening); at != std::string_view::npos; at = body.find(opening, at)) {
        at += opening.size();
        // A leading relative move is absolute only at the very start of a path.
        data += "M0 0";
        data += body.substr(at, body.find('\\', at) - at);
    }
    return data;
}

}  // namespace

// The file is 6 MB of one pinned shape; scanning it takes a twentieth of the time that parsing it would.
void load(const std::filesystem::path& iconsJson) {
    constexpr std::string_view bodyKey = R"("body":)";
    const std::string file = readFile(iconsJson);
    const std::string_view json = file;
    for (auto at = json.find(bodyKey); at != std::string_view::npos; at = json.find(bodyKey, at + 1)) {
        const auto nameEnd = json.rfind('"', at - 1);
        const auto nameStart = json.rfind('"', nameEnd - 1) + 1;
        outlines.emplace(json.substr(nameStart, nameEnd - nameStart),
                         pathData(json.substr(at, json.find('\n', at) - at)));
    }
}

const std::string& outline(const std::string& name) {
    if (const auto found = outlines.find(name); found != outlines.end()) {
        return found->second;
    }
    constexpr std::size_t mostPerWord = 6;
    std::vector<std::string> alike;
    for (const auto& word : split(name, '-')) {
        auto matches = search(word);
        matches.resize(std::min(matches.size(), mostPerWord));
        alike.insert(alike.end(), matches.begin(), matches.end());
    }
    throw std::runtime_error(fmt::format("there is no glyph {} (alike: {})", name, fmt::join(alike, " ")));
}

std::vector<std::string> search(std::string_view word) {
    std::vector<std::string> names;
    for (const auto& entry : outlines) {
        if (entry.first.find(word) != std::string::npos) {
            names.push_back(entry.first);
        }
    }
    return names;
}

}  // namespace art::glyphs
