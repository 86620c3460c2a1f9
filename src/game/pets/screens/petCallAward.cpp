// The result of a summon: a chest opens, and the awards are revealed one by one.
#include <fmt/format.h>

#include <algorithm>

#include "core/globals.h"
#include "game/common/celebrationParts.h"
#include "game/common/goodsIcon.h"
#include "game/common/petUi.h"
#include "game/common/shineEffects.h"
#include "game/pets/model/petMod.h"
#include "game/pets/screens/petSummonDialog.h"
#include "game/shop/model/goodsMod.h"
#include "platform/timer.h"
#include "platform/tween.h"
#include "ui/media/effectChains.h"
#include "ui/media/imageMod.h"
#include "ui/media/musicMod.h"
#include "ui/media/sprNewMod.h"
#include "ui/widgets/buttons.h"
#include "ui/widgets/digits.h"
#include "ui/widgets/labels.h"
#include "ui/widgets/maskLayer.h"
#include "ui/widgets/popups.h"
#include "ui/widgets/toast.h"

namespace petSummonDialog {
namespace {

// Shared by the tweens of the chest and of the covers, so that close can cancel them with one
// call.
constexpr auto tag = "petCallAward";
// The time given to one award; a tap while the awards are being revealed switches to the quick
// one.
constexpr Millis slowReveal = 400ms;
constexpr Millis quickReveal = 100ms;
// Compared with levelOf for the lasting glow behind an award, and with a pet's own BeastQuality
// for the celebration.
constexpr int brightLevel = 4;
constexpr double chestRise = 250;
constexpr double chestBounce = 1.1;
constexpr double unseen = 0.0001;
constexpr double captionY = HALF_H - 100;

// The item's own level wins. A pet without one falls back to the QualityLevel of its kind, and
// anything else counts as 0, which is below brightLevel and so gets no glow.
int levelOf(const Award& award) {
    const auto row = goodsMod::getItemCfg(award.Type, award.Id);
    if (row.ItemLv) return *row.ItemLv;
    if (award.Type == enums::goodsType::PET) {
        const auto kind = petMod::getPetCfgWithId(award.Id);
        return kind ? kind->QualityLevel : 0;
    }
    return 0;
}

void showItemDetails(const Award& award) {
    goodsMod::showItemDetail({.goods = award,
                              .height = 380,
                              .iconAt = {160, HALF_H - 40},
                              .nameColor = 2,
                              .textColor = 2,
                              .descAt = {-60, 80}});
}

// Runs as a chain: build starts the chest and lays out the hidden decorations, the end of the
// chest's rise calls decorate, and reveal then calls itself for the next award until finish adds
// the buttons. The next link starts from a timer, a tween's end or the closing of a celebration,
// so a path that starts none of them would leave the screen without its buttons.
class CallAwardObject : public display::GroupObject {
public:
    void build(Kind kind, const Awards& awards, int times, std::vector<int> newKinds, std::function<void()> repeat) {
        kind_ = kind;
        times_ = times;
        newKinds_ = std::move(newKinds);
        repeat_ = std::move(repeat);
        awards_ = awards;
        // Ten summons show every award but the last, which is applied all the same; one shows only the first.
        if (times == 10 && !awards_.empty()) awards_.pop_back();
        if (times == 1 && awards_.size() > 1) awards_.resize(1);
        // The awards are trimmed by now, as prepare makes one cell for each that is left.
        swallowInput();
        auto mask = uiMod::createMaskLayer({.parent = this, .alpha = 0.9});
        // The same tap hurries the reveal while it runs and closes the screen once finish has set
        // isFinished_.
        mask->onTap([this] {
            speed_ = quickReveal;
            if (isFinished_) close();
        });
        openChest();
        // decorate uses decor_ and title_, so both must exist before the chest's chain of
        // animations ends.
        prepare();
    }

private:
    struct Cell {
        Award award;
        Object icon;
        Image cover;
        Text name;
    };

