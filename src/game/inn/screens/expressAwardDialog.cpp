// The last stage of a run: the arrived cart's chest.
#include "game/common/awardBox.h"
#include "game/inn/model/innAction.h"
#include "game/inn/screens/expressScene.h"
#include "game/inn/screens/expressUi.h"
#include "platform/timer.h"
#include "ui/media/imageMod.h"
#include "ui/widgets/chestButton.h"

namespace expressParts {
namespace {

// Opening the chest runs `collect`; its reply shows the award box, and closing that box runs
// `changeToGetDialog`, which moves the scene to the `get` panel and resets the chest for the next
// run.
class AwardPanel : public EscortPartObject {
public:
    void build() {
        display::newImage(this, "assets/unpack/bg/express_finish_bg.jpg", SCREEN_CENTER);
        car_ = expressUi::createDartCar(this, {HALF_W, 900});
        car_->setStatus("stand");
        car_->setScale(1.2);
        chestGroup_ = display::newGroup(this, {HALF_W, 830});
        const auto light = imageMod::create(chestGroup_, "other", 1, "awardBox_light");
        light->setScale(1.1);
        // Half a unit every 10 ms, nominally 50 a second. The handle is kept so that
        // `shownChanged` can pause the timer and `clean` can cancel it.
        lightTimer_ = timer::every(this, 10ms, [light] { light->rotation += 0.5; });
        chest_ = gameUiMod2::awardBoxClick({.parent = chestGroup_, .finishListener = [this] { collect(); }});
    }

    // `build` sets no quality; the cart takes its level from the shared state here.
    void updateDartCar() override { car_->setQuality(expressMod::getDartCarLevel()); }

    /// The light turns only while the chest can be seen.
    void shownChanged(bool isShown) override { isShown ? timer::resume(lightTimer_) : timer::pause(lightTimer_); }

    void clean() override { timer::cancel(lightTimer_); }

    void changeToGetDialog() {
        chestGroup_->isVisible = false;
        expressUi::dialogChangeEffect({.tag = "getTag", .midListener = owned(this, [this] {
                                                            // The overlay may be gone by the time the effect
                                                            // reaches its middle, hence the check.
                                                            if (const auto overlay = ExpressSceneObject::current()) {
                                                                overlay->showDialog(EscortPanel::get);
                                                            }
                                                            reset();
                                                        })});
    }

    // Serves both ends of a claim: after a failure it makes the chest tappable again, and after a
    // success it restores the chest that `changeToGetDialog` hid.
    void reset() {
        chest_->close();
        chest_->notTap = false;
        chestGroup_->isVisible = true;
    }

private:
    void collect() {
        // Blocks further taps while the claim is under way; `reset` lifts the block.
        chest_->notTap = true;
        // A refused claim shuts the chest again, so that it can be tapped once more.
        innAction::collectAward(
            owned(this,
                  [this](const escortActions::CollectReply& reply) {
                      // `collectAward` has already put the goods in the bag and reset the run, so
                      // this box only displays them.
                      gameUiMod::show_awardBox({.itemList = reply.AwardList,
                                                .closeListener = owned(this, [this] { changeToGetDialog(); }),
                                                .notInBag = true,
                                                .btnVisible = false});
                  }),
            owned(this, [this] { reset(); }));
    }

    expressUi::DartCar car_;
    Group chestGroup_;
    ChestButton chest_;
    timer::Handle lightTimer_;
};

}  // namespace

EscortPart createAwardPanel(const Group& parent) {
    return display::make<AwardPanel>(parent);
}

}  // namespace expressParts
