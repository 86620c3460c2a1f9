/*
 * Builds the bar at the top of both contest scenes and asks for the contest's end when its time is
 * up. A shared frame lays out the background, the buttons and a hidden closing number; two
 * subclasses add their readings and choose how time is shown and which scores or ranks are polled.
 * A running contest puts one tick into the scene's task list, and that tick drives the clock, the
 * overlay's holding, the polling and the end request. The tick goes when a reply confirms the end.
 * Role scores live in pvpMod, so the bars read them back from there.
 */
#include "game/contest/screens/contestTopBars.h"

#include "core/common/dates.h"
#include "core/globals.h"
#include "core/tables/clientSetting.h"
#include "game/common/mapScenes.h"
#include "game/contest/model/crossRealmMod.h"
#include "game/contest/model/pvpMod.h"
#include "game/contest/model/pvpRequests.h"
#include "game/contest/screens/contestEffects.h"
#include "game/contest/screens/contestOverlay.h"
#include "game/contest/screens/contestPanels.h"
#include "game/rules/numberText.h"
#include "game/rules/tableLookups.h"
#include "game/shop/model/goodsMod.h"
#include "platform/scene.h"
#include "platform/shapes.h"
#include "ui/media/effectChains.h"
#include "ui/media/imageMod.h"
#include "ui/media/musicMod.h"
#include "ui/media/textEffects.h"
#include "ui/widgets/buttons.h"
#include "ui/widgets/labels.h"
#include "ui/widgets/popups.h"
#include "ui/widgets/sceneChange.h"

namespace {

// Counted in ticks, not in seconds: with one-second ticks the server is asked every five seconds.
constexpr int pollEvery = 5;
// The bound is inclusive: the large number runs from 10 down to 0, which makes eleven values.
constexpr int finalSeconds = 10;
constexpr double barY = 42;
constexpr double noticeStripY = 115;
constexpr auto finalTag = "cutdownTimeEffect";

// Shown in a box of fixed height, which does not grow with the text: a further rule needs a
// greater height where showRules is called.
const std::vector<std::string> hegemonyRules{
    "1、与各路江湖豪杰抢占山庄，角逐龙门霸主的不二称号，享受众人的顶礼膜拜！",
    "2、占领山庄以持续获得积分，进攻胜利和失败时也可获得相应的积分；",
    "3、争霸开始一段时间后，会随机出现山庄事件，占领这些山庄让自己或者盟友取得优势；",
    "4、争霸开始最后阶段，将开启龙门山庄，只有占领8大门派任意分舵的强者能够对其发动攻击，以获得大量积分。"};
const std::vector<std::string> expeditionRules{
    "1、与本服的盟友一起对抗其他服玩家，捍卫本服荣誉！",
    "2、占领营寨以持续获得积分，进攻胜利或失败时也可获得相应的积分；",
    "3、远征开始初期，会出现随机营寨事件，占领这些营寨让自己或盟友取得优势；",
    "4、远征最后阶段，将开启威远城，只有占领任意8大军营的强者才能够对其发送进攻，以获得大量积分；",
    "5、比赛结束后，积分最高的一方获得胜利，获胜方得分最高的玩家获得全场最佳殊荣；",
    "6、远征阵容不会占用及损耗真实阵容；",
    "7、保存阵容前，使用巨力丸及软筋散皆可生效，战斗中，进攻天赋及守城天赋将生效。"};

void leave(ContestKind kind) {
    const auto* scene = kind == ContestKind::hegemony ? mapScenes::inn : mapScenes::home;
    gameUiMod::changeEffect(scene);
}

/// The stored current score and the score at which the holding began.
std::pair<std::int64_t, std::int64_t> heldScores() {
    // Both scores are dereferenced without a test, so the role data must already hold them when
    // this is called.
    const auto role = pvpMod::getPvpRoleData();
    return {*role.CurrentScore, *role.LastScore};
}

// The first rule starts 100 below the upper edge of a box of this height centred on the screen: a
// height of 630 gives HALF_H - 315 + 100, that is HALF_H - 215.
void showRules(const std::vector<std::string>& rules, double height) {
    const auto content = display::newGroup();
    double lineY = HALF_H - height / 2 + 100;
    for (const auto& rule : rules) {
        const auto text = uiMod::plainText({.parent = content,
                                            .x = HALF_W,
                                            .y = lineY,
                                            .str = rule,
                                            .size = 24,
                                            .color = 10,
                                            .anchor = Anchor::top,
                                            .width = 450});
        // The step uses the measured height, so a rule that wraps onto several lines at width 450
        // pushes the next one down by just as much, plus a gap of 10.
        lineY += text->height() + 10;
    }
    gameUiMod::showBubblePopup({.height = height, .title = "规   则", .showG = content});
}

/// What both bars share: the frame, its buttons, and the countdown that closes the contest.
class TopBarFrame : public ContestTopBarObject {
public:
    // Starts the countdown or moves its end. Without a running contest or without an end time it
    // only calls idle, and a tick already in the list stays there.
    void countDownTime(const std::string& endTime) override {
        if (pvpMod::getActivityStatus() != ContestStatus::running || endTime.empty()) return idle();
        endTime_ = common::dateToSec(endTime);
        // A second call needs only the new endTime_, which the present tick reads on its next
        // pass. Adding another tick would double the polling and count ticks_ twice a second.
        if (tick_) return;
        tick_ = tasks_->add([this] { tick(); });
    }

protected:
    ContestKind kind_{};
    ContestMap map_;
    ContestTaskList tasks_;

