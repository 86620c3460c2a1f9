/*
 * Shows the alliance's own map: a scrolling picture with buildings to tap, a bar with the
 * alliance's summary at the top and a column of buttons at the left. On showing, the scene lays
 * out the map from the client settings and asks for the summary with request 11004. The reply
 * fills in the rest: the hall's level, the bar, the visit record and the buttons with their red
 * badges. Later updates send the same request but touch only the bar or the badges. Badge counts
 * are read from shared runtime tables, so a reply is stored there before they are drawn.
 */
#include <fmt/format.h>

#include "core/common/text.h"
#include "core/runtime/runtime.h"
#include "core/tables/clientSetting.h"
#include "game/alliance/model/allianceAction.h"
#include "game/alliance/model/allianceHall.h"
#include "game/alliance/model/allianceMod.h"
#include "game/alliance/sceneNames.h"
#include "game/alliance/screens/mapPanels.h"
#include "game/alliance/screens/rulePopup.h"
#include "game/common/convertMod.h"
#include "game/common/flagMod.h"
#include "game/common/mainUiMod.h"
#include "game/common/mapScenes.h"
#include "game/common/model/show.h"
#include "game/common/refreshRedPointMod.h"
#include "platform/scene.h"
#include "platform/timer.h"
#include "ui/media/imageMod.h"
#include "ui/media/musicMod.h"
#include "ui/media/spineMod.h"
#include "ui/media/textEffects.h"
#include "ui/widgets/buttons.h"
#include "ui/widgets/digits.h"
#include "ui/widgets/labels.h"
#include "ui/widgets/mapScrollView.h"
#include "ui/widgets/ninePatch.h"
#include "ui/widgets/popups.h"
#include "ui/widgets/redBall.h"
#include "ui/widgets/sceneChange.h"
#include "ui/widgets/toast.h"

namespace {

using namespace runtime::data;

constexpr Size mapSize{1280, 1136};
constexpr double bottomBarHeight = 130;
constexpr double topBarY = 72;
constexpr Point mysterySkeleton{435, 761};
constexpr Point hintPlace{510, 410};
// The hint by the buildings runs on these ticks: its words start playing on tick 2, the bubble
// still shows on tick 5 and is hidden from tick 6 on.
constexpr Millis hintTick = 2s;
constexpr int hintShownTicks = 5;
constexpr int hintPlayTick = 2;
constexpr double labelLine = 30;
// Spot numbers are one-based positions in clientSetting->allianceBuilding. These four and the bare
// numbers in openSpot depend on that table's order, so moving a row there gives a building
// another's action.
constexpr int gateSpot = 9;
constexpr int closedSpot = 4;
constexpr int rulesSpot = 6;
constexpr int hallSpot = 1;
/// Below the account's floating button, which starts at the left edge from 30 % of the screen's height down.
constexpr double firstSlotY = 480;
// The slots stand at 480, 580 and 680.
constexpr double slotStep = 100;

constexpr std::array rules{
    "1、总坛：可在里面查看、修改联盟信息，并可进行退盟；",
    "2、厢房：可查看成员信息及管理成员；",
    "3、书院：可捐献提高联盟各项科技；",
    "4、秘境：可攻打秘境关卡，通过后联盟成员可前往领取宝箱奖励；",
    "5、黑市：可用银票兑换道具；",
    "6、情报所：可查看其他联盟；",
    "7、联盟帮助：可帮助联盟成员减少建筑、研究、治疗时间；",
    "8、战事：可查看联盟成员被袭信息。",
};

/// A label written top to bottom, one character a line.
void addVerticalLabel(const Group& parent, const std::string& text, Point center) {
    // Two display units a line: a Chinese character, or two Latin letters.
    const auto characters = common::cut(text, 2);
    // Half the span of the lines goes above the centre: three characters are drawn at center.y -
    // 30, center.y and center.y + 30. The size becomes a double before 1 is taken off, so an empty
    // text gives -1 rather than a wrapped unsigned value, and the loop draws nothing.
    double lineY = center.y - (static_cast<double>(characters.size()) - 1) * labelLine / 2;
    for (const auto& character : characters) {
        uiMod::strokeText({.parent = parent,
                           .x = center.x,
                           .y = lineY,
                           .str = character,
                           .size = 24,
                           .color1 = 1,
                           .color2 = 12,
                           .align = Align::center});
        lineY += labelLine;
    }
}

// The lines of text come first because their group is also the popup's content. The box behind
// them is added to the same group afterwards and has to be sent to the back, or it would cover
// them.
void showRules() {
    const auto content = rulePopup::stackLines(rules, HALF_H - 250, 22, 20, 95, 450);
    uiMod::createRegularNinePatchImage({.parent = content,
                                        .x = HALF_W,
                                        .y = HALF_H + 30,
                                        .imgPath = "assets/unpack/box/box_popup_content_2.png",
                                        .width = 530,
                                        .height = 610,
                                        .cornerWidth = 40,
                                        .cornerHeight = 40})
        ->toBack();
    gameUiMod::showBubblePopup({.height = 740, .title = "总部说明", .showG = content});
}

// Takes the full notice, while the bar shows only a shortened one. The text wraps at 450, starting
// 225 left of the middle so that the block is centred.
void showNotice(const std::string& notice) {
    musicMod::play(sounds::click);
    const auto content = display::newGroup();
    imageMod::create(content, "box", 3, "npc_mission_box", SCREEN_CENTER);
    uiMod::strokeText({.parent = content,
                       .x = HALF_W,
                       .y = HALF_H - 120,
                       .str = "联盟公告",
                       .size = 28,
                       .color1 = 2,
                       .color2 = 12,
                       .align = Align::center});
    imageMod::create(content, "other", 1, "line_7", {HALF_W, HALF_H - 90});
    uiMod::plainText({.parent = content,
                      .x = HALF_W - 225,
                      .y = HALF_H - 70,
                      .str = notice,
                      .size = 22,
                      .color = 10,
                      .anchor = Anchor::topLeft,
                      .width = 450});
    gameUiMod::showBubblePopup({.showG = content, .needBg = false});
}

/// The alliance's name, level, members, headquarters and notice, under the HUD's own top bar.
class TopBar : public display::GroupObject {
public:
    // Makes what outlives a redraw: the background, and the group for the texts that change. It
    // has to run before redraw, which empties that group.
    void build() {
        imageMod::create(this, "other", 1, "alliance_map_top_bg", {HALF_W, topBarY});
        texts_ = display::newGroup(this);
    }

