// The pet hall's tabs of pets, pieces and items.
#include "game/pets/screens/petListTabs.h"
#include "core/event/listening.h"
#include "game/common/goodsIcon.h"

#include <fmt/format.h>

#include <algorithm>

#include "core/event/eventManager.h"
#include "core/globals.h"
#include "core/tables/getSettingMod.h"
#include "game/common/celebrationParts.h"
#include "game/common/headCards.h"
#include "game/common/headMod.h"
#include "game/common/petUi.h"
#include "game/common/smallWidgets.h"
#include "game/pets/model/events.h"
#include "game/pets/model/petMod.h"
#include "game/pets/model/petRequests.h"
#include "game/pets/model/petRules.h"
#include "game/shop/model/goodsMod.h"
#include "platform/scrollView.h"
#include "platform/timer.h"
#include "ui/media/imageMod.h"
#include "ui/media/musicMod.h"
#include "ui/widgets/buttons.h"
#include "ui/widgets/labels.h"
#include "ui/widgets/maskLayer.h"
#include "ui/widgets/ninePatch.h"
#include "ui/widgets/tabSet.h"
#include "ui/widgets/toast.h"

namespace {

using enum enums::goodsType;

// Builds three tabs of the pet hall: the player's pets, the pieces that summon pets, and the
// pellets with the experience items. Each tab makes one scroll list and fills it from the model in
// its own rebuild, which empties the list and draws it anew. The pet and item tabs follow model
// events until removeTab stops their listening; the piece tab has no listeners and redraws when
// shown and after a summon. Pet rows are made over several frames and hidden while far from the
// view. Taps lead on to the pet card, the summoning popup or the pellet box.
constexpr double listTop = 150;
constexpr double listBottom = 1050;
// compose turns a summon away once the player holds this many pets; at 199 the request still goes
// out.
constexpr std::size_t petCap = 200;

// Makes a vertical list from listTop down to bottom. The default gives a height of 1050 - 150 =
// 900 and leaves the pet count at y 1085 uncovered; the other two tabs pass 1100 and get 950.
widget::ScrollView newList(const Group& parent, double bottom = listBottom) {
    return widget::newScrollView({.parent = parent,
                                  .left = 0,
                                  .top = listTop,
                                  .height = bottom - listTop,
                                  .bottomPadding = 30,
                                  .horizontalScrollDisabled = true});
}

// Three members describe the same pets: pets_ holds them in display order, rows_ the groups made
// so far, and cards_ pairs each made card with its record. rebuild resets them together, and
// addRow then extends rows_ and cards_.
class PetListObject : public tabPanel::TabContent {
public:
    // The list and the count text must exist before the first rebuild, which writes to both. A
    // deletion rebuilds at once, while a change of level, rank or class touches just the cards of
    // that pet.
    void build() {
        list_ = newList(this);
        count_ = uiMod::plainText({.parent = this, .x = HALF_W, .y = 1085, .size = 24, .color = 1});
        const Owner owner = listening_.start(this);
        eventManager::addEventListener(events::petDelete, owner, [this] { rebuild(); });
        // A new pet marks the list as out of date, so several of them before the next showing cost
        // one rebuild.
        eventManager::addEventListener(events::petGetNew, owner, [this] { isStale_ = true; });
        eventManager::addEventListener(events::petLevelUp, owner,
                                       [this](const events::PetChange& change) { redraw(change.beastId); });
        eventManager::addEventListener(events::petRankUp, owner,
                                       [this](const events::PetChange& change) { redraw(change.beastId); });
        eventManager::addEventListener(events::petClassUp, owner,
                                       [this](const events::PetChange& change) { redraw(change.beastId); });
        rebuild();
    }

    // exchange reads and clears the flag in one step; a showing with no new pet keeps the rows
    // already built.
    void preShowTab() override {
        if (std::exchange(isStale_, false)) rebuild();
    }

