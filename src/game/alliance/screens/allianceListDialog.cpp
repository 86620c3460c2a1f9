/*
 * Shows alliances as a scrolling list with a search field, either ranked with buttons to apply or,
 * for the list of other alliances, without both. Pages arrive from the requests for the whole list
 * or for a name and go through `append`, which stacks the rows and places the "more" row below
 * them. Scrolling and paging both end in `moveFlagsInView`, which decides what is drawn and which
 * flags move. Tapping a row opens its card, during which the search field is hidden. The free
 * functions at the end reach the list through its handle.
 */
#include "game/alliance/screens/allianceListDialog.h"

#include <fmt/format.h>

#include <algorithm>
#include <optional>

#include "game/alliance/model/allianceAction.h"
#include "game/alliance/model/allianceMod.h"
#include "game/common/allianceCard.h"
#include "game/common/flagMod.h"
#include "game/common/inputBox.h"
#include "game/mail/model/chatText.h"
#include "game/rules/numberText.h"
#include "platform/timer.h"
#include "ui/media/imageMod.h"
#include "ui/media/musicMod.h"
#include "ui/media/objectEffects.h"
#include "ui/widgets/buttons.h"
#include "ui/widgets/effectScrollView.h"
#include "ui/widgets/labels.h"

namespace allianceListDialog {
namespace {

constexpr int firstPageSize = 20;
constexpr int nextPageSize = 10;
constexpr double rowHeight = 132;
constexpr double rankedRowHeight = 146;
// Taken when a listing has no positive rank: any value above 3 gives the plain frame.
constexpr int plainRank = 4;
constexpr Millis firstPageDelay = 300ms;

/// Whether a search text is only ASCII spaces.
bool isBlank(const std::string& text) {
    return std::ranges::all_of(text, [](char c) { return c == ' '; });
}

/// One alliance of the list.
class AllianceRow : public display::GroupObject {
public:
    display::Callback<void(const Shared<AllianceRow>&)> onOpen{this};

    void build(const AllianceListing& entry, bool isOtherList) {
        entry_ = entry;
        isOtherList_ = isOtherList;
        const int rank = entry.Rank > 0 ? entry.Rank : plainRank;
        // Must agree with the test in `append`, which gives medal rows their greater height.
        const bool isMedal = !isOtherList && rank <= 3;
        frame_ = isMedal ? imageMod::create(this, "box", 1, fmt::format("box_rank_list_{}", rank))
                         : imageMod::create(this, "box", 1, "box_rank_list");
        gameUiMod2::btnClick({.target = frame_, .finishListener = [this] { onOpen(self()); }, .musicType = 1});
        if (isMedal) {
            imageMod::create(this, "other", 1, fmt::format("ally_rank_{}", rank), {-262, 0});
        } else if (!isOtherList) {
            uiMod::strokeText({.parent = this, .x = -262, .str = rank, .size = 30, .color1 = 10, .color2 = 12});
        }
        // Other alliances show no rank, so their text starts further left, in the space it leaves
        // free.
        const double left = isOtherList ? -190 : -120;
        uiMod::strokeText({.parent = this,
                           .x = left,
                           .y = -30,
                           .str = fmt::format("({}) {}", entry.ShortName, entry.Name),
                           .size = 24,
                           .color1 = 1,
                           .color2 = 12,
                           .anchor = Anchor::left});
        uiMod::plainText({.parent = this,
                          .x = left,
                          .y = 8,
                          .str = fmt::format("成员: {}/{}", entry.MemberCount, entry.MemberCountLimit),
                          .size = 20,
                          .color = 15,
                          .anchor = Anchor::left});
        uiMod::plainText({.parent = this,
                          .x = left,
                          .y = 38,
                          .str = "战力: " + logicMod::transNumToLong(static_cast<double>(entry.FightPower)),
                          .size = 20,
                          .color = 15,
                          .anchor = Anchor::left});
        if (!isOtherList) {
            apply_ = myWidget::textButton(
                {.parent = this, .x = 205, .text = "申   请", .size = 22, .scaleNum = 2, .onRelease = [this] {
                     apply();
                 }});
            applied_ = myWidget::textButton(
                {.parent = this, .x = 205, .text = "已申请", .size = 22, .scaleNum = 2, .isGray = true});
            refresh();
        }
        // No flag exists yet, so this builds the still picture.
        setFlagMoving(false);
    }

