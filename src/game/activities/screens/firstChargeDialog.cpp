// The gift of the first recharge: an invitation to recharge until it is earned, then its claim.
#include "game/activities/model/activityMod.h"
#include "game/activities/model/welfareRules.h"
#include "game/activities/screens/welfareDialogs.h"
#include "game/common/goodsIcon.h"
#include "game/common/petUi.h"
#include "game/pets/model/petMod.h"
#include "game/shop/model/goodsMod.h"
#include "ui/media/imageMod.h"
#include "ui/media/sounds.h"
#include "ui/widgets/grid.h"

namespace firstChargeDialog {
namespace {

namespace palette = uiMod::palette;

using enum enums::goodsType;
using namespace welfareParts;

constexpr double chestY = 640;
constexpr uiMod::Grid awardGrid{{170, 530}, {150, 170}, 3};
constexpr Point claimPlace{470, 1010};
constexpr Point alonePlace{HALF_W, 1010};
constexpr Point rechargePlace{190, 1010};

class FirstChargeObject : public display::GroupObject {
public:
    void build(const Row<WelfareRow>& row, const Business& business) {
        row_ = row;
        addFrame(this, {.title = row->Name, .headerPath = "assets/unpack/other/activity_bg_1.jpg", .onClose = [this] {
                            close();
                        }});
        display::newImage(this, "assets/unpack/box/activity_fc_box.png", {HALF_W, chestY});
        const auto& tier = row->tiers.front();
        for (std::size_t i = 0; i < tier.awards.size(); ++i) {
            addAward(welfareRules::toAward(tier.awards[i], business), awardGrid.at(static_cast<int>(i)));
        }
        stamp_ = imageMod::create(this, "other", 1, "award_got", alonePlace);
        stamp_->isVisible = false;
        showState(tier.state, static_cast<int>(tier.state));
        if (row->Attention == WelfareRow::unopened) activityMod::unReadToRead(row->Type);
    }

private:
    /// `record` is the row's number as the server sent it; one outside 0-2 shows nothing.
    void showState(ClaimState state, int record) {
        if (record == 2) {
            stamp_->isVisible = true;
            return;
        }
        if (record == 0) {
            recharge_ = display::make<RechargeButtonObject>(this, "text_chongzhi", 1.0, [this] {
                stopEffects();
                rechargeRoad(this);
            });
            recharge_->x = rechargePlace.x;
            recharge_->y = rechargePlace.y;
            claim_ = addClaimButton(this, claimPlace, ClaimLook::inert, sounds::click.index);
        } else if (state == ClaimState::claimable) {
            claim_ = addClaimButton(this, alonePlace, ClaimLook::red, sounds::buy.index, [this] { claim(); });
        }
    }

    void addAward(const Award& award, Point place) {
        const bool isSkill = award.Type == PERSONALSKILL;
        const bool isFigure = award.Type == DISCIPLE || award.Type == PET;
        const auto addGlows = [this, place, isSkill, isFigure](const FramedIcon& icon) {
            if (isSkill) {
                icon->setScale(0.9);
                addGlow(this, place, "activity_award_circle_effect");
            } else if (isFigure) {
                addGlow(this, place, "activity_award_effect", 1.3);
            }
        };
        const auto icon = goodsMod::addAwardCell({.parent = this,
                                                  .x = place.x,
                                                  .y = place.y,
                                                  .goods = award,
                                                  .between = addGlows,
                                                  .nameAt = {0, 72},
                                                  .nameSize = 20,
                                                  .nameColor = isSkill || isFigure ? palette::amber : palette::title})
                              .icon;
        icon->onTap([award] {
            if (award.Type == PET) {
                if (const auto pet = petMod::getPetCfgWithId(award.Id)) {
                    petUi::showOtherPetInfo(pet->BeastType, pet->QualityLevel);
                    return true;
                }
            }
            showGoodsDetail(award, award.Type != PET);
            return true;
        });
    }

    void claim() {
        activityMod::getAward(row_->Type, 0, owned(this, [this](const activityMod::AwardReply& reply) {
                                  showClaimed(reply.Awards, {});
                                  row_->tiers.front().state = ClaimState::claimed;
                                  display::remove(claim_);
                                  stamp_->isVisible = true;
                              }));
    }

    void stopEffects() {
        if (recharge_) recharge_->stop();
    }

    void close() {
        stopEffects();
        closeDialog(this);
    }

    Row<WelfareRow> row_;
    Image stamp_;
    ImageButton claim_;
    RechargeButton recharge_;
};

}  // namespace

Group create(const Group& parent, const Row<WelfareRow>& welfareData, const Business& business) {
    return display::make<FirstChargeObject>(parent, welfareData, business);
}

}  // namespace firstChargeDialog
