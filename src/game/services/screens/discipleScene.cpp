/*
 * Draws the lord's guards as a block of totals above a folding list with one section per tier,
 * highest first. DiscipleScene selects the tiers worth showing and fills each body with GuardCell
 * objects, which read the current counts from the runtime data. Tapping a cell opens the details
 * dialog, and its update listener carries a change back outwards: first the cell's own lines, then
 * the tier's sum and the idle line through the recount closure.
 */
#include <fmt/format.h>

#include "core/runtime/runtime.h"
#include "game/common/dialogParts.h"
#include "game/common/discipleInfoDialog.h"
#include "game/common/headCards.h"
#include "game/common/roleParts.h"
#include "game/common/smallWidgets.h"
#include "game/role/model/queueLimits.h"
#include "game/rules/runtimeLookups.h"
#include "game/rules/tableLookups.h"
#include "game/services/model/discipleMod.h"
#include "game/services/model/discipleStrength.h"
#include "game/services/sceneNames.h"
#include "game/services/screens/foldingList.h"
#include "game/services/screens/serviceParts.h"
#include "game/world/model/marchRtUtils.h"
#include "platform/scene.h"
#include "platform/shapes.h"
#include "ui/media/imageMod.h"
#include "ui/media/musicMod.h"
#include "ui/widgets/ninePatch.h"

namespace {

using namespace dialogParts;
using logicMod::getDiscipleTotalNum;
using roleParts::addCentered;
using Troops = std::vector<Ref<const DiscipleRow>>;

constexpr double cellWidth = 142;
constexpr double bodyHeight = 236;

// A type without a record yields a zeroed Disciple, so callers can read its counts without a null
// check.
Disciple countsOf(int type) {
    const auto guards = logicMod::getDiscipleInfo(type);
    return guards ? *guards : Disciple{};
}

Troops recruitableOfTier(int tier) {
    auto troops = logicMod::getAbilityLevelDisciple(tier);
    // Only troops with CanProduce equal to 1 remain. A tier's cells and its sum both come from
    // this list, so they agree with each other.
    std::erase_if(troops, [](const auto& troop) { return troop->CanProduce != 1; });
    return troops;
}

// Wounded guards count as held even when the total is 0; otherwise a tier whose guards all lie
// wounded would vanish from the list.
bool isHeld(const Ref<const DiscipleRow>& troop) {
    return getDiscipleTotalNum(troop->DiscipleType) > 0 || countsOf(troop->DiscipleType).RepairCount > 0;
}

std::string tierCountText(const Troops& troops) {
    std::int64_t sum = 0;
    for (const auto& troop : troops) sum += getDiscipleTotalNum(troop->DiscipleType);
    return fmt::format("侍卫数 : {}", sum);
}

std::string idleText() {
    std::int64_t total = 0;
    // Runs over every record, including types that recruitableOfTier drops, so this total can be
    // larger than the tier sums together.
    for (const auto& guards : runtime::data::TbDisciple) total += getDiscipleTotalNum(guards->DiscipleType);
    return fmt::format("空闲侍卫: {} / {}", discipleMod::getFreeDiscipleNum(), total);
}

class GuardCell : public display::GroupObject {
public:
    void build(const DiscipleRow& troop, std::function<void()> onDismissed) {
        type_ = troop.DiscipleType;
        portrait_ = headMod::newDiscipleIcon({.parent = this, .y = 74, .discipleType = type_});
        addCaption(this, {0, 150}, troop.Name, 22, headingColor);
        lines_ = display::newGroup(this);
        showCounts();
        // The cell's lines are redrawn before the outer listener recounts the tier and the idle
        // line.
        const auto update = owned(this, [this, onDismissed] {
            showCounts();
            onDismissed();
        });
        onTap([this, update] {
            musicMod::play(sounds::commonClick);
            gameUiMod::showDiscipleInfoDialog(type_, {.updateListener = update});
        });
    }

private:
    void showCounts() {
        const auto counts = countsOf(type_);
        const auto total = getDiscipleTotalNum(type_);
        // Cleared first, because this runs again after each update and would otherwise write over
        // the old lines.
        lines_->removeChildren();
        // The total takes precedence: 40 guards with 12 wounded show just the idle and total
        // lines, while 0 guards with 12 wounded show the wounded line. With neither, the cell says
        // the type is not owned and the portrait turns grey.
        if (total > 0) {
            addCaption(lines_, {0, 180}, fmt::format("闲 : {}", counts.Count), 20, enoughColor);
            addCaption(lines_, {0, 206}, fmt::format("总 : {}", total), 20);
        } else if (counts.RepairCount > 0) {
            addCaption(lines_, {0, 190}, fmt::format("伤:{}", counts.RepairCount), 20, shortColor);
        } else {
            addCaption(lines_, {0, 190}, "未拥有", 20);
            portrait_->effect = display::Effect::grayscale;
        }
    }

