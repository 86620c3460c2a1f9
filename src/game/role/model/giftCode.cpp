#include "game/role/model/giftCode.h"

#include "core/net/netProtocol.h"
#include "game/common/awardGain.h"
#include "game/mail/model/chatText.h"
#include "game/shop/model/goodsAwards.h"
#include "ui/widgets/toast.h"

namespace giftCode {
namespace {

constexpr int redeemAction = 19902;

struct GiftReply : Reply {
    Awards AwardList;
};
RECORD(GiftReply, AwardList)

void receive(const GiftReply& reply) {
    gameUiMod::showMsgPopup("兑换成功！");
    gameUiMod::showNewGettAwardEffect({.itemList = reply.AwardList});
    goodsMod::awardAllGoods(reply.AwardList);
}

}  // namespace

void redeem(const std::string& typed) {
    if (typed.empty()) return gameUiMod::showMsgPopup("输入内容不能为空");
    if (typed.find_first_not_of(' ') == std::string::npos) return gameUiMod::showMsgPopup("输入内容不能全为空格");
    netProtocol::request<GiftReply>(redeemAction, {{"exCode", chatMod::replaceCharFunc(typed)}}, receive);
}

}  // namespace giftCode
