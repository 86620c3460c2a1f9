/*
 * Draws one technique tree, which slides up over the research hall and down again on closing.
 * TechTree lays out a TechNode for each technique and then joins the nodes with lines to their
 * predecessors. A node takes its look from techMod in refresh() and runs its own countdown while
 * its technique is studied. When a study ends, the node tells the tree, which refreshes all nodes
 * because one finished level may unlock others. close() plays the slide before it reports to the
 * hall and removes the tree.
 */
#include <ranges>

#include "game/common/roleParts.h"
#include "game/common/treeDrawing.h"
#include "game/role/model/roleSkillMod.h"
#include "game/rules/numberText.h"
#include "game/services/model/techMod.h"
#include "game/services/screens/serviceParts.h"
#include "game/services/screens/techNewResearchDialog.h"
#include "game/services/screens/techPopups.h"
#include "platform/scrollView.h"
#include "platform/shapes.h"
#include "platform/tween.h"
#include "ui/media/imageMod.h"
#include "ui/media/musicMod.h"
#include "ui/media/sceneEffects.h"
#include "ui/media/sprNewMod.h"
#include "ui/widgets/maskLayer.h"

namespace techNewResearchDialog {
namespace {

// Used for sliding in as well as out.
constexpr Millis slideTime = 300ms;
constexpr std::array titles{"text_title_tech_battle", "text_title_tech_res", "text_title_tech_dev"};

class TechNode : public display::GroupObject {
public:
    display::Callback<void()> onStudyEnded{this};

    void build(const Ref<const TechnologyRow>& technique, std::function<void()> leaveHall) {
        techId_ = technique->TechId;
        setPosition(technique->X, technique->Y);
        glow_ = imageMod::create(this, "other", 1, "tech_maxlv_effect");
        badge_ = display::make<TechBadge>(this, *technique, Point{});
        const auto open = [this, technique, leaveHall] {
            musicMod::play(sounds::click);
            // The state may have changed since the node was last drawn, so it is brought up to
            // date before the popup opens.
            refresh();
            showTechPopup(*technique, leaveHall);
        };
        // The short timer opens the popup just after the tap has been handled instead of from
        // within the tap handler.
        display::newTouchArea(this, {0, 22}, {132, 174})->onTap([this, open] { timer::after(this, 1ms, open); });
        refresh();
    }

    // A lock by a building grays the whole node, while a lock by an earlier technique only
    // recolours the badge. The glow marks a technique without a next level.
    void refresh() {
        using enum techMod::NodeState;
        const auto state = techMod::getNodeState(techId_);
        effect = state == buildingLock ? display::Effect::grayscale : display::Effect::none;
        badge_->refresh(state == preTechLock);
        glow_->isVisible = !techMod::getNextLevel(techId_);

        const bool isStudying = techMod::isStudying(techId_);
        // The countdown's existence records whether a study was running at the last refresh.
        // Comparing it with the present state shows a start or an end, and repeated calls without
        // a change add nothing.
        if (isStudying && !display::exists(countdown_)) addCountdown();
        if (!isStudying && display::exists(countdown_)) {
            // The countdown must go before onStudyEnded() is called. The tree answers by
            // refreshing all nodes, this one included, and a countdown still there would set off
            // the callback again without end.
            countdown_->removeSelf();
            onStudyEnded();
        }
    }

private:
    void addCountdown() {
        countdown_ = display::newGroup(this);
        // The halo is a child of the node, not of the countdown, so that toBack() can put it
        // behind the badge. The onRemove() listener then makes it vanish together with the
        // countdown.
        const auto halo = sprNewMod::playSprite(this, "studyingEffect");
        halo->setScale(1.35);
        halo->toBack();
        countdown_->onRemove([halo] { halo->removeSelf(); });
        display::newRect(countdown_, {}, {136, 32}, Color::black())->alpha = 0.5;
        imageMod::create(countdown_, "other", 1, "tech_icon", {-54, 0});
        const auto time = roleParts::addCentered(countdown_, {12, 0}, "", 18);
        const auto show = [time, id = techId_] {
            time->setText(logicMod::transSecond(techMod::getStudySecondsLeft(id)));
        };
        show();
        // On the first tick after the study has ended, refresh() removes the countdown and thereby
        // this timer's owner.
        timer::every(countdown_, 1s, [this, show] { techMod::isStudying(techId_) ? show() : refresh(); });
    }

