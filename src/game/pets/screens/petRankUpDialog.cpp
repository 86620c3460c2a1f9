// Raising a pet by one star: its cost, the pets that it swallows, and where a missing pellet comes from.
#include <fmt/format.h>

#include "core/event/eventManager.h"
#include "core/globals.h"
#include "core/runtime/runtime.h"
#include "game/common/dialogParts.h"
#include "game/common/headCards.h"
#include "game/common/headMod.h"
#include "game/pets/model/events.h"
#include "game/pets/model/petMod.h"
#include "game/pets/model/petRequests.h"
#include "game/pets/model/petRules.h"
#include "game/pets/screens/petGrowthDialogs.h"
#include "game/pets/screens/petUi.h"
#include "game/rules/runtimeLookups.h"
#include "game/shop/model/goodsMod.h"
#include "platform/scrollView.h"
#include "platform/timer.h"
#include "ui/media/imageMod.h"
#include "ui/media/musicMod.h"
#include "ui/media/sprNewMod.h"
#include "ui/widgets/buttons.h"
#include "ui/widgets/colors.h"
#include "ui/widgets/labels.h"
#include "ui/widgets/maskLayer.h"
#include "ui/widgets/popups.h"

namespace petGrowth {
namespace {

using enum enums::goodsType;

constexpr double boxHeight = 900;
constexpr double top = HALF_H - boxHeight / 2;
constexpr auto flashTag = "petRankUpFlash";

std::int64_t ownedOf(const AwardTriple& cost) {
    if (const auto entry = logicMod::getItemInfo(cost.Type, cost.Id)) return entry->Count;
    const auto& role = runtime::data::Role;
    switch (cost.Type) {
        case CRYSTAL:
            return role.Gold;
        case IRON:
            return role.Iron;
        case WOOD:
            return role.Wood;
        case FOOD:
            return role.Stone;
        case MITHRIL:
            return role.Food;
        default:
            return 0;
    }
}

/// The ways to come by a pellet: composing a lower one, or resolving a higher one.
void showPelletSources(int pelletId) {
    const auto sources = petMod::getComposeResolvePellet(PET_PELLET, pelletId);
    auto popup = gameUiMod::showBubblePopup({.height = 480, .title = "获得"});
    double y = HALF_H - 100;
    const auto addWay = [&](const PetPelletRow& row, petUi::PelletMode mode) {
        const bool composes = mode == petUi::PelletMode::compose;
        const std::int64_t needed = composes ? row.ComposeNeedNum : 1;
        std::int64_t made = 1;
        if (!composes) {
            for (const auto& award : row.ResolveAward) {
                if (award.Id == pelletId) made = award.Count;
            }
        }
        const auto& box = popup->content();
        for (const auto& [x, id, count] : {std::tuple{140.0, row.ItemId, needed}, std::tuple{330.0, pelletId, made}}) {
            headMod::newItemIcon({.parent = box,
                                  .x = x,
                                  .y = y,
                                  .itemType = PET_PELLET,
                                  .itemId = id,
                                  .count = count,
                                  .width = 90,
                                  .height = 90});
            const auto cfg = goodsMod::getItemCfg(PET_PELLET, id);
            dialogParts::addCaption(box, {x, y + 60}, goodsMod::getNewGoodsName({.Type = PET_PELLET, .Id = id}), 18,
                                    goodsMod::getItemColorWithItemLv(cfg.ItemLv));
            dialogParts::addCaption(box, {x, y + 84}, fmt::format("拥有 : {}", ownedOf({PET_PELLET, id, 1})), 18);
        }
        imageMod::create(box, "other", 1, "arrow_level_up", {235, y})->setScale(0.6);
        const auto source = logicMod::getItemInfo(PET_PELLET, row.ItemId);
        const bool isShort = !source || source->Count < needed;
        myWidget::textButton({.parent = box,
                              .x = 500,
                              .y = y,
                              .text = composes ? "前往合成" : "前往分解",
                              .scaleNum = 1.6,
                              .isGray = isShort,
                              .onRelease = [popup, row, mode, source] {
                                  timer::after(popup, 1ms, [popup, row, mode, source] {
                                      petUi::createBox(row, mode, *source);
                                      popup->removeGroup();
                                  });
                              }});
        y += 200;
    };
    if (sources.compose) addWay(*sources.compose, petUi::PelletMode::compose);
    if (sources.resolve) addWay(*sources.resolve, petUi::PelletMode::resolve);
}

class RankUpObject : public display::GroupObject {
public:
    void build(Row<Pet> pet) {
        pet_ = std::move(pet);
        box_ =
            gameUiMod::createPopupBoxBg({.parent = this, .height = boxHeight, .titleText = "升星", .closeListener = [] {
                                             tween::cancelTag(flashTag);
                                         }});
        content_ = display::newGroup(box_);
        dialogParts::addCaption(box_, {HALF_W, top + boxHeight - 40}, "被吞噬灵兽的经验、灵气丹、灵兽星魂100%返还", 20);
        listeners_ = {eventManager::addEventListener(events::petItemUpdate, this, [this] { refresh(); }),
                      eventManager::addEventListener(events::petRankUp, this, [this] { celebrate(); })};
        refresh();
    }

private:
    void refresh() {
        tween::cancelTag(flashTag);
        content_->removeChildren();
        const auto& pet = *pet_;
        const auto nextRow = petMod::getPetRankCfg(pet.Rank + 1);
        const int next = nextRow ? pet.Rank + 1 : pet.Rank;
        bool isPossible = nextRow != nullptr;
        addCard(HALF_W - 150, pet.Rank, pet.Class);
        auto arrow = imageMod::create(content_, "other", 1, "arrow_level_up", {HALF_W, top + 170});
        dialogParts::addHeading(content_, top + 330, "●提升侍卫战斗加成");
        auto increases = display::newGroup(content_);
        increases->insert(arrow);
        const auto rows = petMod::getBuffShowCfg(pet.BeastType, pet.BeastQuality);
        for (std::size_t index = 0; index < rows.size(); ++index) {
            const Point at{70 + 260.0 * static_cast<double>(index % 2),
                           top + 375 + 36.0 * static_cast<double>(index / 2)};
            const double now = pet.Buffs.*rows[index].buff;
            dialogParts::addLabel(content_, at, rows[index].text + " : " + petUi::buffText(now), 22);
            const double after =
                petMod::getPetBuffValue(pet.BeastType, pet.BeastQuality, pet.Level, next, pet.Class, rows[index].key);
            dialogParts::addLabel(increases, {at.x + 160, at.y}, petMod::buffIncreaseText(now, after), 22,
                                  dialogParts::enoughColor);
        }
        dialogParts::addHeading(content_, top + 500, "●所需材料");
        auto strip = widget::newScrollView({.parent = content_,
                                            .left = 40,
                                            .top = top + 530,
                                            .width = SCREEN_W - 80,
                                            .height = 200,
                                            .verticalScrollDisabled = true});
        double x = 70;
        if (nextRow) {
            std::vector<AwardTriple> costs = nextRow->NeedResItem;
            costs.insert(costs.end(), nextRow->NeedItem.begin(), nextRow->NeedItem.end());
            for (const auto& cost : costs) {
                const std::int64_t owned = ownedOf(cost);
                if (owned < cost.Count) isPossible = false;
                auto icon = headMod::newItemIcon({.parent = strip->content(),
                                                  .x = x,
                                                  .y = 70,
                                                  .itemType = cost.Type,
                                                  .itemId = cost.Id,
                                                  .width = 100,
                                                  .height = 100});
                icon->setItemLimitCount(fmt::format("{}/{}", owned, cost.Count), true);
                dialogParts::addCaption(strip->content(), {x, 140},
                                        goodsMod::getNewGoodsName({.Type = cost.Type, .Id = cost.Id}), 16);
                if (cost.Type == PET_PELLET) {
                    icon->onTap([id = cost.Id] {
                        musicMod::play(sounds::click);
                        showPelletSources(id);
                    });
                }
                x += 130;
            }
            const auto candidates =
                petMod::getSortTargetPetListWithPower(pet.BeastType, pet.BeastQuality, true, pet.BeastId);
            const int needed = nextRow->ConsumeSameType;
            if (std::ssize(candidates) < needed) isPossible = false;
            for (int index = 0; index < needed; ++index) {
                const bool has = index < std::ssize(candidates);
                auto icon = headMod::newPetIcon({.parent = strip->content(),
                                                 .x = x,
                                                 .y = 70,
                                                 .beastType = pet.BeastType,
                                                 .beastQuality = pet.BeastQuality,
                                                 .width = 100,
                                                 .height = 100});
                dialogParts::addCaption(
                    strip->content(), {x, 140},
                    has ? petMod::getPetCompleteName(pet.BeastType, pet.BeastQuality, 1) : "材料不足", 16);
                if (!has) uiMod::setFillColor(icon);
                if (has) {
                    const auto candidate = candidates[static_cast<std::size_t>(index)];
                    icon->onTap([candidate] {
                        musicMod::play(sounds::click);
                        petUi::showOtherPetInfo(candidate->BeastType, candidate->BeastQuality,
                                                petUi::lookOf(*candidate));
                    });
                }
                x += 130;
            }
        }
        int classAfter = pet.Class;
        if (isPossible && nextRow && nextRow->ConsumeSameType > 0) {
            const auto lowest = petMod::getPowerLowestPet(pet.BeastType, pet.BeastQuality);
            if (lowest)
                classAfter =
                    petMod::getPetAfterSwallowClass(pet.BeastId, petMod::getPetBeSwallowedExp(lowest->BeastId));
        }
        auto right = addCard(HALF_W + 150, next, classAfter);
        myWidget::textButton({.parent = content_,
                              .x = HALF_W,
                              .y = top + 780,
                              .text = "升   星",
                              .isRed = true,
                              .isGray = !isPossible,
                              .onRelease = [this, nextRow] { send(nextRow); }});
        flash(increases);
        right->flashLast(flashTag);
    }