    /// The closed chest wiggles twice, then springs open.
    void openChest() {
        auto chest = imageMod::create(this, "button", 1, "btn_box", SCREEN_CENTER);
        chest->setScale(1.5);
        // The second wiggle starts from the listener of the first. The lambda is captured by copy
        // there, because this local one is gone by the time the listener runs.
        const auto wiggle = [chest](animations::Listener next) {
            animations::apply1(chest, {.tag = tag, .addTime = -8ms, .listener = std::move(next)});
        };
        wiggle([this, chest, wiggle] {
            wiggle([this, chest] {
                timer::after(this, 80ms, [this, chest] {
                    chest->setFrame(imageMod::frame({"button", 1, "btn_box_open"}));
                    musicMod::play(sounds::reward);
                    bounceThenRise(chest);
                });
            });
        });
    }

    /// The open chest springs up a little and settles, then rises to where the awards' light will be.
    void bounceThenRise(const Image& chest) {
        // The bounce is relative to the present scale: from 1.5 up to 1.65 and back to 1.5 in 60
        // ms each. After a pause of 50 ms the chest rises for 200 ms, and its last tween hands
        // over to decorate.
        const double scale = chest->xScale;
        tween::to(chest, {.time = 60ms, .scale = scale * chestBounce, .tag = tag, .onComplete = [this, chest, scale] {
                              tween::to(chest, {.time = 60ms, .scale = scale, .tag = tag, .onComplete = [this, chest] {
                                                    tween::to(chest, {.time = 200ms,
                                                                      .delay = 50ms,
                                                                      .y = HALF_H - chestRise,
                                                                      .tag = tag,
                                                                      .onComplete = [this] { decorate(); }});
                                                }});
                          }});
    }

    /// Everything that the reveal shows, built unseen as the chest opens: drawn faint enough to be invisible, so that
    /// its pictures and lettering are ready before the reveal rather than in the middle of it.
    void prepare() {
        decor_ = display::newGroup(this);
        decor_->alpha = unseen;
        // The height at which the chest ends its rise, so that the rays and lights come out behind
        // or around it without being moved.
        const Point glow{HALF_W, HALF_H - chestRise};
        title_ = celebration::addShineTitle(decor_, {HALF_W, 120}, {"text", 1, "gain_text"});
        gameUiMod::createRayLine(decor_, glow);
        celebration::addAwardLight(decor_, glow, 1);
        celebration::addTurningLight(decor_, glow);
        celebration::addStarField(decor_, SCREEN_CENTER);
        // The caption's pale letters stand among the rays; a dark band behind them keeps them readable.
        imageMod::create(decor_, "box", 1, "box_award_effect_bg", {HALF_W, captionY});
        uiMod::plainText({.parent = decor_,
                          .x = HALF_W,
                          .y = captionY,
                          .str = fmt::format("获得{}个小经验果，同时获赠以下物品", times_),
                          .size = 24,
                          .color = 2});
        addHurryArea();
        layOutIcons();
        // These sprites are played only later, during the reveal. Samples of them stand in decor_
        // for a moment so that preload, which walks the children of decor_, also reaches their
        // pictures; they are removed after that walk, not before.
        const auto samples = display::newGroup(decor_);
        for (const char* sprite : {"pet_call_icon_effect", "activity_award_effect"}) {
            sprNewMod::createSprite(samples, sprite);
        }
        preload(decor_);
        samples->removeSelf();
        // The chest is no child of decor_ and still shows its closed frame, so the picture of the
        // open one is loaded separately.
        if (const auto& open = imageMod::frame({"button", 1, "btn_box_open"}).texture) open->preload();
    }

    // Walks the tree downward and loads the texture of each image that has one. Objects that are
    // neither images nor groups are passed over.
    static void preload(const Object& object) {
        if (const auto image = object.as<display::ImageObject>(); image && image->frame().texture) {
            image->frame().texture->preload();
        }
        if (const auto* group = object->asGroup()) {
            for (const auto& child : group->children()) preload(child);
        }
    }

    void decorate() {
        decor_->alpha = 1;
        // The sweep over the title and its growth start together with the first award; the reveal
        // does not wait for them.
        title_->stepSweep();
        celebration::growIn(title_, 300ms);
        reveal(0);
    }

