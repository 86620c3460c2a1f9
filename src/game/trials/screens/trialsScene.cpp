// The trials overlay: a chapter's map at a time under the head-up bar, and what a settled fight changes on them.
#include "game/trials/screens/trialsScene.h"

#include "core/event/eventManager.h"
#include "core/event/listening.h"
#include "game/common/mapScenes.h"
#include "game/common/model/show.h"
#include "game/common/smallWidgets.h"
#include "game/trials/model/events.h"
#include "game/trials/screens/trialsMainUi.h"
#include "game/trials/screens/trialsMap.h"
#include "game/trials/screens/trialsUi.h"
#include "platform/scene.h"
#include "platform/timer.h"
#include "ui/media/musicMod.h"

namespace {

using trialsMod::Place;

constexpr int trialsMusic = 3;
constexpr int cityMusic = 1;

// Builds a chapter's map when it is first shown and keeps it until the overlay closes. Other
// pieces reach the scene through trialsView() and see just the TrialsView side of it.
class TrialsScene : public scenes::SceneWith<trialsMod::SceneParams>, public TrialsView {
public:
    // Does nothing without a chapter or before create() has made the bar. The map isn't switched
    // here: showChapter() runs from the bar's onChapter.
    void gotoChapter(std::optional<int> chapter) override {
        if (chapter && mainUi_) mainUi_->gotoChapter(*chapter);
    }

    void scrollChapter(int chapter, std::optional<Millis> time, std::function<void(Point)> onDone) override {
        mainUi_->btnScrollChapter(chapter, time, std::move(onDone));
    }

    void selectChapterBtn(int chapter) override { mainUi_->setSelectChapterBtn(chapter); }

    // Null for a chapter that hasn't been shown since the overlay opened, so callers must check.
    Shared<ChapterMapObject> getMapGroup(int chapter) override {
        const auto found = maps_.find(chapter);
        return found == maps_.end() ? nullptr : found->second;
    }

    std::vector<Shared<ChapterMapObject>> getMapGroups() override {
        std::vector<Shared<ChapterMapObject>> all;
        for (const auto& [chapter, map] : maps_) all.push_back(map);
        return all;
    }

    // The target is stored before the maps are told to check the arrow, so they find the new place
    // and not the old one.
    void setArrowInSection(int chapter, int section) override {
        trialsUi::setDownArrow(chapter, section);
        for (const auto& [number, map] : maps_) {
            map->checkArrow();
            map->slideToArrow(500ms);
        }
        // With no map built for the chapter, nothing here can carry the arrow, so its picture
        // goes. The target stays, and getDownArrow() makes a new picture when one is next asked
        // for.
        if (!maps_.contains(chapter)) trialsUi::cleanDownArrowGroup();
    }

    Group viewGroup() override { return view_; }

private:
    // Builds everything hidden behind the closing clouds. They need 200ms to close, and didShow()
    // waits 300ms before it reveals the view.
    void create() override {
        trialsMod::cleanTrials();
        trialsUi::cleanDownArrow();
        view_ = display::newGroup(this);
        view_->isVisible = false;
        trialsUi::trialsChangeEffectShow();
        // Both ids are needed: a chapter without a section falls back to getLastTrials(), just as
        // no parameters do.
        const Place start = params.chapterId && params.sectionId ? Place{*params.chapterId, *params.sectionId}
                                                                 : trialsMod::getLastTrials();
        trialsUi::setDownArrow(start.chapter, start.section);
        // The maps may stand a little below the top; the board fills that strip, and spares drawing the city beneath.
        display::newImageRect(view_, "assets/unpack/bg/trials_board.jpg", {SCREEN_W, SCREEN_H}, SCREEN_CENTER);
        mapLayer_ = display::newGroup(view_);
        mainUi_ = display::make<TrialsMainUiObject>(view_, start.chapter);
        // Set after the bar has been built, so its callback can't bring up the first map; the next
        // line does that directly.
        mainUi_->onChapter = [this](int chapter) { showChapter(chapter); };
        showChapter(start.chapter);
        addSceneEvent();
    }

    void didShow() override {
        timer::after(this, 300ms, [this] {
            view_->isVisible = true;
            // The result waits for the clouds to go, since their mask blocks touches until then.
            trialsUi::trialsChangeEffectHide([] {
                if (trialsMod::getShowLostFlag()) trialsUi::showTrialsFightResult(false);
            });
        });
        // Opened over the world map, the overlay leaves the music alone; willHide() makes the same
        // test before it restores the other track.
        if (scenes::currentName() != mapScenes::world) musicMod::play("scene", trialsMusic);
    }

