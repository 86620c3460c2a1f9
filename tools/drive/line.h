#pragma once

#include <string>
#include <string_view>

#include "base/time.h"
#include "base/value.h"
#include "tools/drive/screen.h"

namespace drive {

/// Reads one line of a journey from left to right. Each reader throws when the line holds something else.
class Line {
public:
    explicit Line(std::string_view text);

    bool atEnd() const { return rest_.empty(); }
    bool atNumber() const { return !atEnd() && rest_.front() >= '0' && rest_.front() <= '9'; }
    /// A bare word, or a quoted text with JSON's escapes.
    std::string word();
    /// Consumes the next word if it is this one.
    bool accept(std::string_view keyword);
    double number();
    Point point();
    /// "300ms", "90s", "5m" or "2h".
    Millis span();
    /// `"TEXT"` or `image NAME`, which may be followed by its size on screen, `280x240`.
    Sought sought();
    /// The rest of the line, with "@now", "@+5m" and the like turned into date texts.
    Value json();

private:
    std::string_view take(std::size_t length);
    std::size_t wordLength() const;

    std::string_view rest_;
};

}  // namespace drive
