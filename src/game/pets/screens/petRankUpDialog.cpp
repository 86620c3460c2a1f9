// Raising a pet by one star: its cost, the pets that it swallows, and where a missing pellet comes from.
#include <fmt/format.h>

#include "core/event/eventManager.h"
#include "core/globals.h"
#include "core/runtime/runtime.h"
#include "game/common/dialogParts.h"
#include "game/common/goodsIcon.h"
#include "game/common/headCards.h"
#include "game/common/headMod.h"
#include "game/common/petUi.h"
#include "game/pets/model/events.h"
#include "game/pets/model/petMod.h"
#include "game/pets/model/petRequests.h"
#include "game/pets/model/petRules.h"
#include "game/pets/screens/petGrowthDialogs.h"
#include "game/rules/rounding.h"
#include "game/rules/runtimeLookups.h"
#include "game/shop/model/goodsMod.h"
#include "platform/scrollView.h"
#include "platform/timer.h"
#include "platform/tween.h"
#include "ui/media/imageMod.h"
#include "ui/media/musicMod.h"
#include "ui/media/sprNewMod.h"
#include "ui/media/textEffects.h"
#include "ui/widgets/buttons.h"
#include "ui/widgets/colors.h"
#include "ui/widgets/maskLayer.h"
#include "ui/widgets/popups.h"

namespace petGrowth {
namespace {

using enum enums::goodsType;

constexpr double boxHeight = 900;
// The box is centred on the screen, so `top` is 450 above the middle. The y values of this
// dialog's parts are counted from here, and a new `boxHeight` shifts them all together.
constexpr double top = HALF_H - boxHeight / 2;
// Two tags keep the endless flashing apart from the celebration, so that `stopFlash` can cancel
// the first without touching tweens of the second. Both are handed to `createSwallowBox` as well.
constexpr auto flashTag = "petRankUpFlash";
constexpr auto effectTag = "petRankUpEffect";
constexpr double cardY = top + 170;
constexpr Point leftCard{HALF_W - 150, cardY};
constexpr Point rightCard{HALF_W + 150, cardY};
constexpr double starsBelow = 100;
constexpr double nameBelow = 132;
constexpr double starSpacing = 38;
constexpr double starScale = 0.7;
/// How far the arrow's gleam starts to its left and ends to its right.
constexpr double lightReach = 60;
/// Between the two ways of coming by a pellet.
constexpr double wayPitch = 200;

/// One way to come by a pellet at height `y`: what it takes, what it makes, and the button to do it.
void addPelletWay(const BubblePopup& popup, double y, int pelletId, const PetPelletRow& row, petUi::PelletMode mode) {
    // Composing takes `ComposeNeedNum` of the source pellet and makes one of the wanted pellet.
    // Resolving takes one source pellet and makes as many as its award row for `pelletId` says, or
    // 1 if no award carries that id.
    const bool composes = mode == petUi::PelletMode::compose;
    const std::int64_t needed = composes ? row.ComposeNeedNum : 1;
    std::int64_t made = 1;
    if (!composes) {
        for (const auto& award : row.ResolveAward) {
            if (award.Id == pelletId) made = award.Count;
        }
    }
    const auto& box = popup->content();
    // The same loop draws the pellet that is taken at x 140 and the pellet that is made at x 330.
    // The arrow below stands at 235, halfway between them.
    for (const auto& [x, id, count] : {std::tuple{140.0, row.ItemId, needed}, std::tuple{330.0, pelletId, made}}) {
        goodsMod::addAwardCell(
            {.parent = box,
             .x = x,
             .y = y,
             .goods = {.Type = PET_PELLET, .Id = id, .Count = count},
             .size = 90,
             .nameAt = {0, 60},
             .nameColor = goodsMod::getItemColorWithItemLv(goodsMod::getItemCfg(PET_PELLET, id).ItemLv)});
        dialogParts::addCaption(box, {x, y + 84},
                                fmt::format("拥有 : {}", logicMod::heldOf(Price::goods(PET_PELLET, id, 1))), 18);
    }
    imageMod::create(box, "other", 1, "arrow_level_up", {235, y})->setScale(0.6);
    const auto source = logicMod::getItemInfo(PET_PELLET, row.ItemId);
    // The check for a missing source comes first. The button is greyed both when the bag holds no
    // such pellet and when it holds fewer than `needed`.
    const bool isShort = !source || !logicMod::canPay(Price::goods(PET_PELLET, row.ItemId, needed));
    myWidget::textButton({.parent = box,
                          .x = 500,
                          .y = y,
                          .text = composes ? "前往合成" : "前往分解",
                          .scaleNum = 1.6,
                          .isGray = isShort,
                          .onRelease = [popup, row, mode, source] {
                              // The popup owns the button whose handler runs here, so its removal
                              // waits for a timer instead of happening inside the handler. The row
                              // is captured by value, so the later step doesn't depend on the
                              // caller's reference.
                              timer::after(popup, 1ms, [popup, row, mode, source] {
                                  petUi::createBox(row, mode, *source);
                                  popup->removeGroup();
                              });
                          }});
}

/// The ways to come by a pellet: composing a lower one, or resolving a higher one.
void showPelletSources(int pelletId) {
    const auto sources = petMod::getComposeResolvePellet(PET_PELLET, pelletId);
    const int ways = (sources.compose ? 1 : 0) + (sources.resolve ? 1 : 0);
    // One way gives a height of 330 and two ways give 530. The first row then lies 140 below the
    // popup's top edge: at HALF_H - 25 for one way, at HALF_H - 125 for two.
    const double height = 130 + wayPitch * ways;
    auto popup = gameUiMod::showBubblePopup({.height = height, .title = "获得"});
    double y = HALF_H - height / 2 + 140;
    // `y` is captured by reference and moves down one pitch after each row, so the order of the
    // calls below is the order on the screen.
    const auto addWay = [&](const PetPelletRow& row, petUi::PelletMode mode) {
        addPelletWay(popup, y, pelletId, row, mode);
        y += wayPitch;
    };
    if (sources.compose) addWay(*sources.compose, petUi::PelletMode::compose);
    if (sources.compose && sources.resolve) {
        // `y` already points at the second row here, so half a pitch back is the middle between
        // the two rows.
        dialogParts::addDivider(popup->content(), {HALF_W, y - wayPitch / 2}, 520);
    }
    if (sources.resolve) addWay(*sources.resolve, petUi::PelletMode::resolve);
}

/// A pet as the dialog shows it: its card, its stars and its name, from the card's centre.
struct CardView {
    // The group's origin is the centre of the card. Card, stars and name are its children, so the
    // celebration can scale, move or hide them as one.
    Group group;
    petUi::PetStar stars;
};

/// What the next star brings: both cards, the buff rows with their rises, the costs on their strip and the button.
/// The parts stand open to the dialog, whose celebration moves them.
class RankUpPreview : public display::GroupObject {
public:
    // Only stores the pet. Nothing is drawn until the dialog calls `refresh`.
    void build(Row<Pet> pet) { pet_ = std::move(pet); }