    /// Over the mask and under the icons, so that a tap between the icons hurries the reveal and never closes the
    /// screen, while a tap on an icon still shows its details. It hears taps once the decorations show.
    void addHurryArea() {
        auto hurry = display::newRect(decor_, {HALF_W, HALF_H + 110}, {600, 250}, Color::black());
        hurry->alpha = 0.01;
        hurry->onTap([this] {
            // The new speed counts from the next award on, since effects and timers already
            // started keep the time they were given.
            if (!isFinished_) speed_ = quickReveal;
        });
    }

    void layOutIcons() {
        const bool isOne = times_ == 1;
        const double size = isOne ? 130 : 100;
        for (std::size_t index = 0; index < awards_.size(); ++index) {
            const auto& award = awards_[index];
            // Ten summons fill rows of five, centred on the screen. Index 8 is column 3 of row 1:
            // 120 * (3 - 2) = 120 to the right of the middle, and 20 + 140 * 1 = 160 below it.
            const Point at = isOne ? Point{HALF_W, HALF_H + 60}
                                   : Point{HALF_W + 120.0 * (static_cast<double>(index % 5) - 2),
                                           HALF_H + 20 + 140.0 * static_cast<double>(index / 5)};
            Cell cell{.award = award};
            const auto shown =
                goodsMod::addAwardCell({.parent = decor_,
                                        .x = at.x,
                                        .y = at.y,
                                        .goods = {.Type = award.Type, .Id = award.Id, .Count = award.Count},
                                        .size = size,
                                        .between =
                                            [&](const FramedIcon&) {
                                                // The cover is as large as the icon and hides it
                                                // until reveal slides it away. It is stored through
                                                // a reference to cell, which lasts only for this
                                                // pass of the loop.
                                                cell.cover = display::newImageRect(
                                                    decor_, "assets/unpack/other/pet_call_mask.png", {size, size}, at);
                                            },
                                        .name = goodsMod::getNewGoodsName(award),
                                        .nameAt = {0, size / 2 + 14},
                                        .nameSize = isOne ? 18.0 : 16.0,
                                        .nameColor = 2});
            cell.icon = shown.icon;
            cell.name = shown.name;
            // The cover does not reach the name: at size 100 it ends 50 below the centre, while
            // the name stands 64 below. The name is therefore hidden on its own until its award is
            // revealed.
            cell.name->isVisible = false;
            // The award is captured by copy, so the tap does not depend on the loop's reference. A
            // pet opens the card of its kind, or nothing when the kind is unknown; other goods
            // open their details.
            cell.icon->onTap([award] {
                if (award.Type == enums::goodsType::PET) {
                    const auto kind = petMod::getPetCfgWithId(award.Id);
                    if (kind) petUi::showOtherPetInfo(kind->BeastType, kind->QualityLevel);
                    return;
                }
                showItemDetails(award);
            });
            cells_.push_back(cell);
        }
    }

    // Uncovers one award and arranges for the next. Past the last cell it goes to finish, so an
    // empty list of awards ends at once with the buttons.
    void reveal(std::size_t index) {
        if (index >= cells_.size()) return finish();
        const auto& cell = cells_[index];
        const bool isOne = times_ == 1;
        cell.name->isVisible = true;
        auto effect = sprNewMod::playSprite(this, "pet_call_icon_effect", cell.icon->position(), {.time = speed_});
        effect->setScale(isOne ? 1.3 : 1);
        // The cover slides right by its own width while it fades, in a quarter of the award's
        // time: 100 ms at the slow speed, 25 ms at the quick one.
        tween::to(cell.cover, {.time = speed_ / 4, .x = cell.cover->x + cell.cover->width(), .alpha = 0, .tag = tag});
        if (levelOf(cell.award) >= brightLevel) {
            const Point at = cell.icon->position();
            // The glow waits until the opening effect has had its time. The position is copied for
            // the timer.
            timer::after(this, speed_, [this, at, isOne] {
                sprNewMod::playSprite(this, "activity_award_effect", at, {.time = 1000ms, .loopCount = 0})
                    ->setScale(isOne ? 1.5 : 1.2);
            });
        }
        // Exactly one of the two paths may go on to the next award. Starting the timer as well
        // while a celebration is open would reveal the following awards twice.
        if (celebrate(cell.award, [this, index] { reveal(index + 1); })) return;
        timer::after(this, speed_, [this, index] { reveal(index + 1); });
    }