    void removeTab() override { listening_.stop(); }

private:
    /// Builds the first rows at once and the others a few a frame; only the rows near the view are drawn.
    void rebuild() {
        // The cards and rows held here stand for the removed children, so both vectors are emptied
        // as well. addRow takes its index from rows_.size(), and leftovers would start the new
        // rows below the top.
        list_->content()->removeChildren();
        cards_.clear();
        rows_.clear();
        pets_ = petMod::getPetListSortWithPower();
        // Rounds up so that a part-filled row counts: 7 pets give (7 + 2) / 3 = 3 rows.
        const auto rowCount = (pets_.size() + perRow - 1) / perRow;
        // The last row keeps below it the room that the first has above it, and the padding: no pitch follows it.
        list_->setScrollHeight(rowCount == 0 ? 0 : 2 * firstRowY + rowPitch * static_cast<double>(rowCount - 1));
        list_->setScrollWidth(SCREEN_W);
        // A fill left running by an earlier rebuild holds the old rowCount and would go on adding
        // rows beside the new fill, so it is stopped before any row is made.
        timer::cancel(filling_);
        while (rows_.size() < std::min(rowCount, firstRows)) addRow();
        if (rows_.size() < rowCount) {
            // 40 pets need 14 rows: 5 are made at once and 9 follow over three frames. The test on
            // rows_.size() inside the loop ends a batch at the last row, so the equality after it
            // is met exactly and stops the timer.
            filling_ = timer::everyFrame(this, [this, rowCount](Millis) {
                for (std::size_t made = 0; made < rowsPerFrame && rows_.size() < rowCount; ++made) addRow();
                if (rows_.size() == rowCount) timer::cancel(filling_);
            });
        }
        // One culling timer serves all rebuilds, since cull reads rows_ afresh on each frame and
        // so also covers rows that the fill has just added.
        if (!culling_) culling_ = timer::everyFrame(this, [this](Millis) { cull(); });
        const int limit = getSettingMod::getEnvCfg("BeastNumLimit", 200);
        count_->setText(fmt::format("数量 : {}/{}", pets_.size(), limit));
    }

    // Adds the next row, whose index is the number of rows already made; rows must therefore be
    // made in order, with the group pushed at the end. Row 1 stands at y = 120 + 240 = 360 and
    // takes pets 3 to 5.
    void addRow() {
        const std::size_t row = rows_.size();
        auto group = display::newGroup(list_->content(), {0, firstRowY + rowPitch * static_cast<double>(row)});
        // The min cuts the last row short: with 7 pets, row 2 covers index 6 alone instead of 6 to
        // 8.
        for (std::size_t index = row * perRow; index < std::min(pets_.size(), (row + 1) * perRow); ++index) {
            const auto& pet = pets_[index];
            // The three columns stand 200 left of the centre, on it and 200 right of it. The cast
            // comes before the subtraction because column 0 minus 1 would wrap in unsigned
            // arithmetic.
            auto card = headMod::newPetCard({.parent = group,
                                             .x = HALF_W + 200.0 * (static_cast<double>(index % perRow) - 1),
                                             .beastType = pet->BeastType,
                                             .beastQuality = pet->BeastQuality,
                                             .level = pet->Level,
                                             .rank = pet->Rank,
                                             .class_ = pet->Class});
            // The handler keeps its own copy of the row handle, so it does not depend on pets_,
            // which the next rebuild replaces.
            card->onTap([pet] {
                musicMod::play(sounds::click);
                petInfoDialog::create(pet);
            });
            cards_.emplace_back(pet, card);
        }
        rows_.push_back(group);
    }

    // Shows the rows within one pitch of the 900 high view and hides the rest. With the content at
    // -600, row 1 gets top 360 - 600 = -240 and is hidden, rows 2 to 6 (0 to 960) are visible, and
    // row 7 at 1200 is hidden again.
    void cull() {
        const double scrolled = list_->contentPosition().y;
        for (const auto& row : rows_) {
            const double top = row->y + scrolled;
            row->isVisible = top > -rowPitch && top < listBottom - listTop + rowPitch;
        }
    }