    /// Only flags in view move. A row starts with a still picture, builds its moving flag when it first comes into
    /// view, and holds that flag still while out of view.
    void setFlagMoving(bool moving) {
        // Called for every row on each scroll event, so a call that changes nothing must end here.
        if (flag_ && moving == isFlagMoving_) return;
        isFlagMoving_ = moving;
        // Once built moving, a flag is kept: leaving the view pauses it and coming back resumes
        // it.
        if (flag_ && isFlagBuiltMoving_) return flag_->pause(!moving);
        // A still flag that must now move is replaced by a new one.
        if (flag_) {
            flag_->clean();
            flag_->removeSelf();
        }
        isFlagBuiltMoving_ = moving;
        flag_ = flagMod::create(
            {.parent = this, .x = isOtherList_ ? -250.0 : -185.0, .id = entry_.FlagId, .ifMove = moving, .sizeId = 4});
    }

    void stillFlag() {
        if (flag_) flag_->clean();
    }

    /// The buttons follow the applications held.
    void refresh() {
        // Rows of other alliances have no buttons.
        if (!apply_) return;
        const bool hasApplied = allianceMod::checkIsApply(entry_.AllianceId);
        // Both buttons lie on the same spot, so exactly one of them may show.
        apply_->isVisible = !hasApplied;
        applied_->isVisible = hasApplied;
    }

    const AllianceListing& entry() const { return entry_; }
    // The card's reply, kept after the first opening so that a second tap asks nothing. It goes
    // with the row when the list is cleaned.
    std::optional<AllianceCardReply> details;

private:
    Shared<AllianceRow> self() { return std::static_pointer_cast<AllianceRow>(shared_from_this()); }

    void apply() {
        // The list may drop the row before the reply comes, so what touches the row is wrapped in
        // `owned`.
        auto refreshSoon = owned(this, [this] { timer::after(this, 10ms, [this] { refresh(); }); });
        allianceAction::request_11021(entry_.AllianceId, [id = entry_.AllianceId, refreshSoon]() mutable {
            // Needs only the captured id, not the row. It has to come before the refresh, which
            // reads the applications held.
            allianceMod::addApplication(id);
            refreshSoon();
        });
    }

    AllianceListing entry_;
    bool isOtherList_ = false;
    bool isFlagMoving_ = false;
    // How the present flag was built, whereas `isFlagMoving_` is the state last asked for. A flag
    // out of view may be built moving and yet stand still.
    bool isFlagBuiltMoving_ = false;
    Image frame_;
    Shared<flagMod::FlagObject> flag_;
    ImageButton apply_;
    ImageButton applied_;
};

using Row = Shared<AllianceRow>;

}  // namespace

namespace {

// Stacks the rows from the top, `nextY_` being the foot of the last one. `findName_` tells whether
// further pages come from the whole list or from a search.
class AllianceListObject : public display::GroupObject {
public:
    void build(bool isOtherList) {
        isOtherList_ = isOtherList;
        const double top = isOtherList ? 230 : 180;
        const auto searchBg = imageMod::create(this, "other", 1, "search_bg", {HALF_W - 40, top});
        input_ = gameUiMod2::createCommonInputBox({.parent = this, .imgChat = searchBg, .defaultText = "搜索 : "});
        const auto searchButton = myWidget::createButton(
            {.parent = this, .x = SCREEN_W - 80, .y = top, .defaultFile = "btn_search", .audioIndex = 7});
        searchButton->onRelease = [this, searchButton] {
            animations::imgBtnEffect(searchButton, owned(this, [this] { search(); }));
        };
        const double listTop = top + 45;
        // The list fills the screen from 45 below the middle of the search field to 20 above the
        // foot: with the field at 180 it starts at 225 and is `SCREEN_H` - 245 high.
        listHeight_ = SCREEN_H - listTop - 20;
        scroll_ = myWidget::customScrollView({.parent = this,
                                              .left = 0,
                                              .top = listTop,
                                              .height = listHeight_,
                                              .horizontalScrollDisabled = true,
                                              .listener = [this](const widget::ScrollEvent&) { moveFlagsInView(); }});
        // Made once and moved to the foot after each page; `clean` only hides it.
        more_ = scroll_->newRow({HALF_W, 0});
        imageMod::create(more_, "other", 1, "report_show_more");
        more_->isVisible = false;
        gameUiMod2::btnClick({.target = more_, .finishListener = [this] { askMore(); }, .musicType = 1});
        timer::after(this, firstPageDelay, [this] {
            // Both ends of the range are included: 0 to 19 asks for 20 entries.
            allianceAction::request_11001(0, firstPageSize - 1, owned(this, [this](const AllianceListReply& reply) {
                                              append(reply.AllianceData, firstPageSize);
                                          }));
        });
    }