    // Must run before countDownTime, which puts its tick into the tasks_ set here, and before the
    // subclasses place their labels on the bar.
    void buildFrame(const ContestMap& map, ContestKind kind) {
        map_ = map;
        tasks_ = map->tasks();
        kind_ = kind;
        // Starting from the present holding keeps the first tick from reporting a change that did
        // not happen.
        lastOccupy_ = pvpMod::getPvpRoleData().Occupy.value_or(0);
        onTap([] { return true; });
        onTouch([](const TouchEvent&) { return true; });
        const auto back = imageMod::create(this, "other", 2, "hegemony_map_top", {HALF_W, 0});
        back->anchorY = 0;

        // The strip is almost transparent: it serves as the touch area that opens the notices, 40
        // high and centred on noticeStripY.
        const auto strip = display::newRect(this, {HALF_W, noticeStripY}, {SCREEN_W, 40}, Color::white(0.01));
        strip->onTouch([](const TouchEvent&) { return true; });
        strip->onTap([map] {
            musicMod::play(sounds::tabClick);
            pvpNoticeDialog::create(map);
            return true;
        });

        myWidget::createButton({.parent = this,
                                .x = 46,
                                .y = barY,
                                .defaultFile = "btn_big_back_1",
                                .overFile = "btn_big_back_over_1",
                                .audioIndex = 4,
                                .onRelease = [kind] { leave(kind); }});
        const auto rank = display::newGroup(this, {SCREEN_W - 70, 900});
        imageMod::create(rank, "button", 1, "btn_rank")->setScale(clientSetting->ui.btnScale);
        gameUiMod2::btnClick(rank, [map, kind] {
            if (kind == ContestKind::hegemony) {
                hegemonyRankDialog::newView(map, map->tasks());
            } else {
                crossRealmRankDialog::newView(map, map->tasks());
            }
        });
        myWidget::createButton({.parent = this,
                                .x = SCREEN_W - 32,
                                .y = barY,
                                .defaultFile = "btn_info",
                                .overFile = "btn_info_over",
                                .onRelease = [kind] {
                                    if (kind == ContestKind::hegemony) return showRules(hegemonyRules, 630);
                                    showRules(expeditionRules, 780);
                                }});
        // Created hidden with the text "10", which is also the first number it will show; the test
        // in tick allows for that.
        finalNumber_ =
            uiMod::plainText({.parent = this, .x = HALF_W, .y = HALF_H, .str = "10", .size = 139, .color = 6});
        finalNumber_->isVisible = false;
    }

    // Called in place of starting a countdown. A bar that does not override it keeps whatever its
    // time label shows.
    virtual void idle() {}
    virtual void showTime(std::int64_t seconds) = 0;
    virtual void poll() = 0;

