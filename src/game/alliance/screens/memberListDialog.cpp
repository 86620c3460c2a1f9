/*
 * Shows an alliance's members as a scrolling list whose rows fold out into details with buttons
 * for mail, appointing, expelling and deposing, and offers a popup for recommending oneself as
 * deputy. The tab asks the server for the members after a short delay, stores the reply in the
 * caller's table and in its own list, then builds the rows. One row is open at a time; its buttons
 * lead through a confirmation or a rank menu to a request, and local ranks change only once the
 * server has answered. Such a change sorts and draws the whole list anew. Rows and cards are
 * addressed by their place in items_, which also fixes their height on the list.
 */
#include "game/alliance/screens/memberListDialog.h"

#include <fmt/format.h>

#include "base/fault.h"
#include "core/common/dates.h"
#include "core/globals.h"
#include "core/runtime/runtime.h"
#include "core/runtime/serverClock.h"
#include "core/tables/getSettingMod.h"
#include "game/alliance/model/allianceAction.h"
#include "game/alliance/model/allianceHall.h"
#include "game/alliance/model/allianceMod.h"
#include "game/alliance/screens/slidePanel.h"
#include "game/common/costDialog.h"
#include "game/common/headCards.h"
#include "game/common/smallWidgets.h"
#include "game/mail/sceneNames.h"
#include "platform/timer.h"
#include "platform/tween.h"
#include "ui/media/imageMod.h"
#include "ui/media/musicMod.h"
#include "ui/widgets/buttons.h"
#include "ui/widgets/colors.h"
#include "ui/widgets/effectScrollView.h"
#include "ui/widgets/labels.h"
#include "ui/widgets/ninePatch.h"
#include "ui/widgets/popups.h"
#include "ui/widgets/tabSet.h"
#include "ui/widgets/toast.h"