    // Makes room for a new first page: with `nextY_` at 0 the next `append` starts from the top
    // again. `findName_` is left to the caller.
    void clean() {
        for (const auto& row : rows_) {
            row->stillFlag();
            row->removeSelf();
        }
        rows_.clear();
        nextY_ = 0;
        more_->isVisible = false;
    }

    void setInputHidden(bool hidden) {
        if (input_) input_->isVisible = !hidden;
    }

    void removeInputField() {
        display::remove(input_);
        // With the handle emptied, `setInputHidden` does nothing and `search` reads an empty text.
        input_ = {};
    }

private:
    void search() {
        const std::string typed = input_ ? input_->text() : std::string();
        // An empty text counts as blank too, so a tap on the untouched field asks nothing, and
        // neither does going from no text to a few spaces.
        if (typed == lastSearch_ || (isBlank(typed) && isBlank(lastSearch_))) return;
        lastSearch_ = typed;
        if (isBlank(typed)) {
            allianceAction::request_11001(0, firstPageSize - 1, owned(this, [this](const AllianceListReply& reply) {
                                              // The old rows stay until the reply is here.
                                              // `findName_` changes along with them, so `askMore`
                                              // always continues the list that is on show.
                                              clean();
                                              findName_.reset();
                                              append(reply.AllianceData, firstPageSize);
                                          }));
            return;
        }
        // `lastSearch_` keeps the text as typed, for comparing; the request and the later pages
        // use the replaced one.
        const std::string name = chatMod::replaceCharFunc(typed);
        allianceAction::request_11003(name, 0, firstPageSize - 1,
                                      owned(this, [this, name](const AllianceListReply& reply) {
                                          clean();
                                          findName_ = name;
                                          append(reply.AllianceData, firstPageSize);
                                          scroll_->scrollToPosition({.y = 0, .time = 0ms});
                                          // The jump is no drag: the rows now at the top come into view here.
                                          moveFlagsInView();
                                      }));
    }

    void askMore() {
        // Every entry received became one row, so the count of rows is the index of the next
        // entry: 20 rows ask for 20 to 29, then 30 rows for 30 to 39.
        const int start = static_cast<int>(rows_.size());
        const auto onPage =
            owned(this, [this](const AllianceListReply& reply) { append(reply.AllianceData, nextPageSize); });
        if (findName_) {
            allianceAction::request_11003(*findName_, start, start + nextPageSize - 1, onPage);
        } else {
            allianceAction::request_11001(start, start + nextPageSize - 1, onPage);
        }
    }