    int techId_ = 0;
    Image glow_;
    Shared<TechBadge> badge_;
    Group countdown_;
};

class TechTree : public display::GroupObject {
public:
    void build(const TreeOptions& options) {
        onClosed_ = options.onClosed;
        // Stays as long as the tree does and keeps touches from the hall underneath.
        uiMod::createTouchBlocker(this);
        sheet_ = display::newGroup(this);
        serviceParts::addBoard(
            sheet_, nth(titles, options.mainType, titles.front()), [this] { close(); },
            "assets/unpack/bg/scene_bg_5.jpg");
        const auto lights = display::newGroup(sheet_);
        const auto view = widget::newScrollView({.parent = sheet_,
                                                 .left = 0,
                                                 .top = serviceParts::boardTop,
                                                 .height = SCREEN_H - serviceParts::boardTop - 10,
                                                 .bottomPadding = 40,
                                                 .horizontalScrollDisabled = true});
        addNodes(view->content(), options);
        lightTimer_ = timer::every(this, 2s, [lights] {
            for (int i = 0; i < 3; ++i) animations::createItemLight(lights);
        });

        // This second blocker lies above the sheet, so nothing can be tapped while the sheet is
        // moving in. It is removed when the slide ends.
        const auto blocker = uiMod::createTouchBlocker(this);
        tween::from(sheet_, {.time = slideTime, .y = SCREEN_H, .onComplete = [blocker] { blocker->removeSelf(); }});
    }

private:
    void addNodes(const Group& content, const TreeOptions& options) {
        // Created before the nodes, so the lines run beneath them.
        const auto connectors = display::newGroup(content);
        const auto rows = roleSkillMod::sortMainTypeSkill(roleSkillMod::getTypeTechnology(options.mainType));
        std::vector<roleSkillMod::DrawnNode> drawn;
        for (const auto& technique : rows | std::views::join) {
            const auto node = nodes_.emplace_back(display::make<TechNode>(content, technique, options.leaveHall));
            node->onStudyEnded = [this] {
                for (const auto& each : nodes_) each->refresh();
            };
            drawn.push_back({technique->TechId, node->position()});
        }
        // A second pass is needed because a line can be drawn only when the positions of both ends
        // are known, and the first pass collects them in `drawn`.
        for (const auto& technique : rows | std::views::join) {
            for (const int parentId : technique->PreTechIdList) {
                const auto father = roleSkillMod::findFatherPos(parentId, drawn);
                // A predecessor that is not drawn in this tree gets no line.
                if (!father) continue;
                roleSkillMod::createInterconnectByLinkType(connectors, father->position, {technique->X, technique->Y});
            }
        }
    }

    void close() {
        timer::cancel(lightTimer_);
        // Keeps a second tap from starting another close() during the slide.
        uiMod::createTouchBlocker(this);
        const auto finish = [this] {
            // onClosed_ belongs to the tree, so it is called before the tree removes itself.
            onClosed_();
            removeSelf();
        };
        tween::to(sheet_, {.time = slideTime, .y = SCREEN_H, .onComplete = owned(this, finish)});
    }

    display::Callback<void()> onClosed_{this};
    Group sheet_;
    std::vector<Shared<TechNode>> nodes_;
    timer::Handle lightTimer_;
};

}  // namespace

Group createTechTree(const TreeOptions& options) {
    return display::make<TechTree>(options.parent, options);
}

}  // namespace techNewResearchDialog