namespace memberListDialog {
namespace {

using namespace runtime::data;
using allianceMembers::SharedTable;

// The list's window on the screen, 990 - 150 = 840 high, so about five rows of 165 fit. Positions
// inside the list become screen positions by adding listTop and the list's content position.
constexpr double listTop = 150;
constexpr double listBottom = 990;
constexpr double slotPitch = 165;
constexpr double detailsHeight = 150;
// A row counts as near the foot when its middle is less than this above listBottom, that is below
// 990 - 193 = 797 on the screen.
constexpr double nearFoot = 193;
/// The details' buttons, from the middle of the panel.
constexpr double appointButtonY = 45;
constexpr Millis firstAsk = 250ms;
constexpr int ownColor = 7;

// A rank of 0 is treated as a plain member, so the button rules and the rank menu are not handed a
// rank outside the known ones.
int viewerRank() {
    return TbAllianceMember.AuthLv > 0 ? TbAllianceMember.AuthLv : allianceRank::member;
}

// A rank without a configured name gives an empty title instead of failing.
std::string rankTitle(int rank) {
    return allianceMod::getPositionName(rank).value_or("");
}

/// A member's row: the head, the name, the power, the hall, the rank's flag and when the member was last seen.
void addMemberFace(const Group& row, const AllianceMember& member) {
    // The viewer's own row is told apart by its guid, and its name, power and hall then take
    // ownColor.
    const bool isOwn = member.RoleGuid == Role.RoleGuid;
    const int color = isOwn ? ownColor : 1;
    imageMod::create(row, "other", 1, fmt::format("alliance_role_bg_{}", member.AuthLv));
    headMod::newRoleHead({.parent = row, .x = -225, .masterId = member.MasterId});
    allianceSlidePanel::addLordName(row, {-150, -34}, {member.RoleName, member.VipLv, member.VipIsActive}, color);
    uiMod::plainText({.parent = row,
                      .x = -150,
                      .y = 4,
                      .str = fmt::format("战力: {}", member.FightPower),
                      .size = 20,
                      .color = isOwn ? ownColor : 15,
                      .anchor = Anchor::left});
    uiMod::plainText({.parent = row,
                      .x = -150,
                      .y = 34,
                      .str = fmt::format("正殿: LV{}", member.MainBuildingLv),
                      .size = 20,
                      .color = isOwn ? ownColor : 15,
                      .anchor = Anchor::left});
    imageMod::create(row, "other", 1, fmt::format("flag_member_{}", member.AuthLv), {250, -42});
    const bool isOnline = member.IsOnline == 1;
    // A member without a recorded login is given the present moment, so the elapsed time comes out
    // as zero and the empty date is never parsed. The value is only displayed for members who are
    // offline.
    const auto seen = member.LastLoginTime.empty() ? serverClock::now() : common::dateToSec(member.LastLoginTime);
    uiMod::plainText({.parent = row,
                      .x = 280,
                      .y = 34,
                      .str = isOnline ? "在线" : common::showOnlineTime(seen, serverClock::now()),
                      .size = 20,
                      .color = isOnline ? 7 : 9,
                      .anchor = Anchor::right});
}

/// The member's level and contributions, in the folded-out details.
void addDetailLines(const Group& panel, const AllianceMember& member) {
    const std::array lines{fmt::format("等级 : {}", member.RoleLevel), fmt::format("周贡献 : {}", member.WeeklyDonate),
                           fmt::format("总贡献 : {}", member.Donate)};
    for (std::size_t i = 0; i < lines.size(); ++i) {
        uiMod::plainText({.parent = panel,
                          .x = -270,
                          .y = -46 + static_cast<double>(i) * 30,
                          .str = lines[i],
                          .size = 20,
                          .color = 10,
                          .anchor = Anchor::left});
    }
}

// Ranks count upwards from the leader to the plain member, so this is the top entry of the menu.
// Only the leader sees the leader's rank in it, which means handing over the alliance; other
// viewers start at elder and so cannot give out deputy or leader.
int firstOfferedRank() {
    return viewerRank() == allianceRank::leader ? allianceRank::leader : allianceRank::elder;
}

/// The menu of ranks, as tall as the ranks that the viewer may give.
double menuHeight() {
    // Each entry takes 56 and the box 20 more: two ranks give 2 * 56 + 20 = 132. toggleMenu uses
    // the same figure to decide on scrolling, so the height and the entries' spacing must change
    // together.
    return (allianceRank::member - firstOfferedRank() + 1) * 56 + 20;
}

/// The ranks to appoint to under the appoint button, the member's own greyed.
Group addRankMenu(const Group& details, int currentRank, const std::function<void(int)>& pick) {
    const int first = firstOfferedRank();
    const double height = menuHeight();
    // The menu is placed by its middle. The details are 150 high, so 75 is their lower edge and
    // the menu's top starts exactly there, whatever its height.
    const auto menu = display::newGroup(details, {180, 75 + height / 2});
    // The menu keeps every touch from the rows beneath, the grey rank's too.
    uiMod::createRegularNinePatchImage(
        {.parent = menu, .width = 180, .height = height, .cornerWidth = 20, .cornerHeight = 20})
        ->swallowInput();
    // The first entry's middle lies 38 below the top edge and the last one 38 above the bottom
    // edge. With two ranks and a height of 132 they stand at -28 and 28.
    for (int rank = first; rank <= allianceRank::member; ++rank) {
        myWidget::textButton({.parent = menu,
                              .y = -height / 2 + 38 + (rank - first) * 56,
                              .text = rankTitle(rank),
                              .size = 20,
                              .scaleNum = 1,
                              .isGray = rank == currentRank,
                              .onRelease = [pick, rank] { pick(rank); }});
    }
    return menu;
}

/// Expelling, appointing and deposing ask first where they must; the callback runs once the server has agreed.
void askToExpel(const Group& owner, const Row<AllianceMember>& member, std::function<void()> expelled) {
    // Two callbacks are nested: the confirmation sends the request, and only its reply runs
    // expelled. Both are tied to the owner, because the dialog and the reply can come after the
    // list has gone.
    gameUiMod::showConfirmDialog({.title = "逐出盟友",
                                  .content = "请确认是否将" + member->RoleName + "逐出联盟？",
                                  .okListener = owned(owner, [owner, member, expelled] {
                                      allianceAction::request_11043(
                                          member->RoleGuid, owned(owner, [expelled](const Reply&) { expelled(); }));
                                  })});
}

// Ranks other than leader are sent at once, while handing over the leadership uses another request
// and asks first. In both cases the row's rank is written in the reply, before appointed runs,
// because that callback sorts and redraws from it. The row is a shared handle, so the list sees
// the change through its own copy.
void appointTo(const Group& owner, const Row<AllianceMember>& member, int rank, std::function<void()> appointed) {
    if (rank != allianceRank::leader) {
        allianceAction::request_11042(member->RoleGuid, rank, owned(owner, [member, rank, appointed](const Reply&) {
                                          member->AuthLv = rank;
                                          appointed();
                                      }));
        return;
    }
    gameUiMod::showConfirmDialog({.title = "转让盟主",
                                  .content = "转让后你将成为副盟主，请确认是否将盟主转让给" + member->RoleName + "？",
                                  .okListener = owned(owner, [owner, member, appointed] {
                                      allianceAction::request_11013(member->RoleGuid,
                                                                    owned(owner, [member, appointed](const Reply&) {
                                                                        member->AuthLv = allianceRank::leader;
                                                                        appointed();
                                                                    }));
                                  })});
}

void askToDepose(const Group& owner, const Row<AllianceMember>& leader, std::function<void()> deposed) {
    // The rule is judged at the server's time, not the device's. When it forbids the deposal, the
    // player gets a notice with the required days of absence and no cancel button, and nothing is
    // sent.
    const auto rule = allianceMembers::deposal(*leader, serverClock::now());
    if (!rule.allowed) {
        gameUiMod::showConfirmDialog({.title = "罢免盟主",
                                      .content = fmt::format("盟主{}天内未上线才可进行罢免", rule.days),
                                      .haveCancel = false});
        return;
    }
    gameUiMod::showCostGameGoldDialog(
        {.costNum = getSettingMod::getEnvCfg<std::int64_t>("AllianceDismissLeaderFee", 300),
         .title = "罢免盟主",
         .desc = "请确认是否罢免盟主？",
         .okListener = owned(owner, [owner, leader, deposed] {
             allianceAction::request_11044(owned(owner, [leader, deposed](const AlliancePaidReply& reply) {
                 // The reply carries the new balance rather than the amount spent, and may leave
                 // it out, in which case the shown balance stays as it was.
                 if (reply.GameGold) Role.GameGold = *reply.GameGold;
                 // The former leader becomes a deputy here; raising the viewer to leader is left
                 // to the callback, which knows the viewer's own row.
                 leader->AuthLv = allianceRank::deputy;
                 deposed();
             }));
         })});
}

// The tab itself. members_ holds the sorted rows and is the source for every drawing; items_,
// open_ and the list view are derived from it and are replaced together by rebuild. Ranks are
// therefore changed in the data first, and the view follows.
class MemberTab : public tabPanel::TabContent {
public:
    void build(std::shared_ptr<SharedTable> table) {
        table_ = std::move(table);
        gameUiMod::createStoneButton({.parent = this, .x = HALF_W, .y = 1060, .label = "群邮件", .onRelease = [] {
                                          mailDialog::createWriteMailView({.isAlliance = true});
                                      }});
        // Nothing is asked for during the build itself. The pause also leaves create the time to
        // set onMembers before a reply can run it.
        timer::after(this, firstAsk, [this] {
            allianceAction::request_11041(owned(this, [this](const MembersReply& reply) {
                // The shared table is filled and marked as loaded before onMembers runs, so a
                // listener can already read the members from it.
                table_->tAllianceRoleData = reply.AllianceRoleData;
                table_->isLoaded = true;
                members_ = reply.AllianceRoleData;
                rebuild(true);
                onMembers();
            }));
        });
    }