    /// Whether a celebration opens; the reveal goes on once it closes.
    bool celebrate(const Award& award, std::function<void()> onClosed) {
        if (award.Type != enums::goodsType::PET) return false;
        // A pet is celebrated as new while newKinds_ still holds its Id. Each hit uses up one
        // entry, so when the kind is listed once, a second pet of it in the same ten is no longer
        // new and is judged by its quality alone.
        const auto found = std::find(newKinds_.rbegin(), newKinds_.rend(), award.Id);
        if (found != newKinds_.rend()) {
            // base() of a reverse iterator points one place behind its element, so one step on
            // gives the element itself. In {5, 7} with 7 found, base() is the end, and after the
            // step it is the place of 7.
            newKinds_.erase(std::next(found).base());
            petUi::getNewPetEffect(award.Id, {}, false, owned(this, std::move(onClosed)));
            return true;
        }
        if (award.BeastAttribute["BeastQuality"].asInt() < brightLevel) return false;
        petUi::getNewPetEffect(award.Id, {}, true, owned(this, std::move(onClosed)));
        return true;
    }

    void finish() {
        isFinished_ = true;
        const bool isOne = times_ == 1;
        auto again = myWidget::textButton({.parent = this,
                                           .x = HALF_W - 140,
                                           .y = SCREEN_H - 140,
                                           .text = isOne ? "再来一次" : "再来十次",
                                           .isRed = true,
                                           .onRelease = [this] {
                                               timer::after(this, 10ms, [this] {
                                                   // The callback is copied out before the screen
                                                   // closes, so that the call does not rest on a member
                                                   // of a screen that is going away.
                                                   const auto repeat = repeat_;
                                                   close();
                                                   if (repeat) repeat();
                                               });
                                           }});
        // The price is only drawn here; this class charges nothing. Ten summons without tokens
        // show 2880, which is 120 less than ten single ones at 300.
        const int price = kind_ == Kind::tokens ? (isOne ? 1 : 10) : (isOne ? 300 : 2880);
        imageMod::create(this, "other", 1, kind_ == Kind::tokens ? "pet_call_token" : "small_res_6",
                         {HALF_W - 170, SCREEN_H - 84});
        uiMod::numberUsingPackImage(
            {.parent = this, .x = HALF_W - 146, .y = SCREEN_H - 84, .value = price, .set = "num_vip", .step = 18});
        (void)again;
        myWidget::textButton(
            {.parent = this, .x = HALF_W + 140, .y = SCREEN_H - 140, .text = "确认", .onRelease = [this] { close(); }});
    }

    // Can be reached from the mask, from either button, and more than once before the screen is
    // gone, so later calls return at once. The removal waits 10 ms, which lets the tap handler
    // that called it end while the object still exists.
    void close() {
        if (isClosing_) return;
        isClosing_ = true;
        tween::cancelTag(tag);
        timer::after(this, 10ms, [this] { removeSelf(); });
    }

    Kind kind_{};
    int times_ = 1;
    Group decor_;
    celebration::GleamingTitle title_;
    Awards awards_;
    // The kinds that are still to be celebrated as new; celebrate takes them out one at a time.
    std::vector<int> newKinds_;
    std::vector<Cell> cells_;
    std::function<void()> repeat_;
    // Read afresh as each award is revealed, which is how a tap takes effect in the middle of the
    // chain.
    Millis speed_ = slowReveal;
    bool isFinished_ = false;
    bool isClosing_ = false;
};

}  // namespace

void createCallAward(Kind kind, const Awards& awards, int times, std::vector<int> newKinds,
                     std::function<void()> onRepeated) {
    // The result of make is not kept: the screen lives in the global group until close removes it.
    display::make<CallAwardObject>(globalGroup(), kind, awards, times, std::move(newKinds), std::move(onRepeated));
}

}  // namespace petSummonDialog
