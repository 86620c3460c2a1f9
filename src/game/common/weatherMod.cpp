/*
 * Runs one weather at a time on the home map and lets sun and rain follow each other. `open`
 * chooses a kind and a duration and builds a `Weather`, whose timer ticks each second, records the
 * time left in `last`, and at zero closes it and opens the next. `last` outlives the `Weather`,
 * which lets a later `open` take up one that was cut short.
 */
#include "game/common/weatherMod.h"

#include "base/random.h"
#include "core/common/numbers.h"
#include "core/globals.h"
#include "core/runtime/serverClock.h"
#include "game/city/model/buildingState.h"
#include "game/common/weatherEffects.h"
#include "platform/timer.h"
#include "platform/tween.h"

namespace weatherMod {
namespace {

constexpr std::int64_t sunSeconds = 300;
constexpr std::int64_t rainSeconds = 180;
constexpr std::int64_t fadingSeconds = 2;
constexpr std::int64_t eagleSecond = 10;

/// Kept for the whole run, whoever logs in.
struct LastWeather {
    std::int64_t remainTime = 0;
    std::int64_t serverTime = 0;
    Kind sWeather = Kind::sun;
};
LastWeather last;

Kind drawRain() {
    return rng::pick(std::array{Kind::rain_drizzle, Kind::rain_sideling, Kind::rain_middle, Kind::rain_heavy});
}

/// One weather from its start to its end. It is the map's layer, and takes the screen's layer with it when removed.
class Weather : public display::GroupObject {
public:
    void build(const Stage& stage, Kind kind, std::int64_t duration) {
        duration_ = duration;
        crackGroup_ = stage.crackGroup;
        // The cracks belong to the stage and outlast a weather, so the next one finds them already
        // there.
        if (crackGroup_->numChildren() == 0) addCracks(crackGroup_);
        fires_ = createFires(this);
        sky_ = display::make<Sky>(this, stage.mapView->width());
        if (kind != Kind::sun) {
            sky_->gatherRainClouds();
            rain_ = display::make<Rain>(stage.screenGroup ? stage.screenGroup : globalGroup(), kind);
        }
        tick(0);
        timer::times(this, 1s, 0, [this, stage, kind](int second) {
            tick(second);
            last.remainTime = duration_ - second;
            if (last.remainTime > 0) return;
            close();
            open(stage, kind == Kind::sun ? drawRain() : Kind::sun);
        });
    }

private:
    // The rain hangs under the screen's group rather than under this object, so removing the map's
    // layer would not reach it.
    void release() override { display::remove(rain_); }

    void tick(std::int64_t second) {
        fires_->isVisible = crackGroup_->isVisible = buildingMod::isCityBurning() || buildingMod::isCityBroken();
        // The tick made by `build` sets the fires and cracks at once, but the first burst of rain
        // waits for the timer.
        if (rain_ && second == 0) return;
        if (second >= duration_ - fadingSeconds) {
            tween::to(sky_, {.time = 1s, .alpha = 0});
            tween::to(rain_, {.time = 1s, .alpha = 0});
        } else if (rain_) {
            rain_->burst(*sky_);
        } else {
            sky_->driftClouds(15, 4);
            // Seconds count from this object's start, so each weather draws for an eagle at most
            // once, and a resumed sun draws again.
            if (second == eagleSecond && common::probability(20)) sky_->flyEagle();
        }
    }

    std::int64_t duration_ = 0;
    Group crackGroup_;
    Group fires_;
    Shared<Sky> sky_;
    Shared<Rain> rain_;
};

Shared<Weather> running;

}  // namespace

void open(const Stage& stage, std::optional<Kind> kind) {
    if (!kind) kind = common::probability(70) ? Kind::sun : drawRain();
    auto duration = kind == Kind::sun ? sunSeconds : rainSeconds;
    // A clock that was set back must not make a weather longer.
    const auto absence = std::max<std::int64_t>(0, serverClock::now() - last.serverTime);
    // Rain closed with 120 s left and reopened after 50 s resumes for 70 s, even if the caller
    // named another kind. After a natural end the time left is 0, so this never holds and the next
    // kind stands.
    if (absence < last.remainTime) {
        kind = last.sWeather;
        duration = last.remainTime - absence;
    }
    last.sWeather = *kind;
    running = display::make<Weather>(stage.mapView, stage, *kind, duration);
}

void close() {
    display::remove(std::exchange(running, {}));
    last.serverTime = serverClock::now();
}

std::optional<Kind> current() {
    return display::exists(running) ? std::optional(last.sWeather) : std::nullopt;
}

void forget() {
    display::remove(std::exchange(running, {}));
    // With no time left on record, the next `open` cannot resume anything.
    last = {};
}

}  // namespace weatherMod