    /// Runs when the members have arrived.
    display::Callback<void()> onMembers{this};

private:
    // Sorts the members and draws the list from nothing, with the open row closed. The flag is
    // true only for the first drawing after loading: the notice of a missing leader and the
    // recommendation card may appear then, and redrawing after an action leaves both out.
    void rebuild(bool withLeaderFlag) {
        const auto [ordered, hasLeader] = allianceMembers::sortMemberData(members_);
        members_ = ordered;
        display::remove(list_);
        // The items refer to rows of the list just removed and go with it. The open index must be
        // cleared too, since after sorting it could point at another member.
        items_.clear();
        open_.reset();
        list_ = myWidget::customScrollView({.parent = this,
                                            .left = 0,
                                            .top = listTop,
                                            .height = listBottom - listTop,
                                            .horizontalScrollDisabled = true});
        // Without a leader the notice takes the first slot and the recommendation the second,
        // ahead of the members.
        if (withLeaderFlag && !hasLeader) addNoLeaderCard();
        const bool offersRecommendation = withLeaderFlag && canRecommendSelf();
        if (offersRecommendation && !hasLeader) addRecommendCard();
        for (const auto& member : members_) {
            addRow(member);
            // With a leader present no card has been added before the loop, so a size of 1 is
            // reached exactly once, just after the first row. The recommendation then takes the
            // second slot and pushes the remaining members down by one.
            if (offersRecommendation && hasLeader && items_.size() == 1) addRecommendCard();
        }
    }

