#pragma once

#include <concepts>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/globals.h"
#include "platform/text.h"
#include "ui/widgets/colors.h"
#include "ui/widgets/placement.h"

namespace uiMod {

/// A text, or a whole number to be shown as one.
struct Caption {
    std::string text;

    Caption() = default;
    Caption(std::string value) : text(std::move(value)) {}
    Caption(std::string_view value) : text(value) {}
    Caption(const char* value) : text(value) {}
    Caption(std::integral auto number) : text(std::to_string(number)) {}
};

struct PlainTextOptions {
    Group parent;
    double x = 0;
    double y = 0;
    Caption str;
    /// `addTxtSize` is added.
    double size = 20;
    Paint color = Color::white();
    Anchor anchor;
    /// Above 0, the text wraps within it.
    double width = 0;
    double height = 0;
    Align align = Align::left;
    bool isBold = false;
};

/// A text without an outline.
Text plainText(const PlainTextOptions& options);

struct StrokeTextOptions {
    Group parent;
    double x = 0;
    double y = 0;
    Caption str;
    /// `addTxtSize` is added.
    double size = 20;
    Paint color1 = Color::white();
    /// The outline.
    Paint color2 = Color::black();
    Anchor anchor;
    /// Above 0, the text wraps within it.
    double width = 0;
    Align align = Align::left;
    /// The outline's thickness.
    double difxy = 1.2;
    bool isBold = false;
};

class StrokeTextObject : public display::TextObject {
public:
    explicit StrokeTextObject(const StrokeTextOptions& options);

    void setText(Caption caption) { TextObject::setText(std::move(caption.text)); }
    const std::string& getText() const { return text(); }
    void setFontColor(Paint front = Color::white(), Paint outline = Color::black());
};

/// "35/120", of which `setText` and `getText` reach only the part before the slash.
class FractionTextObject : public StrokeTextObject {
public:
    explicit FractionTextObject(const StrokeTextOptions& options);

    void setText(const Caption& current);
    std::string getText() const;
    /// The slash and the maximum, shown from the next `setText` on.
    void setNotChangeStr(std::string tail) { tail_ = std::move(tail); }

private:
    std::string tail_;
};

}  // namespace uiMod

using StrokeText = Shared<uiMod::StrokeTextObject>;
using FractionText = Shared<uiMod::FractionTextObject>;

namespace uiMod {

StrokeText strokeText(const StrokeTextOptions& options);
FractionText strokeProgressBarText(const StrokeTextOptions& options);

struct MulColorTextOptions {
    Group parent;
    /// The left edge and the middle of all rows, unless `anchor` says otherwise.
    double x = 0;
    double y = 0;
    std::vector<std::string> strs;
    /// A palette id for each run; 1 for the runs beyond.
    std::vector<int> colors;
    /// `addTxtSize` is not added.
    double size = 24;
    Anchor anchor = Anchor::left;
    /// Above 0, a row ends with the character that crosses it.
    double width = 0;
    /// Above 0, and without a width, the characters to a row.
    int preRowNum = 0;
    double yOffset = 30;
    /// Above 0, and with a width, the most rows; the last then ends in "...".
    int lineNum = 0;
    /// Given, every run is outlined in it, as a stroke text is.
    std::optional<Paint> outline;
    /// The outline's thickness.
    double difxy = 1.2;
};

/// Runs of text in different colours, one after another.
Group mulColorText(const MulColorTextOptions& options);

struct CutLinesOptions {
    Group parent;
    /// The first line's anchor point.
    double x = 0;
    double y = 0;
    std::string str;
    /// The display units of a line (`common::cut`: an ASCII character is one, any other two).
    double units = 0;
    /// From one line's anchor point to the next's.
    double pitch = 30;
    /// `addTxtSize` is added.
    double size = 20;
    Paint color = Color::white();
    Anchor anchor = Anchor::left;
};

/// A text cut into lines by display units, each line a text of its own, `pitch` below the one before.
std::vector<Text> cutLines(const CutLinesOptions& options);

struct StrokeLineOptions {
    Group parent;
    double x1 = 0;
    double y1 = 0;
    double x2 = 1;
    /// Absent: level with `y1`.
    std::optional<double> y2;
    Paint color1 = {251, 251, 251};
    Paint color2 = Color::black();
    double difxy = 1.2;
    double strokeWidth = 2;
};

class StrokeLineObject : public display::GroupObject {
public:
    Line lineBg;
    Line line;

    void build(const StrokeLineOptions& options);
    static void setFontColor(const Line& which, Paint color) { which->stroke = color; }
};

Shared<StrokeLineObject> strokeLine(const StrokeLineOptions& options);

/// Swells to `peakScale` in `time`, and settles on `endScale` in as long again.
void textZoomInZoomOut(const Object& object, double peakScale = 1.3, Millis time = 1s, double endScale = 1,
                       std::function<void()> onComplete = {});

}  // namespace uiMod