    void release() override {
        map_ = nullptr;
        tasks_ = nullptr;
        ContestTopBarObject::release();
    }

private:
    // One pass of the countdown. The time left is worked out anew from the server clock on each
    // pass, so a late or lost tick does not make the display drift.
    void tick() {
        const auto left = endTime_ - logicMod::getNowServerTime();
        showTime(left);
        const int occupy = pvpMod::getPvpRoleData().Occupy.value_or(0);
        // The overlay is told only when the holding differs from the last one seen; 0 stands for a
        // role data record without a holding.
        if (occupy != lastOccupy_) {
            lastOccupy_ = occupy;
            if (map_->overlay) map_->overlay->updateSelfState(occupy);
        }
        // The counter is raised before the test, so the first poll comes on the fifth pass and not
        // on the first.
        if (++ticks_ % pollEvery == 0) poll();
        if (left >= 0 && left <= finalSeconds) {
            const auto text = std::to_string(left);
            // The effect starts again only for a new number, so two passes within the same second
            // do not restart it. The visibility test is needed for the first showing: at 10
            // seconds the text already equals "10", and the comparison alone would leave the
            // number hidden.
            if (!finalNumber_->isVisible || finalNumber_->text() != text) {
                finalNumber_->isVisible = true;
                finalNumber_->setText(text);
                animations::apply8(finalNumber_, {.tag = finalTag});
            }
        } else if (left > finalSeconds) {
            // Reached when the end time has been moved later after the closing number had
            // appeared, for example from 8 seconds left to 60.
            finalNumber_->isVisible = false;
        }
        // At 0 the closing number still stands; the end is asked for from -1 on. The mark holds
        // back further requests while one is under way, since the tick goes on running until the
        // reply.
        if (left >= 0 || isEnding_) return;
        isEnding_ = true;
        finalNumber_->isVisible = false;
        if (map_->btnGroup) map_->btnGroup->isVisible = false;
        pvpMod::getManorData(owned(this, [this](const ContestReply& reply) { close(reply); }), kind_, false,
                             {.onRefusal = [](const Reply& refusal) {
                                 // A refused end request keeps the mark: the bar asks no more, and the contest keeps
                                 // its running look until the player leaves the scene.
                                 netProtocol::showRefusal(refusal);
                             }});
    }

    // Takes the answer to the end request. If the server says the contest is not over yet,
    // clearing the mark is all that happens: the tick is still in the list, and its next pass with
    // a negative time asks again.
    void close(const ContestReply& reply) {
        isEnding_ = false;
        if (reply.NotEnding) return;
        // remove also sets tick_ to 0, which lets a later countDownTime add a new tick.
        tasks_->remove(tick_);
        // The stored status changes only if the reply carries one.
        if (const auto status = reply.ActivityStatus.sent()) pvpMod::setActivityStatus(status);
        if (kind_ == ContestKind::hegemony) pvpMod::setActivityId();
        // The rest waits for the closing effect. By then the scene may be gone, hence the test;
        // the bar is brought forward after the cloud is inserted, so that the cloud does not cover
        // it.
        pvpUi::showHegemonyEndEffect(reply, owned(this, [this] {
                                         const auto scene = pvpMod::getPvpScene();
                                         if (!scene) return;
                                         scene->insert(pvpApplyDialog::createCloud(true));
                                         toFront();
                                     }));
    }

    std::int64_t endTime_ = 0;
    ContestTasks::Tick tick_ = 0;
    int ticks_ = 0;
    int lastOccupy_ = 0;
    bool isEnding_ = false;
    Text finalNumber_;
};

class HegemonyBar : public TopBarFrame {
public:
    // The order matters: the frame sets tasks_, the labels must exist before updateRank writes to
    // them, and countDownTime comes last because it may start the tick that uses them all.
    void build(const ContestMap& map, const ContestReply& reply) {
        buildFrame(map, ContestKind::hegemony);
        // Places a caption and, directly behind it, its value, and returns the value's label for
        // later updates. The offset is the caption's measured width: a caption at 100 that is 110
        // wide puts the value at 210.
        const auto pair = [this](const char* name, double pairX, double pairY, const std::string& value) {
            const auto label = uiMod::plainText(
                {.parent = this, .x = pairX, .y = pairY, .str = name, .size = 20, .color = 1, .anchor = Anchor::left});
            return uiMod::plainText({.parent = this,
                                     .x = pairX + label->width(),
                                     .y = pairY,
                                     .str = value,
                                     .size = 20,
                                     .color = 6,
                                     .anchor = Anchor::left});
        };
        roleRank_ = pair("个人排名 : ", 100, 26, "无排名");
        allianceRank_ = pair("联盟排名 : ", 330, 26, "无排名");
        score_ = pair("个人积分 : ", 100, 58, std::to_string(*pvpMod::getPvpRoleData().CurrentScore));
        time_ = pair("倒计时 : ", 330, 58, "未开启");
        // Without a role rank both labels keep their "unranked" text, even if an alliance rank was
        // sent.
        if (reply.RoleRank) updateRank(*reply.RoleRank, reply.AllianceRank);
        countDownTime(reply.EndTime);
    }

