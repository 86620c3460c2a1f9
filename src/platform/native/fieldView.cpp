/*
 * Lays out and draws the text of an edit field. build() comes first and sets the area. show() then
 * does the whole layout anew: it joins typed and composing text, breaks it into rows, scrolls to
 * the caret and only then draws, because each place depends on the rows and the scroll.
 * positionAt() reads that layout backwards, from a point to a character position, so it needs a
 * show() before it, as blink() does.
 */
#include "platform/native/fieldView.h"

#include "base/utf8.h"
#include "platform/shapes.h"

namespace native {
namespace {

constexpr double caretWidth = 2;
constexpr double underlineThickness = 2;
constexpr double bareInset = 4;
constexpr double framedInset = 12;
constexpr Millis blinkPeriod = 1s;
constexpr char32_t maskCharacter = U'●';

/// How much of a row's spare width lies to its left.
double shareOf(Align align) {
    return align == Align::left ? 0 : align == Align::center ? 0.5 : 1;
}

}  // namespace

void FieldView::build(const TextFieldOptions& options, bool isMultiline) {
    options_ = options;
    // The copy is kept, so it lets go of the parent and of what the listener has captured.
    options_.parent = nullptr;
    options_.listener = nullptr;
    isMultiline_ = isMultiline;

    const Size size{options.width, options.height};
    display::newTouchArea(this, {}, size);
    if (options.hasBackground) {
        const auto background = display::newRoundedRect(this, {}, size, 8, style::paper);
        background->stroke = style::gold;
        background->strokeWidth = 2;
    }
    const double inset = options.hasBackground ? framedInset : bareInset;
    area_ = Bounds::centred({size.width - 2 * inset, std::max(rowHeight(), size.height - inset)});
    ink_ = display::newGroup(this);
    // Wider by one caret on each side, as a caret at either end would otherwise be cut.
    ink_->clip = Bounds{area_.xMin - caretWidth, area_.yMin, area_.xMax + caretWidth, area_.yMax};
}

void FieldView::show(const TextEditor& editor, const std::u32string& composing, bool hasFocus) {
    if (isRemoved()) return;
    shown_ = editor.characters();
    shown_.insert(editor.caret(), composing);
    // Comes after the insertion, so that text being composed is masked too.
    if (options_.isSecure) shown_.assign(shown_.size(), maskCharacter);
    // One character for one, so the editor's positions still fit.
    if (!isMultiline_) std::ranges::replace(shown_, U'\n', U' ');
    const auto caret = editor.caret() + composing.size();
    breakIntoRows();
    scrollTo(hasFocus ? caret : 0);

    ink_->removeChildren();
    // Selection positions do not count the composing text, so they are used only when there is
    // none. Drawn first, the selection lies under the text.
    if (hasFocus && composing.empty()) {
        markRange(editor.selectionStart(), editor.selectionEnd(), style::selection, rowHeight());
    }
    if (shown_.empty()) {
        const double width = display::textWidth(options_.placeholder, options_.size, options_.isBold);
        // With no text the whole width is spare. In a centred area from -138 to 138 the origin is
        // 0, and a placeholder 80 wide starts at -40.
        const Point left = originOf(0) - Point{width * shareOf(options_.align), 0};
        drawText(options_.placeholder, left, options_.placeholderColor);
    }
    for (std::size_t row = 0; row < rows_.size(); ++row) drawRow(row);
    markRange(editor.caret(), caret, options_.color, underlineThickness);

    caret_ = display::newRect(ink_, placeOf(caret), {caretWidth, options_.size * 1.1}, options_.color);
    caret_->isVisible = hasFocus;
    // Starts the blink anew, so the caret stays on for the first half second after a change.
    sinceChange_ = {};
}

void FieldView::blink(Millis elapsed) {
    sinceChange_ += elapsed;
    caret_->isVisible = std::fmod(sinceChange_ / blinkPeriod, 1) < 0.5;
}

std::size_t FieldView::positionAt(Point local) const {
    const double rowsDown = std::round((local.y - originOf(0).y) / rowHeight());
    const auto row = static_cast<std::size_t>(std::clamp<double>(rowsDown, 0, rows_.size() - 1));
    const auto& edges = rows_[row].edges;
    const double offset = local.x - originOf(row).x;
    // Edges lie between characters: with edges 0, 20 and 40, an offset of 27 is nearest to 20, the
    // position after the row's first character.
    const auto nearest = std::ranges::min_element(edges, {}, [&](double edge) { return std::abs(edge - offset); });
    return rows_[row].first + static_cast<std::size_t>(nearest - edges.begin());
}

Point FieldView::placeOf(std::size_t position) const {
    const auto row = rowOf(position);
    return originOf(row) + Point{rows_[row].edges[std::min(position, rows_[row].end()) - rows_[row].first], 0};
}

double FieldView::rowHeight() const {
    return display::lineHeight(options_.size);
}

void FieldView::breakIntoRows() {
    rows_.assign(1, {});
    for (std::size_t i = 0; i < shown_.size(); ++i) {
        if (shown_[i] == U'\n') {
            rows_.push_back({.first = i + 1});
            continue;
        }
        const double width = display::textWidth(utf8::encode(shown_[i]), options_.size, options_.isBold);
        // A row takes at least one character, however wide. In a width of 100, three characters of
        // 30 reach 90, and the fourth begins a new row.
        const bool isFull = rows_.back().first < i && rows_.back().edges.back() + width > area_.width();
        if (isMultiline_ && isFull) rows_.push_back({.first = i});
        rows_.back().edges.push_back(rows_.back().edges.back() + width);
    }
}

std::size_t FieldView::rowOf(std::size_t position) const {
    // Finds the last row that starts at or before the position; the first starts at 0, so there is
    // one. With rows starting at 0, 3 and 7, position 3 is in the second.
    return static_cast<std::size_t>(std::ranges::upper_bound(rows_, position, {}, &TextRow::first) - rows_.begin()) - 1;
}

Point FieldView::originOf(std::size_t row) const {
    // Text wider than the area has no spare width, so it starts at the left whatever its
    // alignment, and scrolling takes over.
    const double spare = std::max(0.0, area_.width() - rows_[row].edges.back());
    const double middle = isMultiline_ ? area_.yMin + (row + 0.5) * rowHeight() : 0;
    return Point{area_.xMin + spare * shareOf(options_.align), middle} - scroll_;
}

void FieldView::scrollTo(std::size_t position) {
    const Point place = placeOf(position);
    if (isMultiline_) {
        scroll_.y += std::max(0.0, place.y + rowHeight() / 2 - area_.yMax);
        scroll_.y -= std::max(0.0, area_.yMin - (place.y - rowHeight() / 2));
        scroll_.y = std::clamp(scroll_.y, 0.0, std::max(0.0, rows_.size() * rowHeight() - area_.height()));
    } else {
        // Moves just as far as needed: a caret at 150 with the edge at 138 adds 12. The clamp then
        // pulls back if the text has grown shorter.
        scroll_.x += std::max(0.0, place.x - area_.xMax) - std::max(0.0, area_.xMin - place.x);
        scroll_.x = std::clamp(scroll_.x, 0.0, std::max(0.0, rows_[0].edges.back() - area_.width()));
    }
}

void FieldView::drawRow(std::size_t row) {
    const Point left = originOf(row);
    if (left.y + rowHeight() / 2 <= area_.yMin || left.y - rowHeight() / 2 >= area_.yMax) return;
    drawText(utf8::encode(shown_.substr(rows_[row].first, rows_[row].end() - rows_[row].first)), left, options_.color);
}

void FieldView::drawText(const std::string& text, Point left, Color color) {
    if (text.empty()) return;
    display::newText({.parent = ink_,
                      .text = text,
                      .x = left.x,
                      .y = left.y,
                      .size = options_.size,
                      .color = color,
                      .isBold = options_.isBold,
                      .anchorX = 0});
}

void FieldView::markRange(std::size_t first, std::size_t end, Color color, double thickness) {
    for (auto row = rowOf(first); row <= rowOf(end); ++row) {
        const auto& [rowFirst, edges] = rows_[row];
        const double from = edges[std::clamp(first, rowFirst, rows_[row].end()) - rowFirst];
        const double to = edges[std::clamp(end, rowFirst, rows_[row].end()) - rowFirst];
        // A mark of full row height is centred on the row; one of 2 in a row of 30 moves down by
        // 14, to the bottom.
        const Point center = originOf(row) + Point{(from + to) / 2, (rowHeight() - thickness) / 2};
        if (to > from) display::newRect(ink_, center, {to - from, thickness}, color);
    }
}

}  // namespace native