    void append(const std::vector<AllianceListing>& page, int asked) {
        for (const auto& entry : page) {
            // Rows are placed by their middle. With ranks 1 to 4 the medal rows are centred at 73,
            // 219 and 365, and the fourth, starting at 438, at 504.
            const bool isMedal = !isOtherList_ && entry.Rank >= 1 && entry.Rank <= 3;
            const double height = isMedal ? rankedRowHeight : rowHeight;
            const auto row = display::make<AllianceRow>(scroll_->content(), entry, isOtherList_);
            row->setPosition(HALF_W, nextY_ + height / 2);
            scroll_->insertInto(row);
            row->onOpen = [this](const Row& tapped) { openCard(tapped); };
            rows_.push_back(row);
            nextY_ += height;
        }
        // A full page means there may be more: 20 of 20 show the row, 13 of 20 hide it. If the
        // last page was just full, the next comes back empty and hides it then.
        more_->isVisible = static_cast<int>(page.size()) >= asked;
        more_->setPosition(HALF_W, nextY_ + 40);
        // Measured once a page: the view would otherwise measure every row and flag again in each frame. The list ends
        // with the more row while it shows, and else with the last row.
        const Bounds held = scroll_->content()->localBounds().value_or(Bounds{});
        scroll_->setScrollWidth(held.xMax);
        const double lastFoot = rows_.empty() ? 0 : rows_.back()->boundsInParent().yMax;
        scroll_->setScrollHeight(more_->isVisible ? std::max(lastFoot, more_->boundsInParent().yMax) : lastFoot);
        moveFlagsInView();
    }

    /// Only the rows in view are drawn, and only their flags move.
    void moveFlagsInView() {
        // The content moves up as the list is scrolled down: a position of -500 puts the top of
        // the view at 500.
        const double viewTop = -scroll_->contentPosition().y;
        const double viewBottom = viewTop + listHeight_;
        for (const auto& row : rows_) {
            // `y` is the middle of the row. A whole row height is allowed to either side, more
            // than the 73 that half a medal row needs, so a row is on before its edge comes into
            // view. With the top at 500, a row at 380 is drawn and one at 368 is not.
            const bool isInView = row->y + rowHeight > viewTop && row->y - rowHeight < viewBottom;
            row->isVisible = isInView;
            row->setFlagMoving(isInView);
        }
    }

    void openCard(const Row& row) {
        // Has to be undone on every way out: `showAgain` does so when the request brings no card,
        // and `showCard` when the card is closed.
        setInputHidden(true);
        if (row->details) return showCard(row);
        const auto showAgain = owned(this, [this] { setInputHidden(false); });
        allianceAction::request_11002({.allianceId = row->entry().AllianceId},
                                      owned(this,
                                            [this, row](const AllianceCardReply& card) {
                                                row->details = card;
                                                showCard(row);
                                            }),
                                      showAgain);
    }

    void showCard(const Row& row) {
        const auto& entry = row->entry();
        // Both ways here have `details` filled: `openCard` tests it or sets it from the reply
        // first.
        const auto& card = *row->details;
        const bool isOtherList = isOtherList_;
        gameUiMod::createAllianceInfo(
            card, {.allianceId = entry.AllianceId, .allianceName = entry.Name, .shortName = entry.ShortName},
            owned(this, [this, row, isOtherList] {
                setInputHidden(false);
                // The row's buttons then follow any application noted while the card was open.
                if (!isOtherList) row->refresh();
            }));
    }

    bool isOtherList_ = false;
    InputBox input_;
    EffectScrollView scroll_;
    Group more_;
    std::vector<Row> rows_;
    double nextY_ = 0;
    double listHeight_ = 0;
    std::string lastSearch_;
    // The name whose results are on show; empty for the whole list.
    std::optional<std::string> findName_;
};

}  // namespace

AllianceList create(const Group& parent, bool isOtherList) {
    return display::make<AllianceListObject>(parent, isOtherList);
}

void cleanAllianceListGroup(const AllianceList& list) {
    // The handle does not show the list's class, so a handle to something else is passed over.
    if (const auto alliances = list.as<AllianceListObject>()) alliances->clean();
}

void removeInputField(const AllianceList& list) {
    if (const auto alliances = list.as<AllianceListObject>()) alliances->removeInputField();
}

void setInputDisvisible(const AllianceList& list, bool hidden) {
    if (const auto alliances = list.as<AllianceListObject>()) alliances->setInputHidden(hidden);
}

}  // namespace allianceListDialog
