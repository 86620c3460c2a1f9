/*
 * Animates text in place: two counters run a number up or down, and a typewriter shows a growing
 * prefix of its string. Both counters build a step function with its own running value and hand it
 * to `count`, which calls it each frame until it answers false. One counter divides its time into
 * frames, the other follows elapsed time. The typewriter keeps the whole string apart from what is
 * shown, so a play can be cut short and the text replaced.
 */
#include "ui/media/textEffects.h"

#include "base/utf8.h"
#include "base/value.h"
#include "core/common/numbers.h"
#include "platform/clock.h"
#include "ui/media/chain.h"
#include "ui/widgets/colors.h"

namespace animations {
namespace {

std::int64_t wholePart(double value) {
    return Value(value).asInt64();
}

// Rounds first, then drops decimals that say nothing. With precision 2, 1.5 gives "1.50", but
// 2.999 becomes "3.00" and is written "3". Grouped output is whole even when decimals were asked
// for.
std::string formatNumber(double value, const NumOptions& options) {
    if (options.precision > 0 && value != 0) {
        const auto written = fmt::format("{:.{}f}", value, options.precision);
        value = Value(written).asNumber();
        if (!options.isTransLong && (value == 0 || value != std::trunc(value))) return written;
    }
    return options.isTransLong ? common::groupDigits(wholePart(value)) : std::to_string(wholePart(value));
}

/// Fills in the start value, and what stands around it, from what the text shows.
NumOptions continuing(const std::string& shown, NumOptions options) {
    constexpr std::string_view digits = "0123456789";
    // A search that finds nothing is brought back to the text's size, so text without digits
    // becomes all prefix with an empty suffix. "x25/40" gives prefix "x", start 25 and suffix
    // "/40".
    const auto first = std::min(shown.find_first_of(digits), shown.size());
    const auto end = std::min(shown.find_first_not_of(digits, first), shown.size());
    options.beginNum = Value(shown.substr(first, end - first)).asNumber();
    if (!options.prefix) options.prefix = shown.substr(0, first);
    if (!options.suffix) options.suffix = shown.substr(end);
    return options;
}

/// Calls `step` every frame until it answers false, and then `onEnd`. A count outlives its text, so it has no owner.
timer::Handle count(std::function<bool(Millis)> step, Listener onEnd) {
    // The handle is shared because the callback must cancel a timer whose handle exists only after
    // `everyFrame` returns.
    const auto handle = std::make_shared<timer::Handle>();
    *handle = timer::everyFrame(noOwner, [=](Millis elapsed) {
        if (step(elapsed)) return;
        timer::cancel(*handle);
        notify(onEnd);
    });
    return *handle;
}

}  // namespace

void numEffect(const CountingText& target, const NumOptions& given) {
    if (!target.object) return;
    const NumOptions options = given.beginNum ? given : continuing(target.read(), given);
    const double steps = options.fps > 0 ? options.time.count() / options.fps : 0;
    const double increment = steps > 0 ? (options.endNum - *options.beginNum) / steps : 0;
    const auto step = [=, value = *options.beginNum, made = 0](Millis) mutable {
        // 500 ms at 30 gives 16.67 steps: 17 frames add an increment, held at the end value, and
        // the 18th writes `endNum` itself. With no steps the first frame is the last.
        const bool isLast = made++ >= steps;
        value =
            increment >= 0 ? std::min(value + increment, options.endNum) : std::max(value + increment, options.endNum);
        const auto number = formatNumber(isLast ? options.endNum : value, options);
        target.write(options.prefix.value_or("") + number + options.suffix.value_or(""));
        return !isLast;
    };
    count(step, options.onEnd);
}

std::function<void()> newNumEffect(const CountingText& target, const TimedNumOptions& options) {
    static constexpr Millis interval = 30ms;
    const auto step = [=, value = options.beginNum, made = 0, passed = Millis()](Millis elapsed) mutable {
        passed += elapsed;
        if (passed >= options.allTime) {
            target.write(std::to_string(wholePart(options.endNum)));
            return false;
        }
        if (passed >= interval * (made + 1)) {
            ++made;
            // The divisor cannot be zero here: a whole interval has passed, yet `allTime` has not.
            // From 0 to 50 in 300 ms, this adds 5 at a time.
            value += (options.endNum - options.beginNum) / (options.allTime / interval);
            target.write(std::to_string(wholePart(value)));
        }
        return true;
    };
    if (!target.object) return [] {};
    return [handle = count(step, options.endListener)] { timer::cancel(handle); };
}

TypewriterObject::TypewriterObject(const TypewriterOptions& options)
    : TextObject({.size = options.size, .color = uiMod::getNewColorParams(options.colorId)}),
      playTime_(options.playTime),
      playInterval_(options.playInterval),
      lastEnd_(deviceClock::now()) {
    setText(options.text);
}

void TypewriterObject::setText(std::string text) {
    if (text == whole_) return;
    // Must come before the new length is stored, since a running play compares its progress with
    // `length_`.
    cancelPlay();
    whole_ = std::move(text);
    length_ = static_cast<int>(utf8::length(whole_));
    TextObject::setText(whole_);
}

void TypewriterObject::play(bool force, const Listener& onStep) {
    const bool isResting = std::chrono::seconds(deviceClock::now() - lastEnd_) < playInterval_;
    // The length is checked before it divides `playTime_`: 40 characters in 2 s take 50 ms each.
    if (isPlaying() || length_ == 0 || (isResting && !force)) return;
    playTimer_ = timer::times(this, playTime_ / length_, length_, [this, onStep](int shown) {
        notify(onStep);
        setShowTextIndex(shown);
        if (shown == length_) lastEnd_ = deviceClock::now();
    });
}

void TypewriterObject::cancelPlay() {
    timer::cancel(playTimer_);
}

void TypewriterObject::setShowTextIndex(int count) {
    // Goes to the base class's `setText`, because this class's own would cancel the play and
    // replace `whole_`.
    if (count <= length_) TextObject::setText(utf8::substr(whole_, 0, std::max(count, 0)));
}

Typewriter txtShowEffect(const Group& parent, const TypewriterOptions& options, Point position) {
    auto text = display::make<TypewriterObject>(parent, options);
    text->setPosition(position);
    return text;
}

}  // namespace animations
