#pragma once

#include <string>
#include <vector>

#include "platform/native/textEditor.h"
#include "platform/native/textField.h"

namespace native {

/// Draws a field's text, selection and caret, scrolled so that the caret shows, and maps between places and positions.
class FieldView : public display::GroupObject {
public:
    void build(const TextFieldOptions& options, bool isMultiline);

    /// `composing` is the input method's unfinished text, shown underlined at the caret.
    void show(const TextEditor& editor, const std::u32string& composing, bool hasFocus);
    void setTextColor(Color color) { options_.color = color; }
    Color textColor() const { return options_.color; }
    void blink(Millis elapsed);

    std::size_t positionAt(Point local) const;
    /// Where the caret would stand, at the middle of its line.
    Point placeOf(std::size_t position) const;
    double rowHeight() const;

private:
    struct TextRow {
        std::size_t first = 0;
        std::vector<double> edges{0};  ///< of its characters, from its left end

        std::size_t end() const { return first + edges.size() - 1; }
    };

    void breakIntoRows();
    std::size_t rowOf(std::size_t position) const;
    Point originOf(std::size_t row) const;
    void scrollTo(std::size_t position);
    void drawRow(std::size_t row);
    void drawText(const std::string& text, Point left, Color color);
    void markRange(std::size_t first, std::size_t end, Color color, double thickness);

    TextFieldOptions options_;
    bool isMultiline_ = false;
    Bounds area_;
    Point scroll_;
    std::u32string shown_;
    std::vector<TextRow> rows_;
    Group ink_;
    Object caret_;
    Millis sinceChange_{};
};

}  // namespace native
