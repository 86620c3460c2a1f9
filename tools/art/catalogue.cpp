/*
 * Turns catalogue text into a list of pictures with their sizes, seeds and painter layers.
 * Physical lines are first joined into logical ones, which the Parser then reads twice: once for
 * sheets and styles, once for sections and pictures. A picture line is expanded into one variant
 * for each combination of the braces in its name, and the rest of the line is resolved anew for
 * each variant. Problems thrown as runtime errors are collected with the line's origin, so one bad
 * line does not stop the others.
 */
#include "catalogue.h"

#include "files.h"
#include "text.h"

#include <fmt/format.h>

#include <algorithm>
#include <map>
#include <set>
#include <stdexcept>

namespace art {
namespace {

using Words = std::vector<std::string>;

constexpr int largestSide = 4096;
// Limits how deep styles may nest, which also ends a style that refers to itself. Counting starts
// at 0, so a chain of nine styles resolves and a tenth is refused.
constexpr int deepestStyle = 8;

// A logical line, possibly joined from several physical ones. Its origin names the first of them,
// so a problem in an indented continuation is reported there.
struct Line {
    std::string feature;
    std::string origin;
    std::string text;
};

/// What one pair of braces in a name stands for in one of the pictures that the line makes.
struct Choice {
    std::string value;
    std::size_t index = 0;
};

// One expansion of a name, built up from left to right. The choices are in the order of the
// braces, which is what "$1" and "[2>...]" count by.
struct Variant {
    std::string name;
    std::string stem;  ///< The name without its frame number.
    std::vector<Choice> choices;
    int frame = 0;
    int frames = 1;
};

int toInt(std::string_view text) {
    return static_cast<int>(toNumber(text));
}

/// Drops comments and joins each indented line to the one before it.
void appendLines(const CatalogueFile& file, std::vector<Line>& lines) {
    int number = 0;
    for (std::string text : split(file.text, '\n')) {
        ++number;
        // A comment after text needs a space on both sides of the "#", so colours such as
        // "#ffffff" survive.
        text = text.substr(0, text.find(" # "));
        const auto first = text.find_first_not_of(" \t\r");
        if (first == std::string::npos || text[first] == '#') {
            continue;
        }
        // Blank and comment lines do not break a continuation, but a new file does: its first line
        // is never joined to the previous file's last one.
        if (first > 0 && !lines.empty() && lines.back().feature == file.feature) {
            const bool insideList = lines.back().text.ends_with('|');
            // After a "|" the indent is dropped, since a space would split the list item into two
            // words. Elsewhere the indent is kept, as it separates the words.
            lines.back().text += insideList ? text.substr(first) : text;
        } else {
            lines.push_back({file.feature, fmt::format("art/{}.art:{}", file.feature, number), text});
        }
    }
}

/// "1..3,x" gives 1, 2, 3, x.
Words listValues(std::string_view list) {
    Words values;
    for (const auto& item : split(list, ',')) {
        const auto dots = item.find("..");
        if (dots == std::string::npos) {
            values.push_back(item);
            continue;
        }
        const int last = toInt(item.substr(dots + 2));
        // Both ends are included. A range that runs backwards, such as "3..1", gives no values.
        for (int number = toInt(item.substr(0, dots)); number <= last; ++number) {
            values.push_back(std::to_string(number));
        }
    }
    return values;
}

// Handles the first brace and calls itself for the rest, so the first brace varies slowest:
// "a{1..2}{x,y}" gives a1x, a1y, a2x, a2y. The variant is taken by value because each branch
// extends its own copy. A brace without values yields no variants.
void expandName(std::string_view rest, Variant variant, std::vector<Variant>& variants) {
    const auto open = rest.find('{');
    variant.name += rest.substr(0, open);
    variant.stem += rest.substr(0, open);
    if (open == std::string_view::npos) {
        variants.push_back(std::move(variant));
        return;
    }
    const auto close = rest.find('}', open);
    if (close == std::string_view::npos) {
        throw std::runtime_error("a brace is not closed");
    }
    std::string list(rest.substr(open + 1, close - open - 1));
    const bool animated = list.starts_with('@');
    if (animated) {
        // "@4" is short for "1..4", while "@0..3" is used as written.
        list = list.find("..") == std::string::npos ? "1.." + list.substr(1) : list.substr(1);
    }
    const Words values = listValues(list);
    for (std::size_t index = 0; index < values.size(); ++index) {
        Variant next = variant;
        next.name += values[index];
        next.choices.push_back({values[index], index});
        // Frames count from 0 whatever the values are: "run{@4}" makes run1 to run4 with frames 0
        // to 3, all with the stem "run". Values of a plain brace do go into the stem, so they tell
        // animations apart.
        if (animated) {
            next.frame = static_cast<int>(index);
            next.frames = static_cast<int>(values.size());
        } else {
            next.stem += values[index];
        }
        expandName(rest.substr(close + 1), std::move(next), variants);
    }
}

/// Resolves "[a|b]", "[2>a|b]" and "$1".
std::string applyChoices(std::string text, const std::vector<Choice>& choices) {
    // Starting from the last "[" means that no other opens after it, so the next "]" is its own.
    // Nested lists are thus resolved from the inside out.
    for (auto open = text.rfind('['); open != std::string::npos; open = text.rfind('[')) {
        const auto close = text.find(']', open);
        if (close == std::string::npos) {
            throw std::runtime_error("a bracket is not closed");
        }
        std::string list = text.substr(open + 1, close - open - 1);
        std::size_t brace = 0;
        if (list.size() > 1 && list[1] == '>') {
            // Braces are numbered from 1 in the text and from 0 here. A written 0 wraps round to a
            // huge index, which the check below refuses.
            brace = static_cast<std::size_t>(toInt(list.substr(0, 1)) - 1);
            list.erase(0, 2);
        }
        if (brace >= choices.size()) {
            throw std::runtime_error("a [list] needs braces in the name to choose by");
        }
        const Words items = split(list, '|');
        // A list shorter than the brace starts again: with two items, the brace's third value
        // takes the first item.
        text.replace(open, close - open + 1, items[choices[brace].index % items.size()]);
    }
    for (std::size_t brace = 0; brace < choices.size(); ++brace) {
        replaceAll(text, fmt::format("${}", brace + 1), choices[brace].value);
    }
    return text;
}

/// "64x32", "*x40" or "830x432/5x2/9".
void readSize(const std::string& text, Picture& picture) {
    const Words parts = split(text, '/');
    const Words sides = split(parts[0], 'x');
    if (sides.size() != 2) {
        throw std::runtime_error(fmt::format("\"{}\" is not a size such as 64x32", text));
    }
    // A width of "*" is kept as 0, which is why the check below lets a zero width pass but not a
    // zero height.
    picture.width = sides[0] == "*" ? 0 : toInt(sides[0]);
    picture.height = toInt(sides[1]);
    if (picture.width < 0 || picture.height < 1 || std::max(picture.width, picture.height) > largestSide) {
        throw std::runtime_error(fmt::format("the size {} is out of range", text));
    }
    if (parts.size() > 1) {
        const Words cells = split(parts[1], 'x');
        Grid& grid = picture.grid;
        // At least one column and one row. "830x432/5x2/9" gives 5 columns, 2 rows and 9 frames,
        // leaving one cell over; without the "/9" all 10 cells count as frames.
        grid.columns = std::max(1, toInt(cells.front()));
        grid.rows = std::max(1, toInt(cells.back()));
        grid.frames = parts.size() > 2 ? toInt(parts[2]) : grid.columns * grid.rows;
    }
}

// Holds the state of one parse. It is meant for a single call, since parse() moves the catalogue
// out.
class Parser {
public:
    Catalogue parse(const std::vector<Line>& lines) {
        // All declarations are read before the first entry, so a picture may use a sheet or style
        // that is declared further down or in a later file.
        forEach(lines, &Parser::readDeclaration);
        forEach(lines, &Parser::readEntry);
        return std::move(catalogue_);
    }

private:
    void forEach(const std::vector<Line>& lines, void (Parser::*read)(const Line&)) {
        for (const Line& line : lines) {
            try {
                (this->*read)(line);
            } catch (const std::runtime_error& error) {
                catalogue_.errors.push_back(fmt::format("{}: {}", line.origin, error.what()));
            }
        }
    }