    // Can be called again with each new summary: the old flag and the old texts go before new ones
    // are made. The flag hangs on the bar itself, not in texts_, so it is removed separately, and
    // on the first call there is none yet.
    void redraw(const AllianceSummaryReply& summary) {
        if (flag_) flag_->clean();
        display::remove(flag_);
        texts_->removeChildren();
        // The flag comes from the shared alliance table, not from the summary, and flag 1 stands
        // in when the table holds no positive id.
        flag_ = flagMod::create({.parent = this,
                                 .x = 62,
                                 .y = topBarY,
                                 .id = TbAlliance.FlagId > 0 ? TbAlliance.FlagId : 1,
                                 .ifMove = true,
                                 .sizeId = 6});
        const auto name = uiMod::strokeText({.parent = texts_,
                                             .x = 118,
                                             .y = topBarY - 36,
                                             .str = fmt::format("({}) {}", summary.ShortName, summary.Name),
                                             .size = 24,
                                             .color1 = 2,
                                             .color2 = 12,
                                             .anchor = Anchor::left});
        // The level follows the name at whatever width it was drawn: a name 150 wide from x 118
        // puts it at 118 + 150 + 16 = 284.
        uiMod::strokeText({.parent = texts_,
                           .x = name->x + name->width() + 16,
                           .y = topBarY - 36,
                           .str = fmt::format("LV.{}", summary.Level),
                           .size = 22,
                           .color1 = 13,
                           .color2 = 12,
                           .anchor = Anchor::left});
        addLabel(118, topBarY - 2, fmt::format("人员 : {}/{}", summary.MemberCount, summary.MemberLimit));
        addNotice(summary.InNotice);
    }

