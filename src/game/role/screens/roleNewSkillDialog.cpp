/*
 * Shows the talent trees behind small tabs, with the spare points and a reset button at the
 * bottom. TreeView draws one tree and reports taps through onPick_, while TalentTab owns the tabs,
 * opens the popups and keeps the point counters. Whether a talent is locked is worked out while
 * its tree is drawn and stays fixed in the nodes. So learning or resetting has to redraw the tree,
 * while the counters are updated in place by updateShowPoints().
 */
#include "game/role/screens/roleNewSkillDialog.h"

#include <fmt/format.h>

#include "core/tables/getSettingMod.h"
#include "game/common/costDialog.h"
#include "game/common/roleParts.h"
#include "game/common/treeDrawing.h"
#include "game/role/model/talents.h"
#include "game/role/screens/talentPopups.h"
#include "platform/shapes.h"
#include "platform/timer.h"
#include "ui/media/imageMod.h"
#include "ui/media/objectEffects.h"
#include "ui/media/sceneEffects.h"
#include "ui/media/sprNewMod.h"
#include "ui/widgets/smallTabPanel.h"
#include "ui/widgets/toast.h"

namespace roleNewSkillDialog {
namespace {

using namespace roleSkillMod;

constexpr double treeTop = 242;
// Ends the scroll view, whose height is 1056 - 242 = 814, and also starts the strip that TalentTab
// draws below it.
constexpr double treeBottom = 1056;
constexpr double tabWidth = 196;
constexpr double firstTabX = 20;
constexpr double tabStep = 202;
// Talents whose BuffType is this or higher get the orange glow.
constexpr int firstSpecialBuff = 1001;

using TalentListener = std::function<void(const RoleSkillRow& talent, bool isLocked)>;

class TreeView : public display::GroupObject {
public:
    void build(int tree, TalentListener onPick) {
        tree_ = tree;
        onPick_ = std::move(onPick);
        drawTree();
    }

    void redraw(bool keepScroll) {
        // The position must be read before the children are removed, as the scroll view goes with
        // them. Learning keeps the scroll, while a reset passes false and returns the tree to the
        // top.
        const double scrolled = keepScroll && view_ ? view_->contentPosition().y : 0;
        removeChildren();
        drawTree();
        if (view_) view_->scrollToPosition({.y = scrolled, .time = 0ms});
    }

private:
    void drawTree() {
        const auto rows = talents::rowsOf(tree_);
        if (rows.empty()) return;
        // Centres the light on this tree's tab, counting trees from 1: for tree 2, 20 + 1 * 202 +
        // 196 / 2 = 320. The x must follow the same constants as the tabs in addTrees().
        imageMod::create(this, "other", 1, "skill_btn_light",
                         {firstTabX + (tree_ - 1) * tabStep + tabWidth / 2, treeTop - 4});
        view_ = widget::newScrollView({.parent = this,
                                       .left = 0,
                                       .top = treeTop,
                                       .height = treeBottom - treeTop,
                                       .bottomPadding = 30,
                                       .horizontalScrollDisabled = true});
        // Created before any node so that the lines run beneath the faces.
        const Group connectors = display::newGroup(view_->content());

        // Points spent in this tree alone; every talent's unlock state is judged against this one
        // sum.
        const int spent = getTypeSkillPoint(rows);
        std::vector<DrawnNode> drawn;
        std::vector<std::pair<Ref<const RoleSkillRow>, TalentRequirements>> states;
        for (const auto& row : rows) {
            for (const auto& talent : row) {
                // The binding refers into the vector and may dangle once a later emplace_back
                // reallocates, so it is used within this pass and not kept.
                const auto& [_, state] = states.emplace_back(talent, talents::unlockState(*talent, spent));
                drawn.push_back(addNode(talent, !state.isMet));
            }
        }
        // A parent may come later in the rows than the talent it leads to.
        for (const auto& [talent, state] : states) addConnectors(connectors, *talent, state, drawn);
    }

    DrawnNode addNode(Ref<const RoleSkillRow> talent, bool isLocked) {
        const Point place{talent->X, talent->Y};
        if (talent->BuffType >= firstSpecialBuff) {
            const auto glow = sprNewMod::playSprite(view_->content(), "studying_effect_orange", place - Point{0, 5});
            glow->setScale(1.3);
            // Puts the glow behind everything in the scrolled content, the connectors included.
            glow->toBack();
        }
        const Group node = addTalentFace(view_->content(), place, *talent);
        node->setScale(0.95);
        if (isLocked) uiMod::setFillColor(node);
        // The touch area is a child of the scaled node, so its 140 by 174 covers about 133 by 165.
        // Locked talents take taps too: the flag travels with the pick, and openTalent() chooses
        // the popup by it.
        roleParts::onClick(display::newTouchArea(node, {0, 22}, {140, 174}),
                           [this, talent, isLocked] { onPick_(*talent, isLocked); });
        return {talent->SkillId, place, isLocked};
    }

    // Draws one line from each required talent to this one. It needs the complete list of drawn
    // nodes, and a requirement not found there gets no line.
    static void addConnectors(const Group& parent, const RoleSkillRow& talent, const TalentRequirements& state,
                              const std::vector<DrawnNode>& drawn) {
        for (std::size_t index = 0; index < talent.PreSkillIdList.size(); ++index) {
            const auto father = findFatherPos(talent.PreSkillIdList[index], drawn);
            if (!father) continue;
            // A line is coloured when the parent is unlocked, this talent's requirements are met
            // and this parent is among those met. If isMet holds while metIds lists just 11 of the
            // parents 11 and 12, the line from 11 is coloured and the one from 12 is gray.
            const bool isGray = father->isGray || !state.isMet || std::ranges::count(state.metIds, father->id) == 0;
            // LinkType runs parallel to PreSkillIdList. nth counts from 1, so the parent at index
            // 0 uses the first link type. The cast does no range check, so the table must hold
            // valid Link values.
            createInterconnectByLinkType(parent, father->position, {talent.X, talent.Y},
                                         static_cast<Link>(nth(talent.LinkType, index + 1)), isGray);
        }
    }