    void readDeclaration(const Line& line) {
        if (line.text.starts_with("sheets ")) {
            const Words names = words(line.text);
            catalogue_.sheets.insert(catalogue_.sheets.end(), names.begin() + 1, names.end());
        } else if (line.text.starts_with("style ")) {
            // The extra word makes sure that at(1) exists even when the name is missing.
            const std::string name = words(line.text + " ?").at(1);
            // The search starts behind the keyword, so a style called "st" is not found inside
            // "style". The body is the raw text after the name; its choices are resolved where it
            // is used.
            const auto body = line.text.find(name, std::string_view("style").size()) + name.size();
            // The first definition wins, and a later one is only reported.
            if (!styles_.emplace(name, line.text.substr(std::min(body, line.text.size()))).second) {
                catalogue_.duplicates.push_back(fmt::format("{}: the style {} is already defined", line.origin, name));
            }
        }
    }

    void readEntry(const Line& line) {
        // A section ends with its file, so each file has to open its own before its first picture.
        if (line.feature != feature_) {
            feature_ = line.feature;
            section_.clear();
        }
        if (line.text.starts_with('[')) {
            section_ = line.text.substr(1, line.text.find(']') - 1);
            if (!section_.ends_with('/') && std::ranges::count(catalogue_.sheets, section_) == 0) {
                // The section is already set when this is thrown, so the pictures below it are
                // still read and their own errors are reported too.
                throw std::runtime_error(fmt::format("there is no sheet {} (a folder ends in /)", section_));
            }
        } else if (!line.text.starts_with("sheets ") && !line.text.starts_with("style ")) {
            readPictures(line);
        }
    }