    // A missing alliance rank leaves the former text standing and does not reset it.
    void updateRank(int roleRank, std::optional<int> allianceRank) {
        roleRank_->setText(std::to_string(roleRank));
        if (allianceRank) allianceRank_->setText(std::to_string(*allianceRank));
    }

    // Stores the score, then counts the label up to it. With flies, the overlay gets two
    // differences: the gain since the holding began and the gain of this step. With 1000 at the
    // start of the holding, 1200 stored before and 1250 now, these are 250 and 50.
    void updateScore(std::int64_t score, bool flies) override {
        // Must be read before the store is written; afterwards the gain of this step would come
        // out as 0.
        const auto previous = *pvpMod::getPvpRoleData().CurrentScore;
        pvpMod::setPvpRoleData({.CurrentScore = score});
        const auto [current, last] = heldScores();
        animations::numEffect(score_, {.endNum = double(current)});
        if (!flies) return;
        if (map_->overlay) map_->overlay->updateOccupyScore(current - last, current - previous);
    }

private:
    void showTime(std::int64_t seconds) override { time_->setText(logicMod::transSecond(seconds)); }

    void poll() override {
        pvpMod::getRoleRank(owned(this, [this](const ContestRankings& reply) {
            if (reply.RoleRank) updateRank(*reply.RoleRank, reply.AllianceRank);
        }));
    }

    Text roleRank_, allianceRank_, score_, time_;
};

class ExpeditionBar : public TopBarFrame {
public:
    // The length that the two coloured bars fill together, in display units.
    static constexpr double fullBar = 422;

    void build(const ContestMap& map, const ContestReply& reply) {
        buildFrame(map, ContestKind::expedition);
        const auto frame =
            display::newImage(this, "assets/unpack/progress_bar/bar_score_compare_frame.png", {HALF_W + 35, 58});
        // Half the full length, 211: the bars start at the frame's centre minus and plus this
        // value.
        const double inner = fullBar / 2;
        uiMod::plainText({.parent = this,
                          .x = frame->x - inner - 14,
                          .y = 58,
                          .str = "积分",
                          .size = 16,
                          .color = 19,
                          .anchor = Anchor::right});
        own_ = display::newImage(this, "assets/unpack/progress_bar/square_bar_green.png", {frame->x - inner, 58});
        // Anchored at its left end, the own bar grows to the right, while the other, anchored at
        // its right end, grows to the left. Scaling therefore moves only the ends that meet.
        own_->anchorX = 0;
        own_->yScale = 1.2;
        other_ = display::newImage(this, "assets/unpack/progress_bar/square_bar_red.png", {frame->x + inner, 58});
        other_->anchorX = 1;
        other_->yScale = 1.2;
        imageMod::create(this, "other", 2, "progressbar_location", {frame->x, 58});
        imageMod::create(this, "other", 2, "pvp_vs", {frame->x, 58});
        ownText_ = uiMod::plainText(
            {.parent = this, .x = frame->x - inner, .y = 30, .size = 18, .color = 6, .anchor = Anchor::left});
        otherText_ = uiMod::plainText(
            {.parent = this, .x = frame->x + inner, .y = 30, .size = 18, .color = 8, .anchor = Anchor::right});
        imageMod::create(this, "other", 1, "clock", {frame->x - 40, 24})->setScale(0.6);
        time_ = uiMod::plainText({.parent = this,
                                  .x = frame->x - 22,
                                  .y = 24,
                                  .str = "未开启",
                                  .size = 22,
                                  .color = 6,
                                  .anchor = Anchor::left});
        // The reply is const and changeServerInfo works on the list it is given, so it gets a
        // copy.
        auto servers = reply.ServerInfo;
        updateScoreCompare(crossRealmMod::changeServerInfo(servers));
        countDownTime(reply.EndTime);
    }