    // Updates a pet's card in place from the record kept beside it, so the record must hold the
    // new values before the event is sent. The order of the list stays as it is until the next
    // rebuild. A pet whose row is not made yet has no card here; addRow reads its values when it
    // gets there.
    void redraw(const WireId& beastId) {
        for (const auto& [pet, card] : cards_) {
            if (pet->BeastId != beastId) continue;
            card->setPetWhiteLv(pet->Level);
            card->setPetRank(pet->Rank);
            card->setPetClass(pet->Class);
        }
    }

    static constexpr std::size_t perRow = 3;
    // Five rows span 5 * 240 = 1200, more than the list's height of 900, so the first view is full
    // before the fill begins.
    static constexpr std::size_t firstRows = 5;
    static constexpr std::size_t rowsPerFrame = 3;
    static constexpr double firstRowY = 120;
    static constexpr double rowPitch = 240;

    widget::ScrollView list_;
    Text count_;
    Rows<Pet> pets_;
    std::vector<Group> rows_;
    timer::Handle filling_;
    timer::Handle culling_;
    std::vector<std::pair<Row<Pet>, PetCard>> cards_;
    eventManager::Listening listening_;
    bool isStale_ = false;
};

// Shows the pieces four to a row. A tap opens a popup with the progress, from which a complete set
// can be summoned.
class PetPieceObject : public tabPanel::TabContent {
public:
    void build() {
        list_ = newList(this, 1100);
        rebuild();
    }

    // The bag is read again at each showing, which is how changes made elsewhere reach this tab.
    void preShowTab() override { rebuild(); }

private:
    // A set is complete when the player can pay the composing price of the piece; the sort order
    // and the red point both rest on this test.
    static bool isComplete(const BagEntry& entry) { return logicMod::canPay(petMod::composePrice(entry.ItemId)); }

    void rebuild() {
        list_->content()->removeChildren();
        auto pieces = goodsMod::getItemListWithItemType(PET_PIECES);
        // Complete sets come first, then higher quality, then the lower ItemId. A complete piece
        // of quality 2 thus stands ahead of an incomplete one of quality 5.
        std::ranges::stable_sort(pieces, [](const Row<BagEntry>& a, const Row<BagEntry>& b) {
            if (isComplete(*a) != isComplete(*b)) return isComplete(*a);
            const int qa = petMod::getPetPieceCfg(a->ItemId).BeastQuality;
            const int qb = petMod::getPetPieceCfg(b->ItemId).BeastQuality;
            return qa != qb ? qa > qb : a->ItemId < b->ItemId;
        });
        for (std::size_t index = 0; index < pieces.size(); ++index) {
            const auto piece = pieces[index];
            // The columns stand at -222, -74, 74 and 222 from the centre. index / 4 is an integer
            // division that yields the row: index 5 is column 1 of row 1, at x = HALF_W - 74 and y
            // = 240.
            const Point at{HALF_W + 148.0 * (static_cast<double>(index % 4) - 1.5), 90 + 150.0 * (index / 4)};
            auto icon = headMod::newItemIcon({.parent = list_->content(),
                                              .x = at.x,
                                              .y = at.y,
                                              .itemType = PET_PIECES,
                                              .itemId = piece->ItemId,
                                              .count = piece->Count,
                                              .showNeedNum = true,
                                              .width = 120,
                                              .height = 120});
            if (isComplete(*piece))
                imageMod::create(list_->content(), "other", 1, "num_red_point", {at.x - 52, at.y - 52});
            icon->onTap([this, piece] {
                musicMod::play(sounds::click);
                showPiece(piece);
            });
        }
    }

