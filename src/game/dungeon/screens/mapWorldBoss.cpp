/*
 * Draws a world boss on the map and keeps its life current. The marker is built from the boss's
 * row, then two event listeners drive it: one passes new life and stage to showLife(), the other
 * asks for the tile's data again and calls the given function once the boss is dead. Both compare
 * the boss's id first, since the events may concern another boss.
 */
#include "game/dungeon/sceneNames.h"

#include <fmt/format.h>

#include "core/tables/clientSetting.h"
#include "game/common/map/mapArt.h"
#include "game/dungeon/model/events.h"
#include "game/world/model/mapDataMod.h"
#include "ui/media/imageMod.h"
#include "ui/media/spineMod.h"
#include "ui/media/sprNewMod.h"
#include "ui/widgets/labels.h"
#include "ui/widgets/progressBars.h"

namespace worldBossUi {
namespace {

constexpr int pictureCount = 5;
constexpr Point feet{0, 130};

class BossMarker : public display::GroupObject {
public:
    void build(const WorldBoss& boss) {
        maxLife_ = static_cast<double>(boss.MaxHP);
        // Keeps the number within the existing pictures: 0 becomes 1 and 9 becomes 5. A picture
        // without an offset in the settings stands at the origin.
        const int picture = std::clamp(boss.PicId, 1, pictureCount);
        const auto& offsets = clientSetting->worldBossOffset;
        figure_ = display::newGroup(this, offsets.contains(picture) ? offsets.at(picture) : Point{});
        sprNewMod::playSprite(figure_, fmt::format("world_boss_{}", picture), {}, {.sequence = "standBy"});

        imageMod::create(this, mapArt::namePlate, {0, -170})->setSize({166, 28});
        uiMod::plainText({.parent = this, .y = -170, .str = boss.BossName, .color = 13, .isBold = true});
        bar_ = gameUiMod::createCutProgressBar(
            {.parent = this, .y = -142, .barType = 3, .barName = "bar_red", .anchor = Anchor::center});
        percentage_ = uiMod::strokeText({.parent = this, .y = -142, .size = 16});
        // Needs maxLife_, the figure, the bar and the text, so it ends the build.
        showLife(boss.CurrentHP, boss.Stage);
    }

    void showLife(std::int64_t life, int stage) {
        // The upper bound is kept at 0 or more, because std::clamp requires bounds in order.
        const double left = std::clamp(static_cast<double>(life), 0.0, std::max(maxLife_, 0.0));
        bar_->setProgress(left, maxLife_);
        // Rounds up, so a living boss does not read 0%: 1 of 1000 shows as 1%. A maximum of 0
        // shows 0% instead of dividing by it.
        percentage_->setText(fmt::format("{}%", maxLife_ > 0 ? std::ceil(left * 100 / maxLife_) : 0));
        // The order matters: a stage of 0 returns before the exchange, leaving the flag unset. The
        // first higher stage sets it and adds the effects once; later calls return here.
        if (stage <= 0 || std::exchange(isEnraged_, true)) return;
        spineMod::playLooping(figure_, "bossbuff_fazhen", feet)->toBack();
        spineMod::playLooping(figure_, "bossbuff_fire", feet);
    }

private:
    double maxLife_ = 0;
    bool isEnraged_ = false;
    Group figure_;
    ProgressBar bar_;
    StrokeText percentage_;
};

}  // namespace

Group createMapWorldBoss(const Row<WorldBoss>& boss, std::function<void()> takeAway) {
    const auto marker = display::make<BossMarker>({}, *boss);
    // The closure takes a plain pointer to the marker, so it does not itself keep the marker
    // alive.
    eventManager::addEventListener(events::worldBossLifeUpate, marker,
                                   [boss, shown = marker.get()](const events::BossLife& event) {
                                       if (event.bossId == boss->Id)
                                           shown->showLife(event.currentHp, event.currentStage);
                                   });
    eventManager::addEventListener(events::worldBossBeKilled, marker,
                                   [boss, takeAway](const events::BossKilled& event) {
                                       if (event.bossId != boss->Id) return;
                                       mapDataMod::askServerData(boss->X, boss->Y);
                                       takeAway();
                                   });
    return marker;
}

}  // namespace worldBossUi
