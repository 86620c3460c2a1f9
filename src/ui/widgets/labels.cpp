/*
 * Builds the text widgets: plain and outlined texts, fractions with a fixed tail, cut lines,
 * multicoloured runs and outlined lines. Most functions turn an options struct into display
 * objects, while the object classes add what must change later. Multicoloured text is the involved
 * case: mulColorText feeds its runs in order to one RunWriter, whose pen, row count and wrap count
 * carry over from run to run.
 */
#include "ui/widgets/labels.h"

#include "core/common/text.h"
#include "platform/tween.h"

namespace uiMod {
namespace {

/// Writes runs into rows, making one text object for each piece of a run on a row.
class RunWriter {
public:
    // The options are kept by reference, so the writer must not outlive them.
    RunWriter(Group group, const MulColorTextOptions& options) : group_(std::move(group)), options_(options) {}

    /// False once the last row allowed is full.
    bool write(const std::string& run, Color color) {
        color_ = color;
        // Each run starts a text at the pen, even an empty run, and so does each row that a run starts.
        owesText_ = true;
        const auto characters = common::ustring(run);
        for (const auto& character : characters) {
            // Tested before the character is added, so a full row breaks only when another
            // character follows and no empty row is left at the end.
            if (options_.width <= 0 && options_.preRowNum > 0 && onRow_ == options_.preRowNum) startRow();
            piece_ += character;
            ++onRow_;
            if (options_.width <= 0) continue;

            pieceWidth_ += display::textWidth(character, options_.size);
            // The character that crosses the width stays on its row, and the next one starts the
            // new row. The last character of a run doesn't break the row, so the next run goes on
            // from there.
            if (pen_.x + pieceWidth_ <= options_.width || &character == &characters.back()) continue;
            // The count starts at 0 and is raised before the comparison, so a lineNum of 0 never
            // matches and the rows are unlimited. With lineNum 2, the second overflow ends the
            // text in "...".
            if (++wraps_ == options_.lineNum) {
                piece_ += "...";
                flush();
                return false;
            }
            startRow();
        }
        flush();
        return true;
    }

private:
    void flush() {
        // An empty piece yields a text only when one is still owed, and the exchange settles that
        // debt. Without the flag, the final flush of an empty run would create nothing.
        if (piece_.empty() && !std::exchange(owesText_, false)) return;
        owesText_ = false;
        const auto text = display::newText({.parent = group_,
                                            .text = std::exchange(piece_, {}),
                                            .x = pen_.x,
                                            .y = pen_.y,
                                            .size = options_.size,
                                            .color = color_,
                                            .anchorX = 0});
        if (options_.outline) {
            text->outlineColor = *options_.outline;
            text->outlineWidth = options_.difxy;
        }
        // The pen advances by the width of the finished text, not by the sum of its characters'
        // widths, so the next run joins what is really drawn.
        pen_.x += text->width();
        pieceWidth_ = 0;
    }

    void startRow() {
        flush();
        // The flush must come first, as it places the pending piece at the old pen position.
        pen_ = {0, pen_.y + options_.yOffset};
        onRow_ = 0;
        owesText_ = true;
    }

    bool owesText_ = false;
    Group group_;
    const MulColorTextOptions& options_;
    Color color_;
    Point pen_;
    std::string piece_;
    double pieceWidth_ = 0;
    int onRow_ = 0;
    int wraps_ = 0;
};

}  // namespace

Text plainText(const PlainTextOptions& options) {
    return display::newText({.parent = options.parent,
                             .text = options.str.text,
                             .x = options.x,
                             .y = options.y,
                             .size = options.size + addTxtSize,
                             .color = options.color,
                             .width = options.width,
                             .height = options.height,
                             .align = options.align,
                             .isBold = options.isBold,
                             .anchorX = options.anchor.x,
                             .anchorY = options.anchor.y});
}

StrokeTextObject::StrokeTextObject(const StrokeTextOptions& options)
    : TextObject({.text = options.str.text,
                  .size = options.size + addTxtSize,
                  .width = options.width,
                  .align = options.align,
                  .isBold = options.isBold}) {
    setPosition(options.x, options.y);
    setAnchor(options.anchor.x, options.anchor.y);
    setFontColor(options.color1, options.color2);
    outlineWidth = options.difxy;
}

void StrokeTextObject::setFontColor(Paint front, Paint outline) {
    fill = front;
    outlineColor = outline;
}

// The tail is what remains after the part before the slash: "35/120" keeps "/120", so setText with
// 36 shows "36/120". Without a slash, getText returns the whole text and the tail is empty.
FractionTextObject::FractionTextObject(const StrokeTextOptions& options)
    : StrokeTextObject(options), tail_(text().substr(getText().size())) {}

void FractionTextObject::setText(const Caption& current) {
    TextObject::setText(current.text + tail_);
}

std::string FractionTextObject::getText() const {
    return text().substr(0, text().find('/'));
}

StrokeText strokeText(const StrokeTextOptions& options) {
    return display::make<StrokeTextObject>(options.parent, options);
}

FractionText strokeProgressBarText(const StrokeTextOptions& options) {
    return display::make<FractionTextObject>(options.parent, options);
}

std::vector<Text> cutLines(const CutLinesOptions& options) {
    std::vector<Text> lines;
    double y = options.y;
    for (const auto& line : common::cut(options.str, options.units)) {
        lines.push_back(plainText({.parent = options.parent,
                                   .x = options.x,
                                   .y = y,
                                   .str = line,
                                   .size = options.size,
                                   .color = options.color,
                                   .anchor = options.anchor}));
        y += options.pitch;
    }
    return lines;
}

Group mulColorText(const MulColorTextOptions& options) {
    const auto group = anchored(display::newGroup(options.parent, {options.x, options.y}), options.anchor);
    RunWriter writer(group, options);
    int place = 0;
    for (const auto& run : options.strs) {
        // Places count from 1, so the first run looks up place 1 in the colours. A writer that
        // reports its last row full ends the loop, and the remaining runs are not drawn.
        if (!writer.write(run, getNewColorParams(nth(options.colors, ++place, 1)))) break;
    }
    return group;
}

void StrokeLineObject::build(const StrokeLineOptions& options) {
    const Point from{options.x1, options.y1};
    const Point to{options.x2, options.y2.value_or(options.y1)};
    const Point overhang{options.difxy, 0};
    // The background line is created first, so that it lies under the front line. It is 2 thicker,
    // which leaves a rim of 1 on either side, and it reaches past both ends horizontally by difxy.
    lineBg = display::newLine(this, from - overhang, to + overhang, options.color2, options.strokeWidth + 2);
    line = display::newLine(this, from, to, options.color1, options.strokeWidth);
}

Shared<StrokeLineObject> strokeLine(const StrokeLineOptions& options) {
    return display::make<StrokeLineObject>(options.parent, options);
}

void textZoomInZoomOut(const Object& object, double peakScale, Millis time, double endScale,
                       std::function<void()> onComplete) {
    // Everything is captured by value, since this runs after the function has returned. The
    // caller's callback waits for the second tween, so it comes after twice the given time.
    const auto settle = [=] { tween::to(object, {.time = time, .scale = endScale, .onComplete = onComplete}); };
    tween::to(object, {.time = time, .scale = peakScale, .onComplete = settle});
}

}  // namespace uiMod