    int tree_ = 1;
    widget::ScrollView view_;
    display::Callback<void(const RoleSkillRow&, bool)> onPick_{this};
};

class TalentTab : public display::GroupObject {
public:
    void build() {
        uiMod::setAnchor(display::newImage(this, "assets/unpack/bg/skill_bg.jpg", {0, 130}));
        // The lights sit between the backdrop and the top strip, so the order of these calls
        // decides what covers them. The group gains a new light every second.
        const Group lights = display::newGroup(this);
        timer::every(this, 1s, [lights] { animations::createItemLight(lights); });
        uiMod::setAnchor(display::newImage(this, "assets/unpack/bg/skill_top_bg.jpg", {0, 130}));
        addTrees();

        // Fills the space from the end of the trees to the bottom of the screen and is placed by
        // its centre. With a SCREEN_H of 1136 it would be 80 high and centred at 1096. Coming
        // after the trees, it lies over them.
        display::newImageRect(this, "assets/unpack/bg/skill_top_bg.jpg", {SCREEN_W, SCREEN_H - treeBottom},
                              {HALF_W, (treeBottom + SCREEN_H) / 2});
        txtSkillPoint_ = roleParts::addOutlined(this, {36, 1097}, "", 26);
        addResetButton({528, 1097});
        // Needs both trees_ and txtSkillPoint_, and gives them their first texts, so it closes the
        // build.
        updateShowPoints();
    }

private:
    void addTrees() {
        // The three tabs start without text, and updateShowPoints() writes the spent points into
        // them. The tab entries and images must keep pace with talents::treeCount, to which the
        // loops run.
        trees_ = smallTabPanel::createSmallTabGroup({.parent = this,
                                                     .tabCfg = {{}, {}, {}},
                                                     .leftPadding = firstTabX,
                                                     .topPadding = 188,
                                                     .tabPadding = tabStep,
                                                     .tabImgCfg = {{1, {"btn_stab_battle", "btn_stab_battle_over"}},
                                                                   {2, {"btn_stab_dev", "btn_stab_dev_over"}},
                                                                   {3, {"btn_stab_sup", "btn_stab_sup_over"}}},
                                                     .defaultColor = 4,
                                                     .txtSize = 21,
                                                     .txtYShift = 22,
                                                     .txtNoUp = true,
                                                     .isNotShadow = true});
        const TalentListener open = [this](const RoleSkillRow& talent, bool isLocked) { openTalent(talent, isLocked); };
        // The first argument is the tab's number; the other two are what TreeView::build takes.
        for (int tree = 1; tree <= talents::treeCount; ++tree) trees_->addTab<TreeView>(tree, tree, open);
        trees_->showTabContent(1);
    }

    void addResetButton(Point center) {
        const Group button = display::newGroup(this, center);
        imageMod::create(button, "button", 1, "btn_reset");
        roleParts::addCentered(button, {0, -2}, "重   置", 25);
        roleParts::onClick(button,
                           [this, button] { animations::imgBtnEffect(button, owned(this, [this] { offerReset(); })); });
    }

    void updateShowPoints() {
        txtSkillPoint_->setText(fmt::format("剩余天赋点数: {}", getRoleSkillPoint()));
        for (int tree = 1; tree <= talents::treeCount; ++tree)
            trees_->setTabText(tree, fmt::format("( {} )", talents::spentPoints(tree)));
    }

    void updateView(int tree, bool keepScroll) {
        // Does nothing when the tab's group does not yield a TreeView.
        if (const auto view = trees_->tabGroup(tree).as<TreeView>()) view->redraw(keepScroll);
    }

    void openTalent(const RoleSkillRow& talent, bool isLocked) {
        if (isLocked) return showLockedPopup(this, talent);
        // Learning refreshes in two steps: the counters on onLearned, the tree on onFinished. The
        // tree number is copied from the talent now, so the later redraw does not depend on the
        // reference.
        showLearnPopup({.tab = this,
                        .talent = talent,
                        .onLearned = [this] { updateShowPoints(); },
                        .onFinished = [this, tree = talent.MainType] { updateView(tree, true); }});
    }

    void offerReset() {
        // Nothing is spent when the total does not exceed what is left. With 30 in total and 30
        // left the toast appears and no gold is asked for; with 18 left, 12 points can be reset.
        if (getRoleSkillPoint(SkillPoints::total) <= getRoleSkillPoint())
            return gameUiMod::showMsgPopup("无天赋可重置");
        const auto redraw = owned(this, [this] {
            updateShowPoints();
            // A reset reaches every tree, so all are redrawn, not just the one in view, before the
            // first tab is shown again.
            for (int tree = 1; tree <= talents::treeCount; ++tree) updateView(tree, false);
            trees_->showTabContent(1);
            gameUiMod::showMsgPopup("重置成功");
        });
        gameUiMod::showCostGameGoldDialog({.costNum = getSettingMod::getEnvCfg("ResetRoleSkill", 500),
                                           .title = "重置天赋",
                                           .desc = "是否确认重置所有天赋？",
                                           .okListener = [redraw] { talents::reset(redraw); }});
    }

    SmallTabGroup trees_;
    StrokeText txtSkillPoint_;
};

}  // namespace

Group new_view(const Group& parent) {
    return display::make<TalentTab>(parent);
}

}  // namespace roleNewSkillDialog
