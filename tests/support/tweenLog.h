#pragma once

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