    /// The coordinates are drawn once a visit.
    void drawPlace(const AllianceSummaryReply& summary) {
        // Both parts are parented to the bar instead of texts_, so redraw leaves them in place.
        // For the same reason a second call would draw them twice over.
        const auto label = addLabel(330, topBarY - 2, "坐标 : ", this);
        const double after = label->x + label->width();
        // Any value but 1 counts as no headquarters, and the summary's X and Y are then not used.
        if (summary.HasBuildOffice == 1) {
            convertMod::createSkipPos({.parent = this, .x = summary.X, .y = summary.Y, .fontSize = 20})
                ->setPosition(after, topBarY - 14);
        } else {
            addLabel(after, topBarY - 2, "未设立", this);
        }
    }

private:
    // Without a parent the label goes into texts_ and lasts until the next redraw; with one it
    // stays as long as that parent keeps it.
    Text addLabel(double left, double lineY, const std::string& text, const Group& parent = {}) {
        return uiMod::plainText({.parent = parent ? parent : texts_,
                                 .x = left,
                                 .y = lineY,
                                 .str = text,
                                 .size = 20,
                                 .color = 1,
                                 .anchor = Anchor::left});
    }

    // The whole line, icon and text, is one tap target. It belongs to texts_, so the next redraw
    // replaces it along with its handler. An empty notice shows "无" here, though a tap still opens
    // the popup.
    void addNotice(const std::string& notice) {
        const auto line = display::newGroup(texts_, {118, topBarY + 32});
        imageMod::create(line, "icon", 1, "chat_icon_system_1", {14, 0});
        uiMod::plainText({.parent = line,
                          .x = 36,
                          .str = notice.empty() ? "无" : allianceHall::shortNotice(notice),
                          .size = 20,
                          .color = 16,
                          .anchor = Anchor::left});
        // The handler keeps its own copy of the notice, since the summary it came from is only a
        // reference held during the redraw. showNotice plays the click sound itself.
        gameUiMod2::btnClick({.target = line, .finishListener = [notice] { showNotice(notice); }, .musicType = 0});
    }