    // Throws every part away and draws the preview anew from `pet_`. It runs when the dialog
    // opens, when pet items change and at the end of the celebration, so references to parts taken
    // before a refresh are stale after it.
    void refresh() {
        removeChildren();
        // These lists point at children that have just been removed. If they were not emptied, the
        // new parts would be appended behind the old ones and the celebration would move the wrong
        // objects.
        costIcons.clear();
        costNames.clear();
        values.clear();
        upArrows.clear();
        increaseTexts.clear();
        const auto& pet = *pet_;
        const auto nextRow = petMod::getPetRankCfg(logicMod::plusOne(pet.Rank));
        // At the highest rank there is no next row. Both cards then show the present rank, no
        // costs are listed and the button is grey.
        const int next = nextRow ? logicMod::plusOne(pet.Rank) : pet.Rank;
        bool isPossible = nextRow != nullptr;
        left = addCard(leftCard, pet.Rank, pet.Class);
        // The arrow, its gleam and the rise texts share this group so that one alpha tween flashes
        // them together. The current values and the small up arrows belong to the preview itself
        // and stay steady.
        increases = display::newGroup(this);
        arrow = imageMod::create(increases, "other", 1, "arrow_level_up", {HALF_W, cardY});
        arrowLight = imageMod::create(increases, "other", 1, "arrow_level_up_light", {HALF_W, cardY});
        arrowLight->setMask("assets/unpack/other/role_mask.png");
        arrowLight->maskScaleX = 0.3;
        // The gleam's mask waits 60 to the left of the arrow. `flyStar` sweeps it across to 60 on
        // the right.
        arrowLight->maskX = -lightReach;
        addBuffRows(next);
        dialogParts::addHeading(this, top + 500, "●所需材料", false);
        strip = widget::newScrollView({.parent = this,
                                       .left = 40,
                                       .top = top + 530,
                                       .width = SCREEN_W - 80,
                                       .height = 200,
                                       .verticalScrollDisabled = true});
        // Without a next row the default `CostsMet` says that everything is met. That does no
        // harm, as `isPossible` is already false in that case.
        const auto costs = nextRow ? addCosts(*nextRow) : CostsMet{};
        if (!costs.goods || !costs.sameKind) isPossible = false;
        // The right card has to come after the costs, because its class depends on whether enough
        // pets of the same kind were found.
        right = addCard(rightCard, next, classAfterSwallowing(nextRow, costs.sameKind));
        myWidget::textButton({.parent = this,
                              .x = HALF_W,
                              .y = top + 780,
                              .text = "升   星",
                              .isRed = true,
                              .isGray = !isPossible,
                              .onRelease = [this, nextRow] { onSend(nextRow); }});
        // Cancelled or finished tweens of the old parts do nothing for the new ones, so a refresh
        // while flashing has to start the flash again. After `stopFlash` the refresh leaves the
        // new parts still.
        if (isFlashing_) startFlash();
    }