    /// Only while the self-recommendation flag is on, which the list clears at each opening and nothing sets.
    bool canRecommendSelf() const {
        // The raw rank is read here, not viewerRank, so 0 has to be let through by a test of its
        // own: it is not greater than the deputy's rank. Leaders and deputies are kept out.
        const int rank = TbAllianceMember.AuthLv;
        return (rank == 0 || rank > allianceRank::deputy) && allianceMembers::hasFreeDeputySeat(members_) &&
               selfRecommendFlag_ != 0;
    }

    void addRecommendCard() {
        const auto card = list_->newRow(slot(items_.size()));
        imageMod::create(card, "box", 1, "box_rank_list");
        uiMod::plainText({.parent = card,
                          .x = -260,
                          .str = "自荐成为副盟主,拥有联盟管理权限",
                          .size = 22,
                          .color = 10,
                          .anchor = Anchor::left});
        myWidget::textButton(
            {.parent = card, .x = 205, .text = "自   荐", .size = 22, .scaleNum = 1.5, .onRelease = [this] {
                 openSelfRecommend([this] {
                     // The own rank is changed before the rebuild, because the sorting and the
                     // rank's flag are taken from the rows.
                     setOwnRank(allianceRank::deputy);
                     rebuild(false);
                 });
             }});
        // Cards are counted as items with no member, so that the index of each later row still
        // matches its slot and the cards move down with the rest when a row above them opens.
        items_.push_back({card, {}});
    }

    // The middle of a place in the list's own coordinates: index 0 lies at 82.5, index 1 at 247.5
    // and index 5 at 907.5.
    Point slot(std::size_t index) const { return {HALF_W, slotPitch / 2 + static_cast<double>(index) * slotPitch}; }

    void addNoLeaderCard() {
        const auto card = list_->newRow(slot(items_.size()));
        imageMod::create(card, "box", 1, "box_rank_list");
        uiMod::strokeText(
            {.parent = card, .str = "暂无盟主", .size = 30, .color1 = 2, .color2 = 12, .align = Align::center});
        items_.push_back({card, {}});
    }

