/*
 * Translates chat text between what the player types, what is sent and what is drawn. An emoticon
 * is typed as a description such as `[晕]`, travels as the code `<em_1004>`, and is drawn from a
 * segment that carries its id. Outgoing text has its descriptions turned into codes; incoming text
 * is cut at the codes first, and the pieces between them are then cut at coordinates. The searches
 * give byte spans into the caller's text, while segments own their strings. The length limit and
 * its hint come from one setting.
 */
#include "game/mail/model/chatText.h"

#include <fmt/format.h>

#include <algorithm>
#include <charconv>
#include <optional>

#include "core/common/text.h"
#include "core/tables/clientSetting.h"
#include "core/tables/getSettingMod.h"

namespace chatMod {
namespace {

constexpr auto none = std::string_view::npos;
constexpr std::string_view unknownEmoticon = "[表情]";
constexpr std::string_view digits = "0123456789";
constexpr std::string_view wordCharacters = "0123456789abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ";

// Ids and descriptions must each be unique, because a lookup stops at the first match. The id is
// part of the code that is sent, so changing one would make messages that carry the old code show
// the unknown emoticon.
constexpr Emoticon emoticonTable[] = {
    {1001, "[惊讶]", 4, "expression_amazed", "amazed1"},
    {1002, "[生气]", 11, "expression_anger", "anger1"},
    {1003, "[大哭]", 6, "expression_cry", "cry7"},
    {1004, "[晕]", 21, "expression_giddy", "giddy1"},
    {1005, "[开心]", 2, "expression_happy", "happy1"},
    {1006, "[色]", 3, "expression_psycholagny", "psycholagny_copy5"},
    {1007, "[愤怒]", 8, "expression_rage", "rage1"},
    {1008, "[可怜]", 27, "expression_sad", "sad1"},
    {1009, "[不屑]", 5, "expression_scorn", "scorn1"},
    {1010, "[坏笑]", 25, "expression_smirk", "smirk6"},
    {1011, "[难过]", 7, "expression_weep", "weep1"},
    {1012, "[强]", 1, "expression_praise", "praise8"},
    {1013, "[抱拳]", 9, "expression_fist_grip", "fist_grip1"},
    {1014, "[求饭]", 10, "expression_beg", "beg3"},
    {1015, "[抓狂]", 12, "expression_mad", "mad1"},
    {1016, "[偷笑]", 13, "expression_titter", "titter1"},
    {1017, "[可爱]", 14, "expression_lovely", "lovely1"},
    {1018, "[叹气]", 15, "expression_sigh", "sigh8"},
    {1019, "[流汗]", 16, "expression_sweat", "sweat1"},
    {1020, "[胜利]", 17, "expression_victory", "victory1"},
    {1021, "[抽烟]", 18, "expression_smoke", "smoke10"},
    {1022, "[疑问]", 19, "expression_doubt", "doubt1"},
    {1023, "[嘘]", 20, "expression_hush", "hush8"},
    {1024, "[再见]", 22, "expression_bye", "bye1"},
    {1025, "[无语]", 23, "expression_speechless", "speechless1"},
    {1026, "[鼓掌]", 24, "expression_handclap", "handclap1"},
    {1027, "[鄙视]", 26, "expression_disdain", "disdain1"},
    {1028, "[亲亲]", 28, "expression_kiss", "kiss1"},
    {1029, "[委屈]", 29, "expression_grievance", "grievance1"},
    {1030, "[囧]", 30, "expression_confuse", "confuse4"},
};

// Compares the whole code, so `<em_01004>` isn't found. The pointer leads into the static table
// and stays valid.
const Emoticon* findByCode(std::string_view code) {
    const auto* found = std::ranges::find(emoticonTable, code, &Emoticon::code);
    return found == std::end(emoticonTable) ? nullptr : found;
}

/// Where the run of these characters that starts at `from` ends.
std::size_t endOfRun(std::string_view text, std::size_t from, std::string_view characters) {
    // A run that reaches the end of the text gives `npos`, which `min` turns into the size. When
    // no such character stands at `from`, the result is `from` itself, which callers read as an
    // empty run.
    return std::min(text.find_first_not_of(characters, from), text.size());
}

/// The end of a non-empty run, the joint and another such run, if they stand at `from`.
std::optional<std::size_t> matchJoinedRuns(std::string_view text, std::size_t from, std::string_view characters,
                                           std::string_view joint) {
    // In `12.34` from 0 with the joint `.`, the first run ends at 2, the second starts at 3 and
    // the result is 5. `12.` gives nothing, as its second run is empty.
    const auto firstEnd = endOfRun(text, from, characters);
    if (firstEnd == from || !text.substr(firstEnd).starts_with(joint)) return {};
    const auto second = firstEnd + joint.size();
    const auto secondEnd = endOfRun(text, second, characters);
    if (secondEnd == second) return {};
    return secondEnd;
}

// The limit itself is allowed. A number too long for an `int` makes `from_chars` report an error,
// and so gives nothing instead of a wrapped value.
std::optional<int> readUpTo(std::string_view number, int limit) {
    int value = 0;
    const auto result = std::from_chars(number.data(), number.data() + number.size(), value);
    if (result.ec != std::errc{} || value > limit) return {};
    return value;
}

// Collects the pairs of numbers with this joint whose two numbers lie within the world.
void searchForm(std::string_view text, std::string_view joint, std::vector<CoordinateLink>& links) {
    for (auto begin = text.find_first_of(digits); begin != none;) {
        const auto firstEnd = endOfRun(text, begin, digits);
        const auto end = matchJoinedRuns(text, begin, digits, joint);
        if (end) {
            const auto x = readUpTo(TextSpan{begin, firstEnd}.of(text), clientSetting->world.worldWidth);
            const auto y = readUpTo(TextSpan{firstEnd + joint.size(), *end}.of(text), clientSetting->world.worldHeight);
            if (x && y) links.push_back({{begin, *end}, *x, *y, joint == "."});
        }
        // Goes on after the whole pair, even one out of range, or else after the first number.
        // `3.5.7` therefore gives 3.5 alone, and 5.7 is not tried.
        begin = text.find_first_of(digits, end.value_or(firstEnd));
    }
}

}  // namespace

std::string Emoticon::code() const {
    return fmt::format("<em_{}>", id);
}

std::span<const Emoticon> emoticons() {
    return emoticonTable;
}

// Sorts a copy by `place`, not by id; the table itself is constant.
std::vector<Emoticon> sortTableOnId(std::span<const Emoticon> table) {
    std::vector sorted(table.begin(), table.end());
    std::ranges::sort(sorted, {}, &Emoticon::place);
    return sorted;
}

std::string switchToDesc(std::string_view code) {
    const auto* emoticon = findByCode(code);
    return std::string(emoticon ? emoticon->desc : unknownEmoticon);
}

// Text that is no known description comes back unchanged, so a player's own `[hello]` survives
// sending.
std::string switchToCode(std::string_view text) {
    const auto* found = std::ranges::find(emoticonTable, text, &Emoticon::desc);
    return found == std::end(emoticonTable) ? std::string(text) : found->code();
}

// Finds anything shaped like `<word_word>`, whether or not the table knows it. In `x<em_1004>` the
// span is 1 to 10, brackets included. A `<` that starts no code is passed over, so `<<em_1004>`
// still matches from its second bracket.
std::vector<TextSpan> searchFaceCode(std::string_view text) {
    std::vector<TextSpan> forms;
    for (auto open = text.find('<'); open != none; open = text.find('<', open + 1)) {
        const auto end = matchJoinedRuns(text, open + 1, wordCharacters, "_");
        if (end && text.substr(*end).starts_with('>')) forms.push_back({open, *end + 1});
    }
    return forms;
}

std::vector<TextSpan> searchFaceDesc(std::string_view text, char opening, char closing) {
    std::vector<TextSpan> pairs;
    for (auto open = text.find(opening); open != none;) {
        const auto close = text.find(closing, open + 1);
        if (close == none) break;
        // Steps back to the opening nearest the closing: in `[a[晕]` the pair is `[晕]`, and `[a`
        // stays text. It can't fail, as `open` itself stands before `close`.
        pairs.push_back({text.rfind(opening, close - 1), close + 1});
        open = text.find(opening, close + 1);
    }
    return pairs;
}

// The pairs come in text order and don't overlap, so `done` only moves forward and the text
// between them is copied as it is.
std::string subToFaceCode(std::string_view text) {
    std::string result;
    std::size_t done = 0;
    for (const auto pair : searchFaceDesc(text)) {
        result += TextSpan{done, pair.begin}.of(text);
        result += switchToCode(pair.of(text));
        done = pair.end;
    }
    return result.append(text.substr(done));
}

std::string subToFaceDesc(std::string_view text) {
    std::string result;
    // Relies on `Segment::link` not being positive; otherwise a coordinate would be looked up as a
    // code and read as the unknown emoticon.
    for (const auto& segment : splitStrMsg(text)) result += segment.id > 0 ? switchToDesc(segment.str) : segment.str;
    return result;
}

// One pass for each joint, so the links come grouped by joint and not in text order, and links of
// different joints may overlap. The full-width comma takes several bytes, which is why the search
// steps by the joint's size.
std::vector<CoordinateLink> searchCoordinate(std::string_view text) {
    std::vector<CoordinateLink> links;
    for (const std::string_view joint : {".", ",", "，"}) searchForm(text, joint, links);
    return links;
}

std::vector<Segment> splitCoordinate(std::string_view text) {
    auto links = searchCoordinate(text);
    std::ranges::stable_sort(links, {}, &CoordinateLink::begin);

    std::vector<Segment> segments;
    std::size_t done = 0;
    for (const auto& link : links) {
        // Of two overlapping links the earlier wins: `1.2,3` holds both `1.2` and `2,3`, and
        // becomes the link `1.2` and the text `,3`.
        if (link.begin < done) continue;
        if (link.begin > done) segments.push_back({std::string(TextSpan{done, link.begin}.of(text))});
        segments.push_back({std::string(link.of(text)), Segment::link});
        done = link.end;
    }
    // Empty text still gives one empty segment, but nothing is added after a link that ends the
    // text.
    if (done < text.size() || segments.empty()) segments.push_back({std::string(text.substr(done))});
    return segments;
}

// `hi<em_1004>` becomes `hi`, the emoticon with id 1004 and an empty segment. A code the table
// lacks becomes the plain text `[表情]`.
std::vector<Segment> splitStrMsg(std::string_view text) {
    const auto forms = searchFaceCode(text);
    if (forms.empty()) return splitCoordinate(text);

    std::vector<Segment> segments;
    // The text before each form and after the last is cut even when it is empty, into one empty segment: a layout
    // cut off after a trailing emoticon still has that segment to end in its ellipsis.
    const auto addText = [&segments](std::string_view piece) {
        std::ranges::move(splitCoordinate(piece), std::back_inserter(segments));
    };
    std::size_t done = 0;
    for (const auto form : forms) {
        addText(TextSpan{done, form.begin}.of(text));
        const auto* emoticon = findByCode(form.of(text));
        segments.push_back(emoticon ? Segment{emoticon->code(), emoticon->id} : Segment{std::string(unknownEmoticon)});
        done = form.end;
    }
    addText(text.substr(done));
    return segments;
}

std::string replaceCharFunc(std::string_view text) {
    std::string result;
    for (const char character : text) {
        switch (character) {
            case '+':
                result += "＋";
                break;
            case '&':
                result += ' ';
                break;
            case ';':
                result += "；";
                break;
            default:
                result += character;
        }
    }
    return result;
}

// The breaks are removed and nothing takes their place, so the words on either side of one are
// joined.
std::string replaceFormatChar(std::string_view text) {
    std::string result(text);
    std::erase_if(result, [](char character) { return character == '\n' || character == '\r'; });
    return result;
}

// The setting counts half characters and the limit whole ones: 200 gives 100.
int getMsgLengthLimit() {
    return getSettingMod::getEnvCfg("MsgMaxLength", 200) / 2;
}

bool isMsgTooLong(std::string_view typed) {
    // Rounds up, so that an odd half counts as a whole: with a limit of 100, a `wlen` of 200 fits
    // and 201 gives 101, which is too long.
    return (common::wlen(typed) + 1) / 2 > getMsgLengthLimit();
}

std::string getMsgLengthHint() {
    return fmt::format(" 最多可以输入{}个字", getMsgLengthLimit());
}

}  // namespace chatMod