    // Also serves as a restart. Cancelling the tag first prevents two loops from running on the
    // same group, and alpha is set back to 1 because a cancelled tween may have left it anywhere
    // between 0 and 1.
    void startFlash() {
        isFlashing_ = true;
        tween::cancelTag(flashTag);
        increases->alpha = 1;
        flash(increases);
        right.stars->flashLast(flashTag);
    }

    // Clearing `isFlashing_` matters as much as cancelling the tweens: it keeps a later `refresh`
    // from flashing again until `startFlash` is called.
    void stopFlash() {
        isFlashing_ = false;
        tween::cancelTag(flashTag);
        increases->alpha = 1;
        right.stars->cancelFlash();
    }

    // Called when the button is released, with the row of the next rank, which is null at the
    // highest rank.
    display::Callback<void(Ref<const PetRankRow>)> onSend{this};
    CardView left;
    CardView right;
    Group increases;
    Image arrow;
    Image arrowLight;
    widget::ScrollView strip;
    // `addCosts` and `addSwallowedPets` push one icon and one name for each cost, so equal indexes
    // in `costIcons` and `costNames` belong together.
    std::vector<Object> costIcons;
    std::vector<Text> costNames;
    // `values`, `upArrows` and `increaseTexts` get one entry for each buff row, in the order of
    // `getBuffShowCfg`. `rollValues` fetches the same rows again and relies on that order.
    std::vector<Text> values;
    std::vector<Image> upArrows;
    std::vector<Text> increaseTexts;

private:
    /// The pet's buffs now, each with its arrow and the rise that the next rank brings.
    void addBuffRows(int next) {
        const auto& pet = *pet_;
        dialogParts::addHeading(this, top + 330, "●提升侍卫战斗加成", false);
        const auto rows = petMod::getBuffShowCfg(pet.BeastType, pet.BeastQuality);
        for (std::size_t index = 0; index < rows.size(); ++index) {
            const Point at = petGrowth::buffCell(index, top + 375, 36);
            // The row holds a pointer to a member of the pet's buffs, so this reads the buff that
            // the row describes without a switch over kinds.
            const double now = pet.Buffs.*rows[index].buff;
            auto label = dialogParts::addLabel(this, at, rows[index].text + " : ", 22);
            auto value = dialogParts::addLabel(this, {at.x + label->width(), at.y}, petUi::heldBuffText(now), 22);
            values.push_back(value);
            // Only the rank differs from the present pet. Level and class stay as they are, so the
            // rise shows what the star itself brings, apart from any change of class through
            // swallowing.
            const double after =
                petMod::getPetBuffValue(pet.BeastType, pet.BeastQuality, pet.Level, next, pet.Class, rows[index].key);
            const auto increase = petMod::buffIncreaseText(now, after);
            upArrows.push_back(
                imageMod::create(this, "other", 1, "pet_buff_up", {at.x + petGrowth::buffArrowOffset, at.y}));
            // The rise is put into `increases`, not into the preview, so that it flashes with the
            // large arrow.
            increaseTexts.push_back(dialogParts::addLabel(increases, {at.x + petGrowth::buffRiseOffset, at.y}, increase,
                                                          22, dialogParts::enoughColor));
        }
    }

