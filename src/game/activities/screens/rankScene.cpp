// The server's top hundred in four lists: lords by power and by kills, alliances by power, pets by power. A tap on a
// row opens the card of its lord, alliance or pet.
#include <fmt/format.h>

#include <cmath>
#include <optional>
#include <ranges>
#include <string>
#include <vector>

#include "game/activities/model/rankLists.h"
#include "game/activities/sceneNames.h"
#include "game/alliance/model/allianceAction.h"
#include "game/common/allianceCard.h"
#include "game/common/flagMod.h"
#include "game/common/headCards.h"
#include "game/common/headMod.h"
#include "game/common/model/playerCard.h"
#include "game/common/playerDialog.h"
#include "game/pets/model/petMod.h"
#include "game/pets/model/petView.h"
#include "game/rules/numberText.h"
#include "platform/scene.h"
#include "platform/timer.h"
#include "ui/media/imageMod.h"
#include "ui/widgets/buttons.h"
#include "ui/widgets/effectScrollView.h"
#include "ui/widgets/labels.h"
#include "ui/widgets/tabPanel.h"

namespace {

using rankLists::RankEntry;
using rankLists::RankType;

constexpr double headerY = 202;
constexpr double standingY = 262;
constexpr double listTop = 292;
constexpr double rowPitch = 150;
constexpr double medalRowPitch = 164;
constexpr double iconX = -160;
constexpr double iconSize = 92;
constexpr double nameX = -100;
constexpr double valueX = 280;
constexpr Millis lateLoad = 250ms;

/// What sets one list apart from the others.
struct Kind {
    std::vector<std::string> columns;
    std::string placeLabel;
    std::string valueLabel;
    bool loadsLate = false;
};

const Kind powerKind{{"排名", "玩家", "战力"}, "我的排名: ", "我的战力: ", true};
const Kind killKind{{"排名", "玩家", "杀敌数"}, "我的排名: ", "我的杀敌: ", false};
const Kind allianceKind{{"排名", "联盟", "总战力"}, "我盟排名: ", "我盟战力: ", false};
const Kind petKind{{"排名", "玩家", "战力"}, "我的排名 : ", "我的灵兽战力 : ", true};

/// A row's box, place and value, which all four lists share; the caller fills in the middle.
Group addRowFrame(const Group& parent, int place, double top, std::int64_t value) {
    const bool isMedal = place <= 3;
    const double height = isMedal ? medalRowPitch : rowPitch;
    const auto row = display::newGroup(parent, {HALF_W, top + height / 2});
    if (isMedal) {
        imageMod::create(row, "box", 1, fmt::format("box_rank_list_{}", place));
        imageMod::create(row, "other", 1, fmt::format("ally_rank_{}", place), {-250, 0});
    } else {
        imageMod::create(row, "box", 1, "box_rank_list");
        uiMod::strokeText({.parent = row, .x = -250, .str = place, .size = 30, .color1 = 10, .color2 = 12});
    }
    uiMod::strokeText({.parent = row,
                       .x = valueX,
                       .y = -22,
                       .str = logicMod::transNumToLong(static_cast<double>(value)),
                       .size = isMedal ? 30 : 24,
                       .color1 = 7,
                       .color2 = 12,
                       .anchor = Anchor::right});
    imageMod::create(row, "other", 1, "line_4", {65, 2})->setScale(0.75, 1);
    return row;
}

double rowHeight(int place) {
    return place <= 3 ? medalRowPitch : rowPitch;
}

/// Lays the framed rows of a list one under another, from place 1 down.
class RowStack {
public:
    explicit RowStack(Group list) : list_(std::move(list)) {}