    int type_ = 0;
    Group portrait_;
    Group lines_;
};

/// The lord's guards: the totals, and the troops tier by tier.
class DiscipleScene : public scenes::Scene {
public:
    void create() override {
        serviceParts::addBoard(this, "text_title_defend", {});
        addTotals();
        const auto list = display::make<FoldingList>(this, 484, 72);
        bool isEmpty = true;
        for (int tier = logicMod::getDiscipleMaxAbilityLevel(); tier >= 1; --tier) {
            const auto troops = recruitableOfTier(tier);
            // One held type is enough to list the tier, and then its other recruitable types
            // appear as well. An empty tier also satisfies none_of and is skipped, so addTier
            // always gets at least one troop.
            if (std::ranges::none_of(troops, isHeld)) continue;
            addTier(*list, tier, troops);
            isEmpty = false;
        }
        // Places count only the tiers that were added, so 1 is the highest one held. If tiers 4
        // and 2 are held, tier 4 opens.
        if (!isEmpty) list->expand(1);
    }

    void willHide() override { gameUiMod::mainUiGroupEffect(false); }

private:
    void addTotals() {
        using namespace logicMod;
        imageMod::create(this, "box", 1, "box_guards_top", {HALF_W, 272});
        // A region of 0 or less falls back to 1, so there is always a master to draw.
        const int sect = std::max(runtime::data::Role.RegionId, 1);
        const auto window = display::newGroup(this, {HALF_W, 272});
        // The clip cuts the portrait to the frame, since it is placed off centre and may reach
        // past the edges.
        window->clip = Bounds::centred({604, 392});
        headMod::newRolePortrait({.parent = window, .x = 40, .y = 50, .masterId = sect})->setScale(0.64);
        // Darkens the band behind the text: centred on 421 and 94 high, it covers 374 to 468,
        // where the lines at 400 and 442 lie.
        display::newRect(this, {HALF_W, 421}, {604, 94}, Color::black())->alpha = 0.7;

        const auto addLine = [this](Point left, const std::string& text) { return addLabel(this, left, text, 22, 1); };
        // Kept in a member because recount rewrites it; the other three lines are written once
        // when the scene is created.
        idle_ = addLine({88, 400}, idleText());
        addLine({372, 400}, fmt::format("出征队列: {} / {}", rtUtils::fightRecord::getUseQueueFightRecordNum(),
                                        getQueueLimit(QueueKind::fightRecord)));
        addLine({88, 442}, fmt::format("城主统率: {}", getBaseArmyNum() + getExtraArmyNum()));
        addLine({372, 442}, fmt::format("医馆伤兵: {} / {}", discipleMod::getTotalDiscipleRepairCout(),
                                        discipleMod::getHospitalCapacity()));
    }

    void addTier(FoldingList& list, int tier, const Troops& troops) {
        const auto header = display::newGroup(this);
        imageMod::create(header, "box", 1, "box_tier_bar");
        addCentered(header, {-236, 0}, fmt::format("{}阶", tier), 28, 13);
        const auto count = addCentered(header, {}, tierCountText(troops));

        const auto body = display::newGroup(this);
        uiMod::createRegularNinePatchImage({.parent = body, .y = bodyHeight / 2, .width = 592, .height = bodyHeight});
        // Takes its own copy of the troops, since the list in create is local to one turn of the
        // loop and the dialog reports much later.
        const auto recount = [this, count, troops] {
            idle_->setText(idleText());
            count->setText(tierCountText(troops));
        };
        // Centres the row on the body's middle: four troops stand at -213, -71, 71 and 213, and a
        // single one at 0.
        double cellX = -cellWidth * (std::ssize(troops) - 1) / 2;
        for (const auto& troop : troops) {
            display::make<GuardCell>(body, *troop, recount)->x = cellX;
            cellX += cellWidth;
        }
        list.add(header, body);
    }

    Text idle_;
};

const scenes::Entry<DiscipleScene> entry{serviceScenes::guards};

}  // namespace