    /// The class that the swallowed pets would bring is shown as soon as they are there, whatever else is short.
    int classAfterSwallowing(const Ref<const PetRankRow>& nextRow, bool hasSameKind) const {
        const auto& pet = *pet_;
        // The class stays as it is when there is no next rank, when that rank swallows no pets, or
        // when there are too few of them.
        if (!nextRow || nextRow->ConsumeSameType <= 0 || !hasSameKind) return pet.Class;
        const auto lowest = petMod::getPowerLowestPet(pet.BeastType, pet.BeastQuality);
        if (!lowest) return pet.Class;
        return petMod::getPetAfterSwallowClass(pet.BeastId, petMod::getPetBeSwallowedExp(lowest->BeastId));
    }

    struct CostsMet {
        // Both start as true and are only ever turned off, so an empty list of costs counts as
        // met.
        bool goods = true;
        bool sameKind = true;
    };

    /// The resources, items and pets that the next rank takes, and whether the goods and the pets are all there.
    CostsMet addCosts(const PetRankRow& nextRow) {
        CostsMet met;
        double x = 70;
        // A copy, so that joining the items to the resources leaves the configuration row
        // unchanged.
        std::vector<AwardTriple> costs = nextRow.NeedResItem;
        costs.insert(costs.end(), nextRow.NeedItem.begin(), nextRow.NeedItem.end());
        for (const auto& cost : costs) {
            const std::int64_t owned = logicMod::heldOf(Price::of(cost));
            // One cost that can't be paid is enough to fail the goods, but the loop goes on so
            // that all costs are shown.
            if (!logicMod::canPay(Price::of(cost))) met.goods = false;
            const auto [icon, name] = goodsMod::addAwardCell({.parent = strip->content(),
                                                              .x = x,
                                                              .y = 70,
                                                              .goods = {.Type = cost.Type, .Id = cost.Id},
                                                              .size = 100,
                                                              .count = goodsMod::CountBadge::none,
                                                              .nameAt = {0, 70},
                                                              .nameSize = 16,
                                                              .nameColor = dialogParts::bodyColor});
            // The label reads held/needed, such as "3/5". The cell's own count badge is switched
            // off above so that there aren't two numbers on one icon.
            icon->setItemLimitCount(fmt::format("{}/{}", owned, cost.Count), true);
            costNames.push_back(name);
            // Only pellets answer a tap, as `showPelletSources` looks up ways to compose or
            // resolve them.
            if (cost.Type == PET_PELLET) {
                icon->onTap([id = cost.Id] {
                    musicMod::play(sounds::click);
                    showPelletSources(id);
                });
            }
            costIcons.push_back(icon);
            x += 130;
        }
        // The pets follow the goods on the same strip. With three goods at 70, 200 and 330, the
        // first pet stands at 460.
        met.sameKind = addSwallowedPets(nextRow.ConsumeSameType, x);
        return met;
    }

    /// The pets of the same kind that the next rank swallows, from `x` on; whether there are enough of them.
    bool addSwallowedPets(int needed, double x) {
        const auto& pet = *pet_;
        const auto candidates =
            petMod::getSortTargetPetListWithPower(pet.BeastType, pet.BeastQuality, true, pet.BeastId);
        // Draws one place for each pet that is needed, not for each pet that is there. With 2
        // needed and 1 candidate, the first place shows that pet's level and rank, the second is
        // marked as short, and the method returns false.
        for (int index = 0; index < needed; ++index) {
            const bool has = index < std::ssize(candidates);
            const auto candidate = has ? candidates[static_cast<std::size_t>(index)] : nullptr;
            auto icon = headMod::newPetIcon({.parent = strip->content(),
                                             .x = x,
                                             .y = 70,
                                             .beastType = pet.BeastType,
                                             .beastQuality = pet.BeastQuality,
                                             .level = candidate ? std::optional(candidate->Level) : std::nullopt,
                                             .rank = candidate ? std::optional(candidate->Rank) : std::nullopt,
                                             .width = 100,
                                             .height = 100});
            const auto name = petMod::getPetCompleteName(pet.BeastType, pet.BeastQuality, 1);
            costNames.push_back(dialogParts::addCaption(strip->content(), {x, 140}, name, 16));
            if (!has) {
                icon->setPetContent("材料不足");
                uiMod::setFillColor(icon);
            }
            if (candidate) {
                icon->onTap([candidate] {
                    musicMod::play(sounds::click);
                    petUi::showOtherPetInfo(candidate->BeastType, candidate->BeastQuality, petUi::lookOf(*candidate));
                });
            }
            costIcons.push_back(icon);
            x += 130;
        }
        // `std::ssize` is signed like `needed`, so the comparison is done without mixed signs.
        // When no pets are needed this is true even with no candidates.
        return std::ssize(candidates) >= needed;
    }