    Group next(std::int64_t value) {
        ++place_;
        const auto row = addRowFrame(list_, place_, top_, value);
        top_ += rowHeight(place_);
        return row;
    }

private:
    Group list_;
    double top_ = 0;
    int place_ = 0;
};

void addUnderLine(const Group& row, double x, const std::string& text) {
    uiMod::plainText({.parent = row, .x = x, .y = 30, .str = text, .size = 20, .color = 15, .anchor = Anchor::left});
}

/// The name in the row's middle, above the divider.
void addName(const Group& row, const std::string& name) {
    uiMod::strokeText({.parent = row,
                       .x = nameX,
                       .y = -22,
                       .str = name,
                       .size = 24,
                       .color1 = 11,
                       .color2 = 12,
                       .anchor = Anchor::left});
}

/// Taps open the row's card; the first asks for it, later ones show what it gave.
template <class Card>
class CardRow {
public:
    using Fetch = std::function<void(std::function<void(const Card&)>)>;

    static void attach(const Group& row, Fetch fetch, std::function<void(const Card&)> show) {
        auto stored = std::make_shared<std::optional<Card>>();
        gameUiMod2::btnClick({.target = row,
                              .finishListener =
                                  [row, stored, fetch = std::move(fetch), show = std::move(show)] {
                                      if (*stored) return show(**stored);
                                      fetch(owned(row, [stored, show](const Card& card) {
                                          *stored = card;
                                          show(card);
                                      }));
                                  },
                              .musicType = 1});
    }
};

/// One list: its header, the own standing and the rows of the last successful reply.
class RankTab : public tabPanel::TabContent {
public:
    void build(const Kind* kind) {
        kind_ = kind;
        display::newImageRect(this, "assets/unpack/bg/scene_tab_top_1.jpg", {SCREEN_W, 56}, {HALF_W, headerY});
        constexpr double columnX[] = {70, 300, 560};
        for (std::size_t i = 0; i < kind->columns.size(); ++i) {
            uiMod::strokeText({.parent = this,
                               .x = columnX[i],
                               .y = headerY,
                               .str = kind->columns[i],
                               .size = 24,
                               .color1 = 1,
                               .color2 = 12});
        }
        standing_ = display::newGroup(this);
    }

    void preShowTab() override {
        if (isLoaded_) return;
        if (kind_->loadsLate) {
            timer::after(this, lateLoad, [this] { load(); });
        } else {
            load();
        }
    }

    /// Stops the alliance flags that move.
    void cleanFlag() {
        for (const auto& flag : flags_) flag->clean();
    }

protected:
    virtual void load() = 0;

    /// Replaces what an earlier reply drew.
    Group startList() {
        isLoaded_ = true;
        cleanFlag();
        flags_.clear();
        display::remove(scrollView);
        standing_->removeChildren();
        scrollView = myWidget::customScrollView({.parent = this,
                                                 .left = 0,
                                                 .top = listTop,
                                                 .height = SCREEN_H - listTop - 30,
                                                 .horizontalScrollDisabled = true});
        return scrollView->content();
    }

    void showStanding(const std::string& place, std::int64_t value) {
        const auto valueText = uiMod::strokeText({.parent = standing_,
                                                  .x = SCREEN_W - 24,
                                                  .y = standingY,
                                                  .str = kind_->valueLabel + logicMod::transNumToLong(value),
                                                  .size = 22,
                                                  .color1 = 1,
                                                  .color2 = 12,
                                                  .anchor = Anchor::right});
        uiMod::strokeText({.parent = standing_,
                           .x = valueText->x - valueText->width() - 30,
                           .y = standingY,
                           .str = kind_->placeLabel + place,
                           .size = 22,
                           .color1 = 1,
                           .color2 = 12,
                           .anchor = Anchor::right});
    }

    void keepFlag(Shared<flagMod::FlagObject> flag) { flags_.push_back(std::move(flag)); }

private:
    const Kind* kind_ = nullptr;
    bool isLoaded_ = false;
    Group standing_;
    std::vector<Shared<flagMod::FlagObject>> flags_;
};

/// The lords by power or by kills.
class LordTab : public RankTab {
public:
    void build(RankType type) {
        type_ = type;
        RankTab::build(type == RankType::power ? &powerKind : &killKind);
    }

private:
    void load() override {
        rankLists::request(type_, owned(this, [this](const rankLists::RankListReply& reply) { showRanks(reply); }), {});
    }

