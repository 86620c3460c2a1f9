/*
 * Reads a page in one forward pass and cuts it into paragraphs of plain text. `pageText` hands the
 * page to a `PageReader`, whose `read` moves a single cursor: a tag is skipped and may end the
 * paragraph, an entity is decoded, and other bytes join the paragraph being gathered. Tag and
 * entity names are matched in a lowercase copy, text is taken from the page itself, and both have
 * the same length so that one cursor serves them. A reader is good for one `read`, which gives its
 * paragraphs away.
 */
#include "platform/native/pageText.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cstdint>
#include <optional>
#include <utility>

#include "base/utf8.h"

namespace native {
namespace {

using namespace std::string_view_literals;

// How far past the `&` the semicolon is looked for, itself included, so a name has at most nine
// characters. Without a limit, a lone `&` would search the rest of the page.
constexpr std::size_t longestEntity = 10;
constexpr std::array unseenTags{"script"sv, "style"sv, "template"sv, "title"sv};
constexpr std::array headingTags{"h1"sv, "h2"sv, "h3"sv, "h4"sv, "h5"sv, "h6"sv};
constexpr std::array blockTags{"article"sv, "blockquote"sv, "br"sv, "center"sv, "dd"sv,  "div"sv,
                               "dt"sv,      "footer"sv,     "hr"sv, "header"sv, "li"sv,  "ol"sv,
                               "p"sv,       "section"sv,    "tr"sv, "table"sv,  "pre"sv, "ul"sv};
// Names are looked up in lowercased text, so an entry with a capital would never match.
constexpr auto namedEntities = std::to_array<std::pair<std::string_view, char32_t>>({
    {"amp", U'&'},
    {"apos", U'\''},
    {"copy", U'©'},
    {"emsp", U'\u3000'},
    {"gt", U'>'},
    {"hellip", U'…'},
    {"ldquo", U'“'},
    {"lt", U'<'},
    {"mdash", U'—'},
    {"middot", U'·'},
    {"nbsp", U' '},
    {"quot", U'"'},
    {"rdquo", U'”'},
    {"times", U'×'},
});

bool isAmong(const auto& names, std::string_view name) {
    return std::ranges::find(names, name) != names.end();
}

// Takes the name without `&` and `;`, already in lower case, so a hex prefix arrives as `#x`. For
// example `#x41` is read in base 16 and gives 65, the letter A. Empty for an unknown name or a
// number too large for 32 bits, and the caller then keeps the `&` as text.
std::optional<char32_t> entityCharacter(std::string_view name) {
    for (const auto& [known, character] : namedEntities) {
        if (known == name) return character;
    }
    if (!name.starts_with('#')) return std::nullopt;
    const bool isHex = name.starts_with("#x");
    name.remove_prefix(isHex ? 2 : 1);
    std::uint32_t code = 0;
    if (std::from_chars(name.begin(), name.end(), code, isHex ? 16 : 10).ec != std::errc{}) return std::nullopt;
    // Control codes, zero among them, become a space: `#10` gives 32.
    return std::max<char32_t>(code, U' ');
}

class PageReader {
public:
    // Changes only A to Z, so the bytes of multibyte characters stay as they are and offsets still
    // fit the page.
    explicit PageReader(std::string_view page) : page_(page), lowercase_(page) {
        for (char& c : lowercase_) c = c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
    }

    std::vector<Paragraph> read() && {
        bool hasTags = false;
        // Settled before the main loop, because one tag anywhere changes what a line break means:
        // with tags it is mere space, without them it ends a paragraph.
        for (std::size_t i = 0; i < page_.size() && !hasTags; ++i) hasTags = isTagAt(i);

        while (position_ < page_.size()) {
            if (isTagAt(position_)) {
                readTag();
            } else if (page_[position_] == '\n' && !hasTags) {
                ++position_;
                // `readEntity` moves the cursor only when it succeeds; otherwise the `&` is added
                // as an ordinary byte.
                endParagraph();
            } else if (page_[position_] != '&' || !readEntity()) {
                add(page_[position_++]);
            }
        }
        endParagraph();
        return std::move(paragraphs_);
    }

private:
    bool isTagAt(std::size_t position) const {
        if (lowercase_[position] != '<') return false;
        // At the last byte this reads the string's terminating zero, which matches none of the
        // cases, so a final `<` is text. So is the one in `a < b`.
        const char next = lowercase_[position + 1];
        return (next >= 'a' && next <= 'z') || next == '/' || next == '!' || next == '?';
    }

    void skipPast(std::string_view end) {
        // With no end found the cursor goes to the end of the page, which ends the main loop.
        const auto found = lowercase_.find(end, position_);
        position_ = found == std::string::npos ? page_.size() : found + end.size();
    }

    void readTag() {
        if (page_.substr(position_).starts_with("<!--")) return skipPast("-->");
        const bool closes = page_[position_ + 1] == '/';
        const auto start = position_ + (closes ? 2 : 1);
        // For `</H1 >` at 0 the name starts at 2 and stops at the space at 4, giving `h1`.
        const auto name = lowercase_.substr(start, lowercase_.find_first_of(" \t\r\n/>", start) - start);
        skipPast(">");

        if (isAmong(unseenTags, name) && !closes) {
            // Looks only for the closing tag, so a `<` or `&` inside a script is not taken for
            // markup.
            skipPast("</" + name);
            skipPast(">");
        } else if (isAmong(headingTags, name)) {
            endParagraph();
            // Set after the paragraph before it has ended, as `endParagraph` stamps that one with
            // the current flag.
            current_.isHeading = !closes;
        } else if (isAmong(blockTags, name)) {
            endParagraph();
            // The mark waits for the next paragraph that has text, so `<li><p>One` still gets its
            // dot; the closing tag clears it for an empty item.
            if (name == "li") isListItem_ = !closes;
        } else if (name == "td" || name == "th") {
            add(' ');
        }
    }

    bool readEntity() {
        const auto ahead = std::string_view(lowercase_).substr(position_ + 1, longestEntity);
        const auto length = ahead.find(';');
        const auto character = length == ahead.npos ? std::nullopt : entityCharacter(ahead.substr(0, length));
        if (!character) return false;
        for (const char byte : utf8::encode(*character)) add(byte);
        // The name with its `&` and `;`: for `&amp;` the length is 3 and the cursor moves 5.
        position_ += length + 2;
        return true;
    }

    void add(char byte) {
        // The cast matters where `char` is signed: bytes of multibyte characters would be negative
        // and pass for spaces.
        if (static_cast<unsigned char>(byte) > ' ') {
            current_.text += byte;
        } else if (!current_.text.empty() && !current_.text.ends_with(' ')) {
            current_.text += ' ';
        }
    }

    void endParagraph() {
        auto text = utf8::repair(std::exchange(current_.text, {}));
        // `add` never puts two spaces in a row, so at most one is left to take off.
        if (text.ends_with(' ')) text.pop_back();
        if (text.empty()) return;
        if (std::exchange(isListItem_, false)) text = "· " + text;
        paragraphs_.push_back({std::move(text), current_.isHeading});
    }

    // Only a view, so the page must outlive the reader.
    std::string_view page_;
    std::string lowercase_;
    std::size_t position_ = 0;
    Paragraph current_;
    bool isListItem_ = false;
    std::vector<Paragraph> paragraphs_;
};

}  // namespace

std::vector<Paragraph> pageText(std::string_view page) {
    if (constexpr auto byteOrderMark = "\xEF\xBB\xBF"sv; page.starts_with(byteOrderMark)) {
        page.remove_prefix(byteOrderMark.size());
    }
    return PageReader(page).read();
}

}  // namespace native