    CardView addCard(Point at, int rank, int classId) {
        const auto& pet = *pet_;
        // The card inside is scaled to 0.8, but stars and name hang on the group, so `starsBelow`
        // and `nameBelow` are distances that this scale doesn't touch.
        CardView view{.group = display::newGroup(this, at)};
        headMod::newPetCard({.parent = view.group,
                             .beastType = pet.BeastType,
                             .beastQuality = pet.BeastQuality,
                             .level = pet.Level,
                             .hideBg = true})
            ->setScale(0.8);
        // The stars are built apart from the card, which gets no rank, so that the last one can
        // flash or be hidden by itself.
        view.stars = petUi::createPetStar(view.group, rank, starSpacing);
        view.stars->setPosition(0, starsBelow);
        view.stars->setScale(starScale);
        petUi::addClassName(view.group, {0, nameBelow}, pet.BeastType, pet.BeastQuality, classId, 22);
        return view;
    }

    static void flash(const Object& object) {
        // Fades out and in for 500 ms each and then calls itself, so one round takes a second.
        // Nothing in here ends the loop; it runs until `flashTag` is cancelled.
        tween::to(object, {.time = 500ms, .alpha = 0, .tag = flashTag, .onComplete = [object] {
                               tween::to(object, {.time = 500ms, .alpha = 1, .tag = flashTag, .onComplete = [object] {
                                                      flash(object);
                                                  }});
                           }});
    }

    Row<Pet> pet_;
    // True from the start, so the first `refresh` sets the flash going without a call from the
    // dialog.
    bool isFlashing_ = true;
};

/// The star dialog: its preview, the request, and the celebration that moves the preview's parts.
class RankUpObject : public display::GroupObject {
public:
    void build(Row<Pet> pet) {
        pet_ = std::move(pet);
        box_ = petGrowth::createSwallowBox(this, boxHeight, "升星", flashTag, effectTag);
        preview_ = display::make<RankUpPreview>(box_, pet_);
        preview_->onSend = [this](Ref<const PetRankRow> nextRow) { send(nextRow); };
        dialogParts::addCaption(box_, {HALF_W, top + boxHeight - 40}, "被吞噬灵兽的经验、灵气丹、灵兽星魂100%返还", 20);
        // A change of pet items only redraws the preview, for instance after a pellet was
        // composed. The rank-up event starts the celebration, and the redraw then comes at its
        // end, in `finish`.
        listeners_ = {eventManager::addEventListener(events::petItemUpdate, this, [this] { preview_->refresh(); }),
                      eventManager::addEventListener(events::petRankUp, this, [this] { celebrate(); })};
        // The preview draws nothing by itself when it is made, so this first call is what fills
        // the box.
        preview_->refresh();
    }

private:
    void send(Ref<const PetRankRow> nextRow) {
        const auto go = [this] {
            petMod::petRankUp(pet_->BeastId,
                              owned(this, [this](const petMod::GrowthReply& reply) { returned_ = reply.Award; }));
        };
        // The question is asked only if pets are swallowed and the pet's quality is at least 3.
        // With quality 2, or with a rank that takes goods alone, the request goes out at once.
        if (nextRow && nextRow->ConsumeSameType > 0 && pet_->BeastQuality >= 3) {
            gameUiMod::showConfirmDialog(
                {.content = fmt::format("所需材料中含有{}级灵兽,是否确定吞噬?", gradeLetter(pet_->BeastQuality)),
                 .okListener = go});
            return;
        }
        go();
    }