    void showPiece(const Row<BagEntry>& piece) {
        const auto row = petMod::getPetPieceCfg(piece->ItemId);
        auto popup = celebration::newScreen(0.7);
        popup->mask->onTap([popup] { popup->close(); });
        uiMod::plainText({.parent = popup,
                          .x = HALF_W,
                          .y = 220,
                          .str = fmt::format("集齐{}个碎片即可召唤", row.NeedNum),
                          .size = 26,
                          .color = 2});
        // This local hides the static isComplete, so the test is written out: inside this
        // initializer the name would already mean the variable itself.
        const bool isComplete = logicMod::canPay(petMod::composePrice(piece->ItemId));
        uiMod::mulColorText({.parent = popup,
                             .x = HALF_W,
                             .y = HALF_H - 225,
                             .strs = {"【目前进度 : ", std::to_string(piece->Count), fmt::format("/{}】", row.NeedNum)},
                             .colors = {2, isComplete ? 6 : 8, 2},
                             .size = 26,
                             .anchor = Anchor::center});
        headMod::newPetSprite(popup, row.BeastType, {HALF_W, HALF_H - 40});
        auto plate = display::newGroup(popup, {HALF_W, HALF_H + 110});
        imageMod::create(plate, "box", 2, "box_pet_name_bg");
        imageMod::create(plate, "other", 2, fmt::format("pet_quality_{}", row.BeastQuality), {-130, 0});
        uiMod::strokeText({.parent = plate,
                           .str = goodsMod::getNewGoodsName({.Type = PET, .Id = piece->ItemId}),
                           .size = 28,
                           .color1 = 2});
        // An incomplete set gets the picture and the progress without a button.
        if (!isComplete) return;
        myWidget::textButton({.parent = popup,
                              .x = HALF_W,
                              .y = HALF_H + 240,
                              .text = "召   唤",
                              .isRed = true,
                              // The popup stands above every screen and may outlive the list beneath it.
                              .onRelease = owned(this, [this, popup, piece, row] { compose(popup, piece, row); })});
    }

    // Sends the request and leaves the pet list and the bag untouched until the reply handler
    // runs.
    void compose(const celebration::Screen& popup, const Row<BagEntry>& piece, const PetPieceRow& row) {
        // The cap is tested on the press, since the number of pets may have changed while the
        // popup stood open.
        if (petMod::getPetList().size() >= petCap) return gameUiMod::showMsgPopup("灵兽数量已达上限");
        // The reply comes later, so the handler carries the id and the table row by value and does
        // not need the bag entry.
        const int itemId = piece->ItemId;
        petMod::petPieceCompose(owned(this,
                                      [this, popup, itemId, row](const petMod::PetReply& reply) {
                                          const Pet pet = reply;
                                          petMod::addNewPet(pet);
                                          const auto kind = petMod::getPetCfg(pet.BeastType, pet.BeastQuality);
                                          // The pet has been added by now; a kind that the tables
                                          // lack skips just the kind list and the effect, and the
                                          // pieces are still taken.
                                          if (kind) {
                                              petMod::addBeastToList(kind->Id);
                                              petUi::getNewPetEffect(kind->Id, petUi::lookOf(pet), true);
                                          }
                                          // The pieces are taken before rebuild, which reads the
                                          // bag; the other way round the grid would show the old
                                          // count and red point.
                                          goodsMod::reduceItem(PET_PIECES, itemId, row.NeedNum);
                                          rebuild();
                                          popup->close();
                                      }),
                                itemId);
    }

    widget::ScrollView list_;
};

class PetItemObject : public tabPanel::TabContent {
public:
    void build() {
        list_ = newList(this, 1100);
        const Owner owner = listening_.start(this);
        // The pellet box sends petItemUpdate after it has changed the bag, so this rebuild reads
        // the new counts.
        eventManager::addEventListener(events::petItemUpdate, owner, [this] { rebuild(); });
        eventManager::addEventListener(events::petLevelUp, owner, [this] { rebuild(); });
        eventManager::addEventListener(events::petRankUp, owner, [this] { rebuild(); });
        eventManager::addEventListener(events::petClassUp, owner, [this] { rebuild(); });
        rebuild();
    }