    void addRow(const Row<AllianceMember>& member) {
        const auto row = list_->newRow(slot(items_.size()));
        addMemberFace(row, *member);
        // The index is read before the row is pushed, so it is the row's own place. It includes
        // the cards above, and it stays right because items_ only changes its order by a full
        // rebuild, which makes new rows and new listeners.
        const std::size_t index = items_.size();
        gameUiMod2::btnClick({.target = row, .finishListener = [this, index] { toggle(index); }, .musicType = 1});
        items_.push_back({row, member});
    }

    struct Item {
        Group row;
        Row<AllianceMember> member;
    };

    // Opens the tapped row, or closes it if it was the open one. Other open details are closed
    // first, so the rows are back in their plain slots before the new offsets are applied.
    void toggle(std::size_t index) {
        display::remove(menu_);
        // This has to be read before closeDetails, which clears open_. With nothing open the
        // comparison is false.
        const bool wasOpen = open_ == index;
        closeDetails();
        if (wasOpen) return;
        open_ = index;
        auto& item = items_[index];
        item.row->toFront();
        // The panel's middle lies 82.5 + 75 - 10 = 147.5 below the row's middle, so its top edge
        // reaches 10 up into the row's slot.
        details_ = display::newGroup(list_->content(), slot(index) + Point{0, slotPitch / 2 + detailsHeight / 2 - 10});
        addDetails(details_, item.member);
        // The panel was added after the row and would cover its lower edge, so the row is raised
        // over it again.
        item.row->toFront();
        // Only the rows below make room, each by the height of the details; those above keep their
        // slots.
        for (std::size_t i = index + 1; i < items_.size(); ++i) items_[i].row->y = slot(i).y + detailsHeight;
        // Only a row tapped near the list's foot scrolls; the row's middle on screen stands for the tap.
        const double tappedAt = listTop + slot(index).y + list_->contentPosition().y;
        // The first five places never scroll from here, however the list stands.
        if (index >= 5 && tappedAt + nearFoot > listBottom) {
            // Sets the content so that the row's middle comes to 720 on the screen. For index 5
            // the target is -(907.5 + 150 - 840 + 120) = -337.5, and 150 + 907.5 - 337.5 = 720.
            // The details then end at 942.5, above the foot at 990.
            list_->scrollToPosition(
                {.y = -(slot(index).y + detailsHeight - (listBottom - listTop) + 120), .time = 600ms});
        }
    }

    // Puts each item back to its plain slot instead of subtracting an offset, so calling it with
    // nothing open changes nothing.
    void closeDetails() {
        display::remove(details_);
        details_ = {};
        open_.reset();
        for (std::size_t i = 0; i < items_.size(); ++i) items_[i].row->y = slot(i).y;
    }

    void addDetails(const Group& panel, const Row<AllianceMember>& member) {
        uiMod::createRegularNinePatchImage({.parent = panel,
                                            .imgPath = "assets/unpack/box/box_alliance_main_list.png",
                                            .width = 590,
                                            .height = detailsHeight,
                                            .cornerWidth = 30,
                                            .cornerHeight = 30});
        addDetailLines(panel, *member);
        // The viewer's own row shows its figures but gets no buttons, not even mail.
        if (member->RoleGuid == Role.RoleGuid) return;
        const auto buttons = allianceMembers::buttonsFor(viewerRank(), member->AuthLv);
        // Gathered from left to right as they are read. Which ones appear depends on the viewer's
        // rank and the member's; mail is there in each case.
        std::vector<std::pair<const char*, std::function<void()>>> shown;
        if (buttons.depose) shown.emplace_back("罢   免", [this, member] { depose(member); });
        if (buttons.expel) shown.emplace_back("逐   出", [this, member] { expel(member); });
        shown.emplace_back("邮   件", [name = member->RoleName] { mailDialog::createWriteMailView({.toName = name}); });
        if (buttons.appoint) shown.emplace_back("任   命", [this, member] { toggleMenu(member); });
        // Laid out from the right edge inwards, 135 apart, so missing buttons leave their gap on
        // the left. Four buttons stand at 210, 75, -60 and -195. Appoint, when shown, is last in
        // the list and so keeps 210, above the menu that opens under it.
        double x = 270 - 60;
        for (auto it = shown.rbegin(); it != shown.rend(); ++it) {
            myWidget::textButton({.parent = panel,
                                  .x = x,
                                  .y = appointButtonY,
                                  .text = it->first,
                                  .size = 20,
                                  .scaleNum = 1,
                                  .onRelease = it->second});
            x -= 135;
        }
    }

