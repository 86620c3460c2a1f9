/*
 * Lets a few eagles fly over the map from the lower left to the upper right. One timer drives
 * everything: it forgets distant birds, now and then adds one, and moves the rest. A bird is
 * merely a position while far from the screen, and borrows a sprite when it comes near. Positions
 * belong to the scrolled layer, so they are converted by the parent's offset before being compared
 * with the screen.
 */
#include "game/common/map/mapDynamicMod.h"

#include "base/random.h"
#include "core/tables/clientSetting.h"
#include "platform/clock.h"
#include "platform/timer.h"
#include "ui/media/sprNewMod.h"

namespace mapDynamicMod {
namespace {

constexpr std::size_t mostBirds = 3;
constexpr Point flightPerTick{1.5, -1.5};
constexpr double drawnMargin = 200;
constexpr double forgottenMargin = 10000;

bool isNearScreen(Point point, double margin) {
    return Bounds{-margin, -margin, SCREEN_W + margin, SCREEN_H + margin}.contains(point);
}

/// Where the bird flies within its flock.
Point drawPlaceInFlock() {
    const auto& formats = clientSetting->world.dynamicBirdFormat;
    const int count = static_cast<int>(formats.size());
    // With exactly five formats the draw starts at 4 instead of 1.
    return nth(nth(formats, rng::between(count == 5 ? 4 : 1, count)), 1);
}

class Sky : public display::GroupObject {
public:
    void build() {
        nextSpawnTime_ = deviceClock::now() + 3;
        timer::every(this, 30ms, [this] { tick(); });
    }

private:
    struct Bird {
        Point place;
        Point placeInFlock;
        /// Only while it is near the screen.
        Object sprite;
    };

    // Needs a parent, so the layer must be in the scroll group before the first tick.
    Point scrollOffset() const { return parent()->position(); }

    void tick() {
        // Only a bird without a sprite is dropped, so no visible sprite is left without an owner.
        std::erase_if(birds_, [this](const Bird& bird) {
            return !bird.sprite && !isNearScreen(bird.place + scrollOffset(), forgottenMargin);
        });
        if (deviceClock::now() >= nextSpawnTime_) {
            // The next time is set even when no bird comes, so a failed draw or a full sky waits
            // for another interval.
            nextSpawnTime_ = deviceClock::now() + rng::between(20, 35);
            if (rng::between(1, 4) == 1 && birds_.size() < mostBirds) spawn();
        }
        for (auto& bird : birds_) fly(bird);
    }

    void spawn() {
        const double startX = rng::between(-800, -200);
        const double startY = SCREEN_H + rng::between(200, 400);
        // Subtracting the offset turns a screen point into a layer point: x = -500 under an offset
        // of -2000 becomes 1500.
        birds_.push_back({Point{startX, startY} - scrollOffset(), drawPlaceInFlock(), {}});
    }

    void fly(Bird& bird) {
        bird.place = bird.place + flightPerTick;
        if (isNearScreen(bird.place + scrollOffset(), drawnMargin)) {
            if (!bird.sprite) bird.sprite = takeSprite();
            bird.sprite->setPosition(bird.place + bird.placeInFlock);
        } else if (bird.sprite) {
            // Hiding the sprite is what hands it back to `takeSprite`.
            std::exchange(bird.sprite, {})->isVisible = false;
        }
    }

    /// The hidden children are the free ones.
    Object takeSprite() {
        for (const auto& sprite : children()) {
            // Children passed over on the way were visible already, so setting the flag changes
            // just the one that is returned.
            if (!std::exchange(sprite->isVisible, true)) return sprite;
        }
        const auto sprite = sprNewMod::playSprite(this, "world_eagle", {}, {.sequence = "left_up"});
        // The negative x scale mirrors the "left_up" flight to the right.
        sprite->setScale(-0.4, 0.4);
        return sprite;
    }

    std::vector<Bird> birds_;
    std::int64_t nextSpawnTime_ = 0;
};

// Weak, so that the display tree alone decides how long the layer lives.
std::weak_ptr<Sky> sky;

}  // namespace

Group initMapDynamic() {
    cleanMapDynamic();
    const auto layer = display::make<Sky>({});
    sky = layer.pointer();
    return layer;
}

void cleanMapDynamic() {
    if (const auto layer = sky.lock()) layer->removeSelf();
}

}  // namespace mapDynamicMod