    void showRanks(const rankLists::RankListReply& reply) {
        RowStack rows(startList());
        showStanding(rankLists::placeText(reply.Rank), reply.FightPower.value_or(1));
        for (const RankEntry& entry : reply.RankList) {
            const auto row = rows.next(entry.Fight);
            headMod::newRoleHead(
                {.parent = row, .x = iconX, .masterId = entry.MasterId, .width = iconSize, .height = iconSize});
            addName(row,
                    entry.ShortName ? fmt::format("({}){}", *entry.ShortName, entry.Name) : std::string(entry.Name));
            double lineX = nameX;
            if (entry.AllianceName) {
                addUnderLine(row, lineX, "联盟: " + *entry.AllianceName);
                lineX += 200;
            }
            if (type_ == RankType::power) addUnderLine(row, lineX, fmt::format("正殿: {}级", entry.HomeLv));
            CardRow<PlayerCard>::attach(
                row, [name = entry.Name](auto show) { playerCard::requestByName(name, std::move(show)); },
                [](const PlayerCard& card) { gameUiMod::showPlayerImformationDialog(card); });
        }
    }

    RankType type_{};
};

class AllianceTab : public RankTab {
public:
    void build() { RankTab::build(&allianceKind); }

private:
    void load() override {
        rankLists::request(RankType::alliance,
                           owned(this, [this](const rankLists::RankListReply& reply) { showRanks(reply); }), {});
    }

    /// A row's flag, which moves only while the row is in view.
    struct FlagRow {
        Group row;
        int flagId = 0;
        Shared<flagMod::FlagObject> flag;
        bool isMoving = false;
    };

    void setFlagMoving(FlagRow& flagRow, bool moving) {
        if (flagRow.flag && flagRow.isMoving == moving) return;
        if (flagRow.flag) {
            flagRow.flag->clean();
            flagRow.flag->removeSelf();
        }
        flagRow.isMoving = moving;
        flagRow.flag = flagMod::create({.parent = flagRow.row, .x = iconX, .id = flagRow.flagId, .ifMove = moving});
        flagRow.flag->setScale(0.5);
        keepFlag(flagRow.flag);
    }

    /// Rows out of view are not drawn, and their flags stand still.
    void followView() {
        if (!scrollView) return;
        const double viewTop = -scrollView->contentPosition().y;
        if (viewTop == shownTop_) return;
        shownTop_ = viewTop;
        const double viewBottom = viewTop + SCREEN_H - listTop;
        for (auto& flagRow : flagRows_) {
            const double half = flagRow.row->height() / 2;
            const bool isInView = flagRow.row->y + half > viewTop && flagRow.row->y - half < viewBottom;
            flagRow.row->isVisible = isInView;
            setFlagMoving(flagRow, isInView);
        }
    }

    void showRanks(const rankLists::RankListReply& reply) {
        flagRows_.clear();
        shownTop_ = std::nan("");
        RowStack rows(startList());
        timer::cancel(following_);
        following_ = timer::everyFrame(this, [this](Millis) { followView(); });
        // An alliance that is not placed at all says nothing of its standing.
        if (reply.Rank.value_or(-1) != 0) showStanding(rankLists::placeText(reply.Rank), reply.FightPower.value_or(1));
        for (const RankEntry& entry : reply.RankList) {
            const auto row = rows.next(entry.Fight);
            flagRows_.push_back({row, entry.FlagId});
            setFlagMoving(flagRows_.back(), false);
            addName(row, fmt::format("({}){}", entry.ShortName.value_or(""), entry.Name));
            addUnderLine(row, nameX, "盟主: " + entry.LeaderName);
            addUnderLine(row, nameX + 200, "成员: " + rankLists::membersText(entry.Member));
            CardRow<AllianceCardReply>::attach(
                row,
                [name = entry.Name](auto show) {
                    allianceAction::request_11002({.allianceName = name}, std::move(show));
                },
                [entry](const AllianceCardReply& card) {
                    gameUiMod::createAllianceInfo(card, {.allianceId = card.AllianceId,
                                                         .allianceName = entry.Name,
                                                         .shortName = entry.ShortName.value_or("")});
                });
        }
        followView();
    }