    void removeTab() override { listening_.stop(); }

private:
    void rebuild() {
        list_->content()->removeChildren();
        auto items = goodsMod::getItemListWithItemType(PET_PELLET);
        auto pills = goodsMod::getItemListWithItemType(PET_EXP_ITEM);
        const auto byId = [](const Row<BagEntry>& a, const Row<BagEntry>& b) { return a->ItemId < b->ItemId; };
        std::ranges::stable_sort(items, byId);
        std::ranges::stable_sort(pills, byId);
        // Each list is sorted before the two are joined, so pellets stay ahead of the experience
        // items whatever their ids.
        items.insert(items.end(), pills.begin(), pills.end());
        for (std::size_t index = 0; index < items.size(); ++index) addRow(items[index], 90 + 165.0 * index);
    }

    void addRow(const Row<BagEntry>& item, double y) {
        auto row = display::newGroup(list_->content(), {HALF_W, y});
        imageMod::create(row, "box", 1, "box_list");
        const Award goods = goodsMod::toAward(*item);
        goodsMod::addAwardCell({.parent = row,
                                .x = -225,
                                .goods = {.Type = item->ItemType, .Id = item->ItemId, .Count = item->Count},
                                .size = 130,
                                .name = goodsMod::getNewGoodsName(goods),
                                .nameAt = {85, -46},
                                .nameSize = 28,
                                .nameColor = 11,
                                .nameAnchor = Anchor::left});
        display::newRect(row, {70, -22}, {420, 2}, Color::rgb(170, 130, 80));
        uiMod::plainText({.parent = row,
                          .x = -140,
                          .y = -8,
                          .str = goodsMod::getGoodsDesc(goods),
                          .size = 22,
                          .color = 15,
                          .anchor = Anchor::topLeft,
                          // A pellet's buttons stand to the right of its description, so it wraps short of them.
                          .width = item->ItemType == PET_PELLET ? 250.0 : 450.0});
        // Experience items end here, with their name and description; the buttons below belong to
        // pellets.
        if (item->ItemType != PET_PELLET) return;
        // A pellet that the tables lack has nothing to resolve or compose: both its buttons stand grey.
        const auto found = getSetting::TcItemSpiritBeastPellet.find(&PetPelletRow::ItemId, item->ItemId);
        const auto pellet = found ? *found : PetPelletRow{};
        const bool canResolve = !pellet.ResolveAward.empty() || !pellet.ResolveNeedResItem.empty();
        // Composing also needs ComposeNeedNum of this same pellet: if the table says 5, holding 4
        // leaves the button grey.
        const bool canCompose = (!pellet.ComposeAward.empty() || !pellet.ComposeNeedResItem.empty()) &&
                                logicMod::canPay(Price::goods(PET_PELLET, item->ItemId, pellet.ComposeNeedNum));
        // Captures by value, because pellet is a local and the buttons are pressed after addRow
        // has returned.
        const auto open = [pellet, item](petUi::PelletMode mode) { petUi::createBox(pellet, mode, *item); };
        myWidget::textButton({.parent = row,
                              .x = 190,
                              .y = -10,
                              .text = "分   解",
                              .scaleNum = 1.4,
                              .isGray = !canResolve,
                              .onRelease = [open] { open(petUi::PelletMode::resolve); }});
        myWidget::textButton({.parent = row,
                              .x = 190,
                              .y = 50,
                              .text = "合   成",
                              .isRed = true,
                              .scaleNum = 1.4,
                              .isGray = !canCompose,
                              .onRelease = [open] { open(petUi::PelletMode::compose); }});
    }

    widget::ScrollView list_;
    eventManager::Listening listening_;
};

}  // namespace

namespace petListDialog {
// The tab's class stays in the unnamed namespace, so callers hold it as a plain Group.
Group create(const Group& parent) {
    return display::make<PetListObject>(parent);
}
}  // namespace petListDialog

namespace petPieceDialog {
Group create(const Group& parent) {
    return display::make<PetPieceObject>(parent);
}
}  // namespace petPieceDialog

namespace petItemDialog {
Group create(const Group& parent) {
    return display::make<PetItemObject>(parent);
}
}  // namespace petItemDialog