    /// The cost flies into the pet, which bursts into a star that lands on the new rank's row.
    void celebrate() {
        // Keeps the player from touching the parts while they fly. It stays until the last tween
        // of `finish`, so every path from here has to arrive there.
        blocker_ = uiMod::createTouchBlocker(this);
        blocker_->alpha = 0.01;
        musicMod::play(sounds::cure);
        // The flash has to stop before the last star is hidden, since it works on the same star
        // and could show it again. `flyStar` turns the star back on when the flying one lands.
        preview_->stopFlash();
        preview_->right.stars->setLastStarAlpha(0);
        // Moves the strip back to its start with no delay, before the positions of the icons are
        // read below.
        preview_->strip->scrollToPosition({.x = 0, .time = {}});
        const Point target = preview_->localToContent(leftCard);
        for (std::size_t index = 0; index < preview_->costIcons.size(); ++index) {
            const auto& icon = preview_->costIcons[index];
            // The place is converted while the icon still hangs in the strip. After the insert its
            // coordinates count from the preview, so without this step it would jump.
            const Point from = preview_->contentToLocal(icon->localToContent());
            preview_->insert(icon);
            icon->setPosition(from);
            // All icons fly for 300 ms, and the last one alone goes on to `gather`. If each did,
            // the burst and all that follows would run once for each cost.
            const bool isLast = index + 1 == preview_->costIcons.size();
            const Point to = preview_->contentToLocal(target);
            tween::to(icon, {.time = 300ms, .x = to.x, .y = to.y, .tag = effectTag, .onComplete = [this, isLast] {
                                 if (isLast) gather();
                             }});
            if (index < preview_->costNames.size())
                tween::to(preview_->costNames[index], {.time = 300ms, .alpha = 0, .tag = effectTag});
        }
        // With no icons there is no tween to carry the sequence on, and the blocker would stay for
        // good.
        if (preview_->costIcons.empty()) gather();
    }

    void gather() {
        sprNewMod::playSprite(preview_, "icon_gather", leftCard)->setScale(1.5);
        timer::after(this, 200ms, [this] {
            // The icons vanish as the burst begins. Another 200 ms later the old card gives way to
            // the star, while the burst still covers the spot.
            for (const auto& icon : preview_->costIcons) icon->isVisible = false;
            auto boom = sprNewMod::playSprite(preview_, "pet_up_boom", leftCard);
            boom->setScale(1.5);
            timer::after(this, 200ms, [this] {
                preview_->left.group->isVisible = false;
                lightStar_ = imageMod::create(preview_, "other", 1, "pet_light_star", leftCard);
            });
            // The end of the burst animation, not a timer, sends the star on its way.
            boom->listener = owned(this, [this] { flyStar(); });
        });
    }

    void flyStar() {
        if (!lightStar_) lightStar_ = imageMod::create(preview_, "other", 1, "pet_light_star", leftCard);
        // The pet already holds the new rank here. Stars count in rows of five: rank 7 lights 2,
        // and rank 10 lights 5 rather than 0.
        const int lit = pet_->Rank % 5 == 0 ? 5 : pet_->Rank % 5;
        // The row is centred on its third star. With 2 lit the star lands 26.6 left of the centre,
        // with 5 lit 53.2 right of it.
        const Point landing{rightCard.x + starSpacing * starScale * (lit - 3), rightCard.y + starsBelow};
        tween::to(preview_->arrowLight, {.time = 200ms, .delay = 100ms, .maskX = lightReach, .tag = effectTag});
        tween::to(lightStar_, {.time = 300ms, .x = landing.x, .y = landing.y, .tag = effectTag, .onComplete = [this] {
                                   const Point at = lightStar_->localToContent();
                                   // The star joins the right card so that it grows and shrinks
                                   // with it. Its place is read first and converted afterwards, so
                                   // it doesn't jump when its parent changes.
                                   preview_->right.group->insert(lightStar_);
                                   lightStar_->setPosition(preview_->right.group->contentToLocal(at));
                                   preview_->right.stars->setLastStarAlpha(1);
                                   for (const auto& text : preview_->increaseTexts) {
                                       // The rises slide 70 to the left, towards the values that
                                       // they are about to be added to. `rollValues` then blanks
                                       // them.
                                       tween::to(text, {.time = 200ms, .x = -70, .delta = true, .tag = effectTag});
                                   }
                                   tween::to(preview_->right.group,
                                             {.time = 200ms, .scale = 1.2, .tag = effectTag, .onComplete = [this] {
                                                  rollValues();
                                              }});
                               }});
    }

