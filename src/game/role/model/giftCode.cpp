#include "game/role/model/giftCode.h"

#include "core/net/netProtocol.h"
#include "game/common/model/show.h"
#include "game/mail/model/chatText.h"
#include "game/shop/model/goodsAwards.h"

namespace giftCode {
namespace {

constexpr int redeemAction = 19902;

struct GiftReply : Reply {
    Awards AwardList;
};
RECORD(GiftReply, AwardList)

void receive(const GiftReply& reply) {
    show::message("兑换成功！");
    show::gains(reply.AwardList);
    goodsMod::awardAllGoods(reply.AwardList);
}

}  // namespace

void redeem(const std::string& typed) {
    if (typed.empty()) return show::message("输入内容不能为空");
    if (typed.find_first_not_of(' ') == std::string::npos) return show::message("输入内容不能全为空格");
    netProtocol::request<GiftReply>(redeemAction, {{"exCode", chatMod::replaceCharFunc(typed)}}, receive);
}

}  // namespace giftCode
