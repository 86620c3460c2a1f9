#pragma once

#include <cstdint>

#include "platform/text.h"
#include "platform/timer.h"
#include "ui/media/effectChains.h"

namespace animations {

/// Any display handle with `setText`, and `getText` or `text`, converts to this.
struct CountingText {
    Object object;
    std::function<std::string()> read;
    std::function<void(std::string)> write;

    CountingText() = default;
    template <class Label>
    CountingText(const Shared<Label>& label) : object(label) {
        write = [label](std::string text) { label->setText(std::move(text)); };
        if constexpr (requires { label->getText(); }) {
            read = [label] { return std::string(label->getText()); };
        } else {
            read = [label] { return std::string(label->text()); };
        }
    }
};

struct NumOptions {
    /// When absent, the first run of digits that the text shows (or 0), with what is around it as prefix and suffix.
    std::optional<double> beginNum;
    double endNum = 0;
    /// The count makes `time` / `fps` steps, one a frame.
    Millis time = 500ms;
    double fps = 30;
    std::optional<std::string> prefix;
    std::optional<std::string> suffix;
    int precision = 0;
    /// Groups the digits by three.
    bool isTransLong = false;
    /// Called even when the text has been removed meanwhile: wrap it in `owned` if that matters.
    Listener onEnd;
};
void numEffect(const CountingText& target, const NumOptions& options);

struct TimedNumOptions {
    double beginNum = 0;
    double endNum = 0;
    Millis allTime{};
    Listener endListener;
};
/// Counts against the clock. Calling the result stops the count where it is, without `endListener`.
std::function<void()> newNumEffect(const CountingText& target, const TimedNumOptions& options);

struct TypewriterOptions {
    std::string text;
    double size = 24;
    int colorId = 1;
    Millis playTime = 2s;
    Millis playInterval = 2s;
};

/// A text that can type itself out.
class TypewriterObject : public display::TextObject {
public:
    explicit TypewriterObject(const TypewriterOptions& options);

    /// Stops a play and shows the whole text, unless it is the present one.
    void setText(std::string text);
    /// Does nothing during a play, nor, unless forced, until `playInterval` after the last.
    void play(bool force = false, const Listener& onStep = {});
    void cancelPlay();
    bool isPlaying() const { return timer::isActive(playTimer_); }
    /// Shows the first `count` characters, unless there are fewer.
    void setShowTextIndex(int count);

private:
    std::string whole_;
    int length_ = 0;
    Millis playTime_;
    Millis playInterval_;
    std::int64_t lastEnd_;
    timer::Handle playTimer_;
};

}  // namespace animations

using Typewriter = Shared<animations::TypewriterObject>;

namespace animations {

Typewriter txtShowEffect(const Group& parent, const TypewriterOptions& options, Point position = {});

}  // namespace animations
