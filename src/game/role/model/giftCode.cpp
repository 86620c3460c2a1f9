/*
 * Checks a typed gift code, sends it, and on success shows and books the awards.
 */
#include "game/role/model/giftCode.h"

#include "game/common/model/show.h"
#include "game/mail/model/chatText.h"
#include "game/role/model/actions.h"
#include "game/shop/model/goodsAwards.h"

namespace giftCode {
namespace {

using roleActions::GiftReply;

void receive(const GiftReply& reply) {
    show::message("兑换成功！");
    show::gains(reply.AwardList);
    goodsMod::awardAllGoods(reply.AwardList);
}

}  // namespace

void redeem(const std::string& typed) {
    if (typed.empty()) return show::message("输入内容不能为空");
    // Blank means spaces alone; a code with other characters among them goes through
    // `replaceCharFunc` and is sent.
    if (typed.find_first_not_of(' ') == std::string::npos) return show::message("输入内容不能全为空格");
    roleActions::redeemGiftCode.send({.exCode = chatMod::replaceCharFunc(typed)}, receive);
}

}  // namespace giftCode
