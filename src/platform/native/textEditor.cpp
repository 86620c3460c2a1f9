/*
 * Holds text as whole characters, with UTF-8 only at the way in and out, and edits it around a
 * caret and an anchor. The selection is what lies between the two, in either order. Moves end in
 * `select`, which keeps both within the text, and typing and erasing end in `replaceSelection`.
 */
#include "platform/native/textEditor.h"

#include <algorithm>

#include "base/utf8.h"

namespace native {

std::string TextEditor::text() const {
    return utf8::encode(characters_);
}

void TextEditor::setText(std::string_view text) {
    auto characters = utf8::decode(text);
    // An unchanged text leaves the caret and selection where they were.
    if (characters == characters_) return;
    characters_ = std::move(characters);
    moveTo(characters_.size(), false);
}

std::size_t TextEditor::selectionStart() const {
    return std::min(caret_, anchor_);
}

std::size_t TextEditor::selectionEnd() const {
    return std::max(caret_, anchor_);
}

std::string TextEditor::selectedText() const {
    return utf8::encode(characters_.substr(selectionStart(), selectionEnd() - selectionStart()));
}

void TextEditor::select(std::size_t anchor, std::size_t caret) {
    // Clamping here lets callers pass `npos` for the end.
    anchor_ = std::min(anchor, characters_.size());
    caret_ = std::min(caret, characters_.size());
}

void TextEditor::moveTo(std::size_t position, bool extend) {
    select(extend ? anchor_ : position, position);
}

void TextEditor::moveLeft(bool extend) {
    if (hasSelection() && !extend) return moveTo(selectionStart(), false);
    // The guard is needed as positions are unsigned: 0 - 1 would wrap round and be clamped to the
    // end.
    if (caret_ > 0) moveTo(caret_ - 1, extend);
}

void TextEditor::moveRight(bool extend) {
    moveTo(hasSelection() && !extend ? selectionEnd() : caret_ + 1, extend);
}

std::string TextEditor::insert(std::string_view typed) {
    // The text as it will be without the selection, so the length and the decimal point are judged
    // by what remains. With a limit of 5 and `cd` selected in `abcd`, typing `wxyz` admits `wxy`.
    // Characters are appended out of place, which matters to neither test.
    auto kept = characters_.substr(0, selectionStart()) + characters_.substr(selectionEnd());
    std::u32string admitted;
    for (const char32_t character : utf8::decode(typed)) {
        if (kept.size() >= rules_.maxLength) break;
        if (!admits(character, kept)) continue;
        admitted += character;
        kept += character;
    }
    if (!admitted.empty()) replaceSelection(admitted);
    return utf8::encode(admitted);
}

void TextEditor::eraseBackward() {
    // Extending by one selects the character to erase. At the start of the text nothing is
    // selected and the replacement changes nothing.
    if (!hasSelection()) moveLeft(true);
    replaceSelection({});
}

void TextEditor::eraseForward() {
    if (!hasSelection()) moveRight(true);
    replaceSelection({});
}

bool TextEditor::admits(char32_t character, std::u32string_view others) const {
    constexpr char32_t deleteCharacter = 0x7F;
    if (character == U'\n') return rules_.multiline;
    if (rules_.inputType == InputType::text) return character >= U' ' && character != deleteCharacter;
    if (character == U'.') return rules_.inputType == InputType::decimal && others.find(U'.') == others.npos;
    return character >= U'0' && character <= U'9';
}

void TextEditor::replaceSelection(std::u32string_view replacement) {
    const auto start = selectionStart();
    characters_.replace(start, selectionEnd() - start, replacement);
    moveTo(start + replacement.size(), false);
}

}  // namespace native