    // Expects the own server at index 0 and its opponent at index 1, as changeServerInfo leaves
    // them. With fewer than two servers the bars and texts stay as they were.
    void updateScoreCompare(const std::vector<ContestServer>& servers) {
        if (servers.size() < 2) return;
        const auto& own = servers[0];
        const auto& other = servers[1];
        const bool isStarting = pvpMod::getActivityStatus() == ContestStatus::starting;
        // Before the start the bar is split in half whatever the scores are. Otherwise a share of
        // 0.75 gives 316.5 for the own bar and 105.5 for the other, 422 in all.
        const double ownShare = isStarting ? 0.5 : crossRealmMod::ownScoreShare(own.Score, other.Score);
        const double ownLength = fullBar * ownShare;
        const double otherLength = fullBar * (1 - ownShare);
        // Relies on width() being the unscaled width of the image; otherwise repeated updates
        // would build on the former scale.
        own_->xScale = ownLength / own_->width();
        other_->xScale = otherLength / other_->width();
        ownText_->setText("（本服" + std::to_string(own.Num) + "人）");
        otherText_->setText("（" + std::to_string(other.Server) + "服" + std::to_string(other.Num) + "人）");
    }

    double ownBarLength() const { return own_->xScale * own_->width(); }

    void updateScore(std::int64_t score, bool flies) override {
        if (!flies) return;
        const auto previous = *pvpMod::getPvpRoleData().CurrentScore;
        pvpMod::setPvpRoleData({.CurrentScore = score});
        const auto [current, last] = heldScores();
        if (map_->overlay) map_->overlay->updateOccupyScore(current - last, current - previous);
    }

private:
    // countDownTime also comes here for a running contest that has no end time. The status is
    // therefore tested again, so that such a contest is not labelled as not yet open.
    void idle() override {
        if (pvpMod::getActivityStatus() != ContestStatus::running) time_->setText("未开启");
    }

    void showTime(std::int64_t seconds) override { time_->setText(logicMod::transSecond(seconds)); }

    void poll() override {
        // The reply is taken by value because changeServerInfo needs a list it may change. An
        // empty list leaves the last comparison on screen.
        pvpMod::getScoreCompare(owned(this, [this](ContestRankings reply) {
            if (!reply.ServerInfo.empty()) updateScoreCompare(crossRealmMod::changeServerInfo(reply.ServerInfo));
        }));
    }

    Image own_, other_;
    Text ownText_, otherText_, time_;
};

}  // namespace

namespace hegemonyMainUiDialog {

Shared<ContestTopBarObject> create(const Group& view, const ContestMap& map, const ContestReply& reply) {
    return display::make<HegemonyBar>(view, map, reply);
}

void ItemStripObject::build() {
    display::newRect(this, {HALF_W, 78}, {SCREEN_W, 40}, Color::black(0.7));
    double itemX = 120;
    // These names are both the keys for updateTop and the names under which goodsMod is asked. The
    // counts stand 200 apart, at 120, 320 and 520.
    for (const char* item : {"ReinforceItem", "RaidItem", "AccuseItem"}) {
        counts_[item] =
            uiMod::plainText({.parent = this, .x = itemX, .y = 78, .str = goodsMod::getSpecItemNum(item), .size = 24});
        itemX += 200;
    }
}

// A name that is not on the strip is ignored. The map's transparent comparison allows the lookup
// by string_view without building a string.
void ItemStripObject::updateTop(std::string_view itemName) {
    const auto found = counts_.find(itemName);
    if (found != counts_.end()) found->second->setText(std::to_string(goodsMod::getSpecItemNum(itemName)));
}

Shared<ItemStripObject> createTop(const Group& parent) {
    return display::make<ItemStripObject>(parent);
}

}  // namespace hegemonyMainUiDialog

namespace crossRealmMainUiDialog {

Shared<ContestTopBarObject> create(const Group& view, const ContestMap& map, const ContestReply& reply) {
    return display::make<ExpeditionBar>(view, map, reply);
}

}  // namespace crossRealmMainUiDialog