    void willHide() override {
        // Listening stops first, so that no fight event reaches the bar or the maps once they are
        // cleaned.
        removeSceneEvent();
        mainUi_->clean();
        gameUiMod::mainUiGroupEffect(false);
        for (const auto& [chapter, map] : maps_) map->clean();
        trialsMod::cleanTrials();
        if (scenes::currentName() != mapScenes::world) musicMod::play("scene", cityMusic);
        show::badges();
        trialsUi::cleanDownArrow();
    }

    void didHide() override {
        // The timer has no owner and its callbacks capture nothing, so they still run after the
        // scene is gone.
        timer::after(noOwner, 200ms,
                     [] { trialsUi::trialsChangeEffectHide([] { trialsUi::trialsChangeEffectClean(); }); });
    }

    void showChapter(int chapter) {
        if (!maps_.contains(chapter)) {
            auto map = display::make<ChapterMapObject>(mapLayer_, chapter);
            maps_[chapter] = map;
        }
        // Maps visited before stay built and are just hidden, so going back to a chapter keeps its
        // map as it was.
        for (const auto& [number, map] : maps_) map->setShown(number == chapter);
    }

    void addSceneEvent() {
        // One owner serves all three listeners, so a single stop() ends them together.
        const Owner owner = listening_.start(this);
        eventManager::addEventListener(events::trialsCityBattle, owner, [this](const events::TrialsBattle& battle) {
            if (auto map = getMapGroup(battle.chapterId)) {
                map->setCityBattle(battle.sectionId, battle.setType);
            }
        });
        eventManager::addEventListener(
            events::trialsUpdateChapterAward, owner,
            [this](const events::TrialsChapterAward& award) { mainUi_->checkChapterAward(award.chapterId); });
        eventManager::addEventListener(events::trialsFightFinish, owner,
                                       [this](const events::TrialsFightResult& result) { finishFight(result); });
    }

    void removeSceneEvent() { listening_.stop(); }

    // The map is updated before the result covers it. A fight in a chapter whose map isn't built
    // skips the map's changes but still shows its result.
    void finishFight(const events::TrialsFightResult& result) {
        const auto map = getMapGroup(result.chapterId);
        if (map) map->setCityBattle(result.sectionId, "cancel");
        if (result.starNum && map) {
            map->setCityStar(result.sectionId, *result.starNum);
            if (*result.starNum == 0) map->playWinEffect(result.sectionId);
            // Missing values mean the same chapter and section 1. In chapter 3, a next section of
            // 5 leads to 3-5 and unlocks nothing; a next chapter of 4 without a section leads to
            // 4-1 and unlocks chapter 4.
            const int nextChapter = result.nextChapter.value_or(result.chapterId);
            const int nextSection = result.nextSection.value_or(1);
            if (nextSection == 1) mainUi_->setChapterUnlock(nextChapter);
            // The arrow moves on just when the next place has no star yet, so replaying an old
            // section leaves it where it was.
            if (!trialsMod::getTrialsStar(nextChapter, nextSection)) {
                if (auto next = getMapGroup(nextChapter)) next->setCityPhase(nextSection, "normal");
                setArrowInSection(nextChapter, nextSection);
            }
        }
        const bool won = result.winner == "B";
        // After a defeat, awards and an opened chapter are left out even if the server's result
        // carries them.
        trialsUi::showTrialsFightResult(won, won ? result.awardList.value_or(Awards{}) : Awards{},
                                        won ? result.lockNext : std::nullopt);
        if (map) {
            map->updateTotalStar();
            map->checkLine();
        }
    }

    Group view_;
    Group mapLayer_;
    TrialsMainUi mainUi_;
    // Keyed by chapter number; showChapter() is the one place that adds to it.
    std::map<int, ChapterMap> maps_;
    eventManager::Listening listening_;
};

const scenes::Entry<TrialsScene> entry{trialsMod::scene};

}  // namespace

// Null when there is no trials scene or it isn't a TrialsView. The pointer owns nothing, so ask
// again after any delay instead of keeping it.
TrialsView* trialsView() {
    return dynamic_cast<TrialsView*>(trialsMod::getTrialsScene().get());
}