    Group texts_;
    Shared<flagMod::FlagObject> flag_;
};

// The fixed controls hang on the scene, while buildings, name plates, the level badge and the hint
// hang in groups inside view_ and so move with the map.
class AllianceMapScene : public scenes::SceneWith<scenes::NoParams>,
                         public gameUiMod::MapScene,
                         public allianceMod::MapBars {
public:
    void create() override {}

    // The order matters: the map view comes first because both groups are its children, and the
    // top bar exists before the request whose reply draws on it. What needs no summary, such as
    // buildings, music and the HUD, is set up without waiting for the reply.
    void willShow() override {
        createMapView();
        buildings_ = display::newGroup(view_);
        bubbles_ = display::newGroup(view_);
        topBar_ = display::make<TopBar>(this);
        allianceAction::request_11004(owned(this, [this](const AllianceSummaryReply& summary) { arrive(summary); }));
        const auto& spots = clientSetting->allianceBuilding;
        // Turns the zero-based row into a spot number: row 0 is spot 1, the hall.
        for (std::size_t i = 0; i < spots.size(); ++i) addSpot(static_cast<int>(i) + 1, spots[i]);
        skeleton_ = spineMod::playLooping(buildings_, "mijing", mysterySkeleton);
        musicMod::play(sounds::cityMusic);
        mainUiMod::createMainUi({.parent = this})->show(true);
    }

    void didShow() override {
        addHint();
        gameUiMod::scaleEffectFunc(true);
        show::buildingGuide("A2", 1);
    }

    // Undoes what showing the scene started. The shared visit record is cleared here, but the
    // scene's own pointer and the copy in the audit button's handler still hold the record.
    void willHide() override {
        refreshRedPointMod::reflashAllRedBall();
        view_->clean();
        timer::cancel(hintTimer_);
        if (const auto flag = topBar_) flag->removeSelf();
        display::remove(skeleton_);
        allianceHall::setVisitRecord({});
        if (const auto hud = mainUiMod::currentMainUi()) hud->removeChatTimer();
    }

    // Asks for a fresh summary and applies one part of it. It does not go through arrive, which
    // adds the level badge, coordinates and buttons and would add them a second time.
    void updateTop(Bar bar) override {
        allianceAction::request_11004(owned(this, [this, bar](const AllianceSummaryReply& summary) {
            // For the top bar the reply is only drawn; the counts are stored and the badges
            // redrawn for any other bar.
            if (bar == Bar::top) return topBar_->redraw(summary);
            allianceHall::storeCounts(summary);
            refreshBadges();
        }));
    }

private:
    // The map moves sideways and zooms, but vertical dragging is off. The vertical limits leave
    // bottomBarHeight free below the picture.
    void createMapView() {
        view_ = myWidget::newScrollView({.parent = this,
                                         .mapSize = mapSize,
                                         .maxLimitX = SCREEN_W - 1080,
                                         .minLimitY = 80,
                                         .maxLimitY = SCREEN_H - bottomBarHeight - mapSize.height,
                                         .offsetMaxLimitY = -bottomBarHeight,
                                         .zoom = true,
                                         .verticalScrollDisabled = true});
        mapBgGroup = view_;
        // Placed by its centre, 640 and 568, so the picture's top-left corner falls on the view's
        // origin. The xPos and yPos of the spots are therefore measured from that corner.
        display::newImageRect(view_, "assets/unpack/bg/alliance_map_bg.jpg", mapSize,
                              {mapSize.width / 2, mapSize.height / 2});
        view_->setPosition(0, 50);
    }

    // Each row gets its picture; taps and name plates depend on the spot. The closed spot gets
    // neither, and the rules spot can be tapped but has no plate.
    void addSpot(int spot, const AllianceSpot& row) {
        const Point place{row.xPos, row.yPos};
        const auto picture = display::newImage(buildings_, "assets/unpack/buildings/" + row.pic, place);
        // Kept for arrive, which hangs the level badge beside it.
        if (spot == hallSpot) hallPicture_ = picture;
        if (spot != closedSpot) {
            // A tap, so that a drag that begins on a building still moves the map.
            const auto sound = spot == rulesSpot  ? sounds::buildingClick
                               : spot == gateSpot ? sounds::sceneSwitch
                                                  : sounds::mapPointClick;
            picture->onTap([this, spot, sound] { openSpot(spot, sound); });
        }
        if (spot == closedSpot || spot == rulesSpot) return;
        // The offset is subtracted, so a positive y lifts the plate: a building at y 500 with an
        // offset of 40 has its label centred at 460.
        const Point labelPlace = place - row.name.offset;
        const auto plate = imageMod::create(buildings_, "other", 1, "alliance_building_name_bg", labelPlace);
        // The gate's plate is stretched further in height than the others, 1.7 against 1.2.
        plate->setScale(1.2, spot == gateSpot ? 1.7 : 1.2);
        addVerticalLabel(buildings_, row.name.text, labelPlace);
    }

    /// The spot's sound is part of what it does, which a player who has left the alliance is refused.
    void openSpot(int spot, SoundId sound) {
        // Checked on each tap, not just when the scene opens, because membership can end while the
        // map is on show. A refused tap plays no sound and reports nothing to the guide.
        if (!allianceMod::getAllianceInfo()) return gameUiMod::showMsgPopup("操作失败，你已不在该联盟");
        // The guide knows a building as "A" and its spot number, so spot 2 is reported as "A2",
        // the same name didShow passes.
        show::buildingGuide(fmt::format("A{}", spot), 1);
        musicMod::play(sound);
        const scenes::Transition slideUp{.effect = scenes::Effect::fromBottom, .time = 300ms};
        // The screens slide up over 300 ms; the rules are a popup and the gate changes to the
        // world map, so neither uses slideUp.
        switch (spot) {
            case 1:
                return allianceScenes::mainInfo.show({}, slideUp);
            case 2:
                return allianceScenes::office.show(slideUp);
            case 3:
                return allianceScenes::blackMarket.show(slideUp);
            case 5:
                return allianceScenes::mystery.show(slideUp);
            case rulesSpot:
                return showRules();
            case 7:
                return allianceScenes::institute.show(slideUp);
            case 8:
                return allianceScenes::wingRoom.show({}, slideUp);
            case gateSpot:
                return gameUiMod::changeEffect(mapScenes::world);
            // A further row in the settings table still gets a picture and a tap, and ends here
            // without opening anything.
            default:
                return;
        }
    }

    // Runs for the reply to the request made in willShow. Storing the counts comes before
    // addLeftButtons, which ends by drawing the badges, and record_ has to be set before it too,
    // because the audit button copies the pointer when it is made.
    void arrive(const AllianceSummaryReply& summary) {
        allianceHall::storeCounts(summary);
        // With an empty settings table there is no hall picture to place the badge by, and it is
        // left out.
        if (hallPicture_) addLevelBadge(summary.Level);
        record_ = std::make_shared<HallRecord>(allianceHall::recordOf(summary));
        allianceHall::setVisitRecord(record_);
        topBar_->redraw(summary);
        topBar_->drawPlace(summary);
        addLeftButtons();
    }

    // The badge sits 160 right of and 40 below the hall picture's position, in the same group, so
    // it scrolls and zooms with the building.
    void addLevelBadge(int level) {
        const auto badge = display::newGroup(buildings_, hallPicture_->position() + Point{160, 40});
        imageMod::create(badge, "other", 1, "lvbg");
        uiMod::numberUsingImage({.parent = badge,
                                 .x = 12,
                                 .value = level,
                                 .set = "building_lv_yellow",
                                 .anchorX = 0.5,
                                 .step = 9,
                                 .yStep = -3,
                                 .groupAnchorX = 0.5});
    }

    void addLeftButtons() {
        // A rank of zero or less in the member table is treated as a plain member's before the
        // right to admit applicants is looked up.
        const int rank = TbAllianceMember.AuthLv > 0 ? TbAllianceMember.AuthLv : allianceRank::member;
        const bool canAudit = allianceMod::checkIsAuthLv(rank, "AdmitApply");
        const auto record = record_;
        // Without that right slot 1 stays empty and the other two keep their places; auditBall_
        // then stays null.
        if (canAudit) {
            auditBall_ = addLeftButton(1, "btn_alliance_audit", [record] { allianceMapPanels::openJoinAudit(record); });
        }
        warBall_ = addLeftButton(2, "btn_alliance_war", [] { allianceMapPanels::openWarList(); });
        helpBall_ = addLeftButton(3, "btn_alliance_help", [] { allianceMapPanels::openHelpList(); });
        refreshBadges();
    }

    // The button hangs on the scene, so it holds still while the map scrolls. Its red ball is a
    // child placed 30 right of and 30 above its centre, and is returned so that refreshBadges can
    // change the number later.
    RedBall addLeftButton(int slot, const char* picture, std::function<void()> open) {
        const double slotY = firstSlotY + (slot - 1) * slotStep;
        const auto button = display::newGroup(this, {52, slotY});
        imageMod::create(button, "button", 1, picture)->setScale(clientSetting->ui.btnScale);
        gameUiMod2::btnClick(button, std::move(open));
        return gameUiMod::createRedBallGroup({.parent = button, .x = 30, .y = -30});
    }

    // Each ball is tested first: all three are null until the summary has arrived, and the audit
    // ball stays null for a member who may not admit applicants. The numbers come from the shared
    // tables, so storeCounts has to run before this when a new summary is in.
    void refreshBadges() {
        if (auditBall_) auditBall_->resetNum(TbAllianceApply.ApplyNum);
        if (warBall_) warBall_->resetNum(runtime::ui.unreadBattleMailNum);
        if (helpBall_) helpBall_->resetNum(TbAllianceHelp.CanHelpNum);
    }

    void addHint() {
        const auto bubble = display::newGroup(bubbles_, hintPlace);
        imageMod::create(bubble, "other", 1, "alln_map_shuoming_bg");
        const auto words = animations::txtShowEffect(
            bubble, {.text = "说明", .size = 25, .colorId = 10, .playTime = 1s, .playInterval = 1s}, {0, -6});
        // The handler holds the bubble and the words by value. The handle is kept so that willHide
        // can cancel the ticks.
        hintTimer_ = timer::times(this, hintTick, 0, [bubble, words](int tick) {
            if (tick == hintPlayTick) words->play(true);
            bubble->isVisible = tick <= hintShownTicks;
        });
    }

    MapScrollView view_;
    Group buildings_;
    Group bubbles_;
    Image hallPicture_;
    Shared<TopBar> topBar_;
    SkeletalAnimation skeleton_;
    // Shared with the allianceHall model while the scene is on show, and with the audit panel
    // through its button.
    std::shared_ptr<HallRecord> record_;
    RedBall auditBall_;
    RedBall warBall_;
    RedBall helpBall_;
    timer::Handle hintTimer_;
};

// Binds the class to the scene name in mapScenes::alliance; no other code here refers to
// AllianceMapScene.
const scenes::Entry<AllianceMapScene> entry{std::string(mapScenes::alliance)};

}  // namespace
