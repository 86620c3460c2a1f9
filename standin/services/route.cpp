/*
 * Builds the route data that tells the client where its servers and services are, and serves the
 * plain pages. All addresses lead back to this program, so `game.address` and `game.pushPort` must
 * be set before `routeRoot` is called.
 */
#include "standin/accounts.h"
#include "standin/actions.h"

using namespace standin;

namespace {

enum ServerState { good = 1, full = 2, maintenance = 3 };

// The id goes out twice, as text in "id" and as a number in "ZoneId".
Value serverRecord(int id, const char* name, ServerState state, int priority) {
    return {{"id", std::to_string(id)}, {"ZoneId", id}, {"name", name}, {"state", state}, {"priority", priority}};
}

}  // namespace

Value standin::routeRoot(Game& game) {
    Value root{
        {"servers", Value::list({serverRecord(1, "一区 华山论剑", good, 30), serverRecord(2, "二区 笑傲风云", full, 20),
                                 serverRecord(3, "三区 大漠孤烟", maintenance, 10)})},
        {"version", "[1]"},
        {"qq", R"(["100200300","400500600"])"},
        {"noticestate", 0},
        {"noticeurl", game.address + "/notice"},
        {"updateurl", game.address + "/notice"},
        {"syncurl", game.address + "/sync"},
        {"tokenurl", game.address + "/token"}};
    // The save's own route replaces whole fields, even the server list. It has to come before the
    // loop, so that servers from the save also get the defaults.
    merge(root, game.services["Route"]);
    for (Value& server : root["servers"].editItems()) {
        setDefault(server["http"], game.address + "/game");
        setDefault(server["socket"], {{"server", "127.0.0.1"}, {"port", game.pushPort}});
        setDefault(server["noticestate"], 0);
        // Read from the merged root, so a notice address given by the save reaches its servers
        // too.
        setDefault(server["noticeurl"], root.get("noticeurl"));
    }
    return root;
}

// The reply becomes a text, which `answerService` sends as it is instead of as JSON.
ENDPOINT("notice") {
    reply =
        "<html><body><h1>群雄并起</h1><p>各位城主，江湖风云再起。</p>"
        "<p>修建正殿，招募侍卫，结交盟友，愿诸位早日名动天下！</p></body></html>";
}

// Leaves the reply as `transact` prepared it, with a `Stat` of 0; nothing is stored.
ENDPOINT("track") {}

ENDPOINT("appad") {}

ENDPOINT("agreement") {
    reply =
        "<html><body><h1>一、服务</h1><p>本服务仅在本机运行，不会收集或上传任何资料。</p>"
        "<h1>二、账号</h1><p>快速开始会为你建立游客账号。绑定之后，可凭账号和密码登录，请妥善保管。</p>"
        "<h1>三、充值</h1><p>游戏内的支付均为模拟，不涉及真实货币，所得元宝与道具只保存在本机。</p>"
        "<h1>四、江湖规矩</h1><p>以武会友，以礼待人。适度游戏，合理安排时间。</p></body></html>";
}
