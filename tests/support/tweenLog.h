#pragma once

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "platform/display.h"
#include "platform/tween.h"
#include "platform/tweenWatch.h"

/// While it lives, the tweens made, with their values: for tests of animations' times, delays and steps.
class TweenLog {
public:
    struct Made {
        Object object;
        bool isFrom;
        /// Without callbacks.
        tween::Options values;
    };

    TweenLog() {
        tween::setStartListener([this](const Object& object, const tween::Options& options, bool isFrom) {
            Made made{object, isFrom, options};
            made.values.onStart = {};
            made.values.onUpdate = {};
            made.values.onRepeat = {};
            made.values.onComplete = {};
            made_.push_back(std::move(made));
        });
    }
    ~TweenLog() { tween::setStartListener({}); }
    TweenLog(const TweenLog&) = delete;
    TweenLog& operator=(const TweenLog&) = delete;

    const std::vector<Made>& all() const { return made_; }

    /// Those made on `object` itself, oldest first.
    std::vector<Made> on(const Object& object) const {
        std::vector<Made> found;
        for (const auto& made : made_) {
            if (made.object == object) found.push_back(made);
        }
        return found;
    }

private:
    std::vector<Made> made_;
};

/// The values that a test asks of a tween; what it leaves out may be anything.
struct TweenValues {
    std::optional<Millis> time;
    std::optional<Millis> delay;
    std::optional<double> x;
    std::optional<double> y;
    std::optional<double> alpha;
    std::optional<easing::Curve> easing;
    std::optional<std::string> tag;
};

inline void expectTween(const TweenLog::Made& made, const TweenValues& wanted) {
    const auto& values = made.values;
    if (wanted.time) {
        EXPECT_EQ(values.time, *wanted.time);
    }
    if (wanted.delay) {
        EXPECT_EQ(values.delay, *wanted.delay);
    }
    if (wanted.x) {
        EXPECT_EQ(values.x, *wanted.x);
    }
    if (wanted.y) {
        EXPECT_EQ(values.y, *wanted.y);
    }
    if (wanted.alpha) {
        EXPECT_EQ(values.alpha, *wanted.alpha);
    }
    if (wanted.easing) {
        EXPECT_EQ(values.easing, *wanted.easing);
    }
    if (wanted.tag) {
        EXPECT_EQ(values.tag, *wanted.tag);
    }
}