    // Shared ending of expelling, appointing and deposing. The members and ranks must be changed
    // before it is called, because the rebuild reads them.
    void done() {
        rebuild(false);
        gameUiMod::showMsgPopup("操作成功");
    }

    void expel(const Row<AllianceMember>& member) {
        askToExpel(Group(this), member, [this, member] {
            // Removes the entry by comparing row handles, not names or guids.
            std::erase(members_, member);
            done();
        });
    }

    void toggleMenu(const Row<AllianceMember>& member) {
        // A second tap on the same member's button closes the menu; a tap for another member
        // replaces it.
        if (menu_ && menuFor_ == member) {
            display::remove(menu_);
            menu_ = {};
            return;
        }
        display::remove(menu_);
        menuFor_ = member;
        // The menu hangs in the details group, so it moves with the list and goes when the details
        // are removed.
        menu_ = addRankMenu(details_, member->AuthLv, [this, member](int rank) { appoint(member, rank); });
        const double height = menuHeight();
        menu_->toFront();
        // The tap is on the appoint button; the menu hangs below it.
        const double tappedAt = listTop + details_->y + appointButtonY + list_->contentPosition().y;
        // Whether to scroll is judged from the button, but how far is measured from the menu's
        // lower edge.
        if (tappedAt + height + 20 > listBottom) {
            const double menuBottom = listTop + details_->y + menu_->y + height / 2 + list_->contentPosition().y;
            // Moves the content up until the menu ends 20 above the foot. With a menu 132 high,
            // details at 700 and no scrolling yet, the menu ends at 150 + 700 + 75 + 132 = 1057,
            // so the content moves by 1057 + 20 - 990 = 87.
            list_->scrollToPosition({.y = list_->contentPosition().y - (menuBottom + 20 - listBottom), .time = 600ms});
        }
    }

    void appoint(const Row<AllianceMember>& member, int rank) {
        appointTo(Group(this), member, rank, [this, rank] {
            // There is one leader, so giving that rank away turns the viewer into a deputy. The
            // new leader's row has already been changed by appointTo.
            if (rank == allianceRank::leader) setOwnRank(allianceRank::deputy);
            done();
        });
    }

    // The viewer's rank is kept in two places: the global record decides which buttons and ranks
    // are offered, and the row in the list decides order and flag. Both are written here so that
    // they cannot drift apart.
    void setOwnRank(int rank) {
        TbAllianceMember.AuthLv = rank;
        for (const auto& member : members_) {
            if (member->RoleGuid == Role.RoleGuid) member->AuthLv = rank;
        }
    }

    void depose(const Row<AllianceMember>& leader) {
        askToDepose(Group(this), leader, [this] {
            setOwnRank(allianceRank::leader);
            done();
        });
    }