    std::vector<FlagRow> flagRows_;
    double shownTop_ = 0;
    timer::Handle following_;
};

class PetTab : public RankTab {
public:
    void build() { RankTab::build(&petKind); }

private:
    void load() override {
        petMod::getRank(owned(this, [this](const petMod::RankReply& reply) { showRanks(reply); }));
    }

    void showRanks(const petMod::RankReply& reply) {
        RowStack rows(startList());
        showStanding(rankLists::placeText(reply.SelfRank), reply.SelfPower);
        for (const auto& pet : reply.Leaderboard) {
            const auto row = rows.next(pet.Power);
            headMod::newPetIcon({.parent = row,
                                 .x = iconX,
                                 .beastType = pet.BeastType,
                                 .beastQuality = pet.BeastQuality,
                                 .width = iconSize,
                                 .height = iconSize});
            const auto name =
                uiMod::strokeText({.parent = row,
                                   .x = nameX,
                                   .y = -22,
                                   .str = petMod::getPetCompleteName(pet.BeastType, pet.BeastQuality, pet.Class),
                                   .size = 24,
                                   .color1 = petMod::getPetClassColor(pet.Class),
                                   .color2 = 12,
                                   .anchor = Anchor::left});
            addUnderLine(row, nameX, "所属城主 : " + pet.HostNickName);
            CardRow<petMod::PetReply>::attach(
                row, [id = pet.BeastId](auto show) { petMod::getRankDetail(std::move(show), id); },
                [](const petMod::PetReply& detail) { petView::showRankedPet(detail); });
        }
    }
};

}  // namespace

// The four tabs, by the names that the lists are known by.
namespace rankListDialog {
class Tab : public LordTab {
public:
    void build() { LordTab::build(RankType::power); }
};
}  // namespace rankListDialog

namespace rankKillDialog {
class Tab : public LordTab {
public:
    void build() { LordTab::build(RankType::kills); }
};
}  // namespace rankKillDialog

namespace rankChallengeDialog {
using Tab = AllianceTab;
}  // namespace rankChallengeDialog

namespace rankPetDialog {
using Tab = PetTab;
}  // namespace rankPetDialog

namespace {

class RankScene : public scenes::Scene {
    void create() override {
        const auto panel = tabPanel::createTabPanel({.parent = this,
                                                     .tabCfg = {{"战力榜"}, {"杀敌榜"}, {"联盟榜"}, {"灵兽榜"}},
                                                     .titleImg = "text_title_rank",
                                                     .bgImgPath = "assets/unpack/bg/scene_bg_1.jpg",
                                                     .closeListener = [this] { close(); }});
        panel_ = panel;
        panel->addTab<rankListDialog::Tab>(1);
        panel->addTab<rankKillDialog::Tab>(2);
        panel->addTab<rankChallengeDialog::Tab>(3);
        panel->addTab<rankPetDialog::Tab>(4);
        panel->showTabContent(1);
    }

    void close() {
        if (const auto alliances = panel_->tabGroup(3).as<rankChallengeDialog::Tab>()) alliances->cleanFlag();
        scenes::hideOverlay(scenes::Effect::slideDown, 300ms);
    }

    TabPanel panel_;
};

const scenes::Entry<RankScene> entry{activityScenes::rank};

}  // namespace
