#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace native {

enum class InputType {
    text,
    number,   ///< digits only
    decimal,  ///< digits and one point
};

/// The text, caret and selection of a field, and the rules for changing them. Positions count characters from 0.
class TextEditor {
public:
    struct Rules {
        InputType inputType = InputType::text;
        bool multiline = false;
        std::size_t maxLength = 2000;
    };

    explicit TextEditor(Rules rules) : rules_(rules) {}

    const std::u32string& characters() const { return characters_; }
    std::string text() const;

    /// The rules bind only what is typed. A new text puts the caret at its end.
    void setText(std::string_view text);

    std::size_t caret() const { return caret_; }
    std::size_t selectionStart() const;
    std::size_t selectionEnd() const;
    bool hasSelection() const { return caret_ != anchor_; }
    std::string selectedText() const;
    void select(std::size_t anchor, std::size_t caret);

    /// With `extend`, the selection stretches to the new place; without, it is dropped.
    void moveTo(std::size_t position, bool extend);
    void moveLeft(bool extend);
    void moveRight(bool extend);

    /// Replaces the selection by as much of `typed` as the rules admit, and returns that. Refused input changes
    /// nothing.
    std::string insert(std::string_view typed);

    /// These take the selection, or else one character.
    void eraseBackward();
    void eraseForward();

private:
    bool admits(char32_t character, std::u32string_view others) const;
    void replaceSelection(std::u32string_view replacement);

    Rules rules_;
    std::u32string characters_;
    std::size_t caret_ = 0;
    std::size_t anchor_ = 0;
};

}  // namespace native