    void rollValues() {
        const auto& pet = *pet_;
        for (const auto& text : preview_->increaseTexts) text->setText("");
        const auto rows = petMod::getBuffShowCfg(pet.BeastType, pet.BeastQuality);
        for (std::size_t index = 0; index < rows.size() && index < preview_->values.size(); ++index) {
            const auto value = preview_->values[index];
            // The labels still show the old figures, but the pet has moved on, so the starting
            // value is worked out for one rank less. After a rise from 4 to 5 the count runs from
            // the value at 4 to the buff that the pet holds now.
            const double from = petMod::getPetBuffValue(pet.BeastType, pet.BeastQuality, pet.Level, pet.Rank - 1,
                                                        pet.Class, rows[index].key);
            const double to = pet.Buffs.*rows[index].buff;
            const bool isFirst = index == 0;
            tween::to(value,
                      {.time = 200ms, .scale = 1.2, .tag = effectTag, .onComplete = [this, value, from, to, isFirst] {
                           animations::numEffect(value, {.beginNum = from,
                                                         .endNum = to,
                                                         .time = 300ms,
                                                         .suffix = "%",
                                                         .precision = 1,
                                                         .onEnd = owned(this, [value] {
                                                             tween::to(value,
                                                                       {.time = 200ms, .scale = 1, .tag = effectTag});
                                                         })});
                           // The values all swell for 200 ms, and just the first one moves the
                           // sequence on. The counting and shrinking then take 500 ms, less than
                           // the 600 ms of `settleRightCard`, so they end before `finish` rebuilds
                           // the labels.
                           if (isFirst) settleRightCard();
                       }});
            const auto up = preview_->upArrows[index];
            tween::to(up, {.time = 200ms, .y = -20, .delta = true, .tag = effectTag, .onComplete = [up] {
                               tween::to(up, {.time = 300ms, .alpha = 0, .tag = effectTag});
                           }});
        }
        tween::to(preview_->arrow, {.time = 300ms, .alpha = 0, .tag = effectTag});
        // A pet without buff rows has no first value, so the next step is called directly.
        if (preview_->values.empty()) settleRightCard();
    }

    void settleRightCard() {
        tween::to(lightStar_, {.time = 200ms, .alpha = 0, .tag = effectTag});
        // The new card shrinks back and then slides to the place of the old one, which `gather`
        // has hidden.
        tween::to(preview_->right.group, {.time = 200ms, .scale = 1, .tag = effectTag, .onComplete = [this] {
                                              tween::to(preview_->right.group, {.time = 400ms,
                                                                                .x = leftCard.x,
                                                                                .y = leftCard.y,
                                                                                .tag = effectTag,
                                                                                .onComplete = [this] { finish(); }});
                                          }});
    }

    /// The dialog shows the new rank and fades its preview back in.
    void finish() {
        // Dropped so that the next celebration makes a new star instead of reusing one that went
        // with the old card.
        lightStar_ = nullptr;
        // Puts a fresh left card exactly where the right one has just arrived, so the change can't
        // be seen. Strip, right card and arrow are then hidden and faded in. The flash is still
        // off, so it doesn't disturb the fading.
        preview_->refresh();
        preview_->strip->alpha = 0;
        preview_->right.group->alpha = 0;
        preview_->arrow->alpha = 0;
        tween::to(preview_->arrow, {.time = 300ms, .alpha = 1, .tag = effectTag});
        tween::to(preview_->right.group, {.time = 300ms, .alpha = 1, .tag = effectTag});
        tween::to(preview_->strip, {.time = 300ms, .alpha = 1, .tag = effectTag, .onComplete = [this] {
                                        blocker_->removeSelf();
                                        if (!returned_.empty())
                                            petUi::swallowBackAwardBox(std::exchange(returned_, {}));
                                        preview_->startFlash();
                                    }});
    }

    Row<Pet> pet_;
    PopupBox box_;
    Shared<RankUpPreview> preview_;
    Image lightStar_;
    Object blocker_;
    Awards returned_;
    std::vector<eventManager::Listener> listeners_;
};

}  // namespace

void openRankUp(Row<Pet> pet) {
    // The dialog hangs on the global group rather than on the caller's screen.
    display::make<RankUpObject>(globalGroup(), std::move(pet));
}

}  // namespace petGrowth