    std::shared_ptr<SharedTable> table_;
    int selfRecommendFlag_ = 0;
    Rows<AllianceMember> members_;
    EffectScrollView list_;
    std::vector<Item> items_;
    std::optional<std::size_t> open_;
    Group details_;
    Group menu_;
    Row<AllianceMember> menuFor_;
};

}  // namespace

Group create(const Group& parent, std::shared_ptr<allianceMembers::SharedTable> table,
             std::function<void()> onMembers) {
    const auto tab = display::make<MemberTab>(parent, std::move(table));
    // Set after the tab has been built, which is early enough because the build only starts a
    // timer and the listener runs from the reply.
    tab->onMembers = std::move(onMembers);
    return tab;
}

namespace {

/// What a deputy may do, two to a line.
void addDeputyRights(const PopupBox& popup, double top) {
    uiMod::plainText({.parent = popup,
                      .x = 110,
                      .y = top + 45,
                      .str = "副盟主权限:",
                      .size = 22,
                      .color = 2,
                      .anchor = Anchor::left});
    const std::array rights{"1.成员管理", "2.联盟设置", "3.联盟进阶", "4.总部管理"};
    // Column from the remainder and line from the quotient: index 3 gives x 130 + 200 = 330 and y
    // top + 85 + 34 = top + 119.
    for (std::size_t i = 0; i < rights.size(); ++i) {
        uiMod::plainText({.parent = popup,
                          .x = 130.0 + static_cast<double>(i % 2) * 200,
                          .y = top + 85 + static_cast<double>(i / 2) * 34,
                          .str = rights[i],
                          .size = 22,
                          .color = 10,
                          .anchor = Anchor::left});
    }
}

/// The hall's level and the ingots that the recommendation takes, each red while short; whether both are met.
bool addRecommendNeeds(const PopupBox& popup, double top) {
    const auto needs = allianceMembers::selfRecommendNeeds();
    const int hallLevel = needs.hallLevel;
    const int neededLevel = needs.neededLevel;
    const auto cost = needs.cost;
    const bool hallMet = needs.hallMet();
    const bool goldMet = needs.ingotsMet();
    uiMod::mulColorText({.parent = popup,
                         .x = 110,
                         .y = top + 190,
                         .strs = {"需求正殿等级:", fmt::format("{}/{}", hallLevel, neededLevel)},
                         .colors = {10, hallMet ? 7 : 9},
                         .size = 22});
    uiMod::plainText(
        {.parent = popup, .x = 110, .y = top + 230, .str = "花费:", .size = 22, .color = 10, .anchor = Anchor::left});
    imageMod::create(popup, "other", 1, "small_res_6", {190, top + 230});
    // The price stands before the player's balance here, whereas the hall's line above puts what
    // the player has first.
    uiMod::plainText({.parent = popup,
                      .x = 215,
                      .y = top + 230,
                      .str = fmt::format("{}/{}", cost, Role.GameGold),
                      .size = 22,
                      .color = goldMet ? 7 : 9,
                      .anchor = Anchor::left});
    return hallMet && goldMet;
}

}  // namespace

void openSelfRecommend(std::function<void()> onPromoted) {
    const auto popup = gameUiMod::createPopupBoxBg({.height = 560, .titleText = "自    荐"});
    const double top = HALF_H - 200;
    uiMod::plainText({.parent = popup,
                      .x = HALF_W,
                      .y = top,
                      .str = "是否自荐为副盟主,拥有管理权限?",
                      .size = 24,
                      .color = 10,
                      .align = Align::center});
    addDeputyRights(popup, top);
    // Judged once, when the popup opens; later changes to the balance or the hall do not alter the
    // button.
    const bool isMet = addRecommendNeeds(popup, top);
    myWidget::textButton({.parent = popup, .x = HALF_W - 120, .y = top + 310, .text = "取   消", .onRelease = [popup] {
                              popup->removeGroup();
                          }});
    myWidget::textButton({.parent = popup,
                          .x = HALF_W + 120,
                          .y = top + 310,
                          .text = "确   定",
                          .isRed = true,
                          .isGray = !isMet,
                          .onRelease = [popup, onPromoted] {
                              allianceHall::recommendSelf([popup, onPromoted] {
                                  gameUiMod::showMsgPopup("操作成功,恭喜成为副盟主");
                                  popup->removeGroup();
                                  // The callback is optional, since the header gives it an empty
                                  // default. It runs after the popup is gone; the member list uses
                                  // it to set the viewer's rank and redraw.
                                  if (onPromoted) onPromoted();
                              });
                          }});
}

}  // namespace memberListDialog