    void readPictures(const Line& line) {
        if (section_.empty()) {
            throw std::runtime_error("a picture needs a [sheet] or a [folder/] above it");
        }
        const auto nameEnd = std::min(line.text.find_first_of(" \t"), line.text.size());
        std::vector<Variant> variants;
        expandName(line.text.substr(0, nameEnd), {}, variants);
        for (const Variant& variant : variants) {
            // Resolved once for each variant, because lists and "$1" depend on the values chosen
            // in its name.
            add(makePicture(line, variant, resolve(line.text.substr(nameEnd), variant.choices, 0)));
        }
    }

    /// The words of a text, with its choices made and its styles spelt out.
    Words resolve(const std::string& text, const std::vector<Choice>& choices, int depth) const {
        Words resolved;
        // Choices are made before the text is split, so an item may hold several words or pick a
        // style. A style's body goes through the same step with the same choices, so it can use
        // lists and "$1" as well.
        for (const auto& word : words(applyChoices(text, choices))) {
            if (!word.starts_with('&')) {
                resolved.push_back(word);
                continue;
            }
            const auto style = styles_.find(word.substr(1));
            if (style == styles_.end() || depth > deepestStyle) {
                throw std::runtime_error(fmt::format("the style {} is unknown or uses itself", word));
            }
            const Words inner = resolve(style->second, choices, depth + 1);
            resolved.insert(resolved.end(), inner.begin(), inner.end());
        }
        return resolved;
    }

    Picture makePicture(const Line& line, const Variant& variant, const Words& rest) const {
        if (rest.size() < 2) {
            throw std::runtime_error("a picture needs a name, a size and a painter");
        }
        const bool loose = section_.ends_with('/');
        Picture picture;
        picture.sheet = loose ? "" : section_;
        // A loose picture carries its folder in its name, "icons/" and "a.png" giving
        // "icons/a.png". The section "/" stands for the top folder and adds nothing.
        picture.name = loose ? (section_ == "/" ? "" : section_) + variant.name : variant.name;
        if (loose && !picture.name.ends_with(".png") && !picture.name.ends_with(".jpg")) {
            throw std::runtime_error("a loose picture's name ends in .png or .jpg");
        }
        picture.frame = variant.frame;
        picture.frames = variant.frames;
        // Hashes the stem, so the frames of an animation share their seed. The sheet plays no
        // part: equal stems in two sheets get equal seeds.
        picture.seed = stableHash(variant.stem);
        picture.feature = line.feature;
        picture.origin = line.origin;
        readSize(rest[0], picture);
        // Layers are separated by "+", and one is opened up front for the first painter. Those
        // left empty by a doubled or trailing "+" are removed below.
        picture.layers.emplace_back();
        for (auto word = rest.begin() + 1; word != rest.end(); ++word) {
            if (*word == "+") {
                picture.layers.emplace_back();
            } else {
                picture.layers.back().push_back(*word);
            }
        }
        std::erase_if(picture.layers, [](const Layer& layer) { return layer.empty(); });
        return picture;
    }

    // Names need to be unique only within their sheet. The first picture stays; a later one is
    // dropped and reported once for its line, so a brace that repeats fifty names gives one
    // message.
    void add(Picture picture) {
        const auto [first, isNew] = origins_.emplace(picture.sheet + ":" + picture.name, picture.origin);
        if (isNew) {
            catalogue_.pictures.push_back(std::move(picture));
        } else if (reported_.insert(picture.origin).second) {
            catalogue_.duplicates.push_back(
                fmt::format("{}: {} is already catalogued at {}", picture.origin, picture.name, first->second));
        }
    }

    Catalogue catalogue_;
    std::map<std::string, std::string> styles_;
    std::map<std::string, std::string> origins_;
    std::set<std::string> reported_;  ///< One message for a line, however many pictures it makes.
    std::string feature_;
    std::string section_;
};

}  // namespace

Catalogue parseCatalogue(const std::vector<CatalogueFile>& files) {
    std::vector<Line> lines;
    for (const auto& file : files) {
        appendLines(file, lines);
    }
    return Parser().parse(lines);
}

Catalogue readCatalogue(const std::filesystem::path& folder) {
    std::vector<CatalogueFile> files;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        if (entry.path().extension() == ".art") {
            files.push_back({entry.path().stem(), readFile(entry.path())});
        }
    }
    // Directory order is unspecified. Sorting makes it repeatable which of two duplicates comes
    // first and is kept, and in what order messages appear.
    std::ranges::sort(files, {}, &CatalogueFile::feature);
    return parseCatalogue(files);
}

}  // namespace art
