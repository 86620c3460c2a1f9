#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/display.h"

enum class Align { left, center, right };

namespace display {

struct TextOptions {
    Group parent;
    std::string text;
    double x = 0;
    double y = 0;
    double size = 20;
    Color color;
    /// Above 0, the text wraps within this width and is exactly that wide.
    double width = 0;
    /// Above 0, the text is exactly this high and lines that do not fit are left out.
    double height = 0;
    Align align = Align::left;
    bool isBold = false;
    double anchorX = 0.5;
    double anchorY = 0.5;
};

/// Its size is right at once after every change. `fill` is the colour of the letters.
class TextObject : public DisplayObject {
public:
    /// An edge around the letters, which adds nothing to the measured size.
    Color outlineColor = Color::black();
    double outlineWidth = 0;

    explicit TextObject(const TextOptions& options);

    const std::string& text() const { return text_; }
    void setText(std::string text);
    double fontSize() const { return fontSize_; }
    int lineCount() const { return lineCount_; }

    /// Sets the width to wrap within.
    void setSize(Size size) override;
    std::optional<Bounds> localBounds() const override { return Bounds::centred(size_); }
    void draw(Canvas& canvas) const override;

private:
    struct Letter {
        char32_t code;
        /// From the top left corner to the start of the letter's baseline.
        Point pen;
    };

    void layOut();

    std::string text_;
    double fontSize_;
    Size box_;
    Align align_;
    bool isBold_;
    std::vector<Letter> letters_;
    Size size_;
    int lineCount_ = 1;
};

}  // namespace display

using Text = Shared<display::TextObject>;

namespace display {

Text newText(const TextOptions& options);

/// The width of one line, without making an object.
double textWidth(std::string_view text, double size, bool isBold = false);
double lineHeight(double size);

}  // namespace display