    petUi::PetStar addCard(double x, int rank, int classId) {
        const auto& pet = *pet_;
        headMod::newPetCard({.parent = content_,
                             .x = x,
                             .y = top + 170,
                             .beastType = pet.BeastType,
                             .beastQuality = pet.BeastQuality,
                             .level = pet.Level,
                             .hideBg = true})
            ->setScale(0.8);
        auto stars = petUi::createPetStar(content_, rank, 38);
        stars->setPosition(x, top + 270);
        stars->setScale(0.7);
        petUi::addClassName(content_, {x, top + 302}, pet.BeastType, pet.BeastQuality, classId, 22);
        return stars;
    }

    static void flash(const Group& group) {
        tween::to(group, {.time = 500ms, .alpha = 0, .tag = flashTag, .onComplete = [group] {
                              tween::to(group, {.time = 500ms, .alpha = 1, .tag = flashTag, .onComplete = [group] {
                                                    flash(group);
                                                }});
                          }});
    }

    void send(Ref<const PetRankRow> nextRow) {
        const auto go = [this] {
            petMod::petRankUp(pet_->BeastId,
                              owned(this, [this](const petMod::GrowthReply& reply) { returned_ = reply.Award; }));
        };
        if (nextRow && nextRow->ConsumeSameType > 0 && pet_->BeastQuality >= 3) {
            gameUiMod::showConfirmDialog(
                {.content = fmt::format("所需材料中含有{}级灵兽,是否确定吞噬?", gradeLetter(pet_->BeastQuality)),
                 .okListener = go});
            return;
        }
        go();
    }

    void celebrate() {
        auto blocker = uiMod::createTouchBlocker(this);
        blocker->alpha = 0.01;
        musicMod::play(sounds::cure);
        tween::cancelTag(flashTag);
        const Point card{HALF_W - 150, top + 170};
        sprNewMod::playSprite(box_, "icon_gather", card)->setScale(1.5);
        timer::after(this, 200ms, [this, card, blocker] {
            auto boom = sprNewMod::playSprite(box_, "pet_up_boom", card);
            boom->setScale(1.5);
            boom->listener = [this, blocker] {
                refresh();
                blocker->removeSelf();
                if (!returned_.empty()) petUi::swallowBackAwardBox(returned_);
            };
        });
    }

    Row<Pet> pet_;
    PopupBox box_;
    Group content_;
    Awards returned_;
    std::vector<eventManager::Listener> listeners_;
};

}  // namespace

void openRankUp(Row<Pet> pet) {
    display::make<RankUpObject>(globalGroup(), std::move(pet));
}

}  // namespace petGrowth
