// The bounds that a reply is decoded under leave every ordinary answer as it is, to the byte.
#include <gtest/gtest.h>

#include "app/dev/downConfigUtils.h"
#include "base/base64.h"
#include "base/gzip.h"
#include "base/json.h"
#include "base/percent.h"
#include "base/rc4.h"
#include "core/net/wire.h"
#include "platform/http.h"
#include "standin/save.h"
#include "standin/server.h"

namespace {

using namespace std::chrono_literals;

// On this form decodeReply takes the JSON text as it stands, so it gives the reference; the
// release form takes the same text gzipped, then RC4-encrypted with the session key, then in
// base64.
const wire::Form development{.release = false};

class OrdinaryAnswers : public testing::TestWithParam<const char*> {
protected:
    /// The reply's body as it came, on the development wire.
    std::string post(const std::string& fields) {
        std::string body;
        http::send({.method = http::Method::post,
                    .url = server.game().address + "/game",
                    .body = "d=" + percent::encode("Sid=" + session + "&actionId=" + fields)},
                   [&](const http::Response& response) { body = response.body; });
        // Client and server take turns on this one thread, so both must be polled until nothing is
        // pending. Leaving earlier would return an empty body, and the callback would later write
        // to a local that is gone.
        while (http::pending() > 0) {
            http::poll();
            server.poll(200us);
        }
        return body;
    }

    // The reference is a plain decode of the same text. Values are compared first and then their
    // encodings, so a difference that shows only in the written form fails too.
    void expectUnbounded(int actionId, const std::string& body) {
        const auto whole = json::decode(body);
        ASSERT_TRUE(whole && whole->isMap()) << body.substr(0, 200);
        EXPECT_EQ(wire::decodeReply(development, actionId, body), whole) << actionId;
        EXPECT_EQ(json::encode(*wire::decodeReply(development, actionId, body)), json::encode(*whole)) << actionId;
    }

    // Must stay declared before the server: members are initialised in this order, and the save is
    // built from this time, which the server's clock then goes on reading.
    standin::Seconds now = standin::dateSeconds("2024-05-15 10:00:00");
    standin::Server server{standin::namedSave(GetParam(), now), [this] { return now; }};
    std::string session;
};

TEST_P(OrdinaryAnswers, DecodeAsTheyWouldUnbounded) {
    // The first request goes out with an empty Sid; the one it returns is stored in the member
    // that post puts into each later request, so this step has to come first.
    session = json::decode(post("9999&CPub="))->get("Sid").asText();
    const auto login = post("10001&Uid=100001");
    const auto role = json::decode(login)->get("RoleData");
    ASSERT_TRUE(role.has("TbRole")) << login.substr(0, 200);
    expectUnbounded(10001, login);
    const auto& lord = role["TbRole"];
    expectUnbounded(10701, post("10701&GetVisibleData=1&X=" + lord["X"].asText() + "&Y=" + lord["Y"].asText()));
}

INSTANTIATE_TEST_SUITE_P(Saves, OrdinaryAnswers, testing::Values("fresh", "midgame", "late"));

// A release reply is decoded as it inflates, and comes to what its whole text decodes to under the same bounds; a
// damaged one is refused.
TEST(HugeAnswers, DecodeAsTheirWholeTextDoes) {
    // Both lists have 20,000 rows. The names in the first contain a bracket and a quote, which a
    // scan for the list's end must not take for structure; in the second, every 4000th name is
    // 70,000 bytes long, which makes five.
    Value rows = Value::list();
    Value items = Value::list();
    for (int row = 0; row < 20'000; ++row) {
        rows.push({{"Type", 9},
                   {"Name", "r]\"" + std::to_string(row)},
                   {"AwardList", Value::list({Value::list({12, row, 1})})}});
        items.push({{"ItemId", row}, {"ItemName", std::string(row % 4000 == 0 ? 70'000 : 3, 'b')}});
    }
    const std::string text = json::encode({{"Stat", 0}, {"WelfareData", rows}, {"Business", items}});
    const wire::Form release{.release = true, .sessionKey = "k"};
    const auto packed = gzip::compress(text);
    const auto body = [&](const std::string& compressed) {
        return base64::encode(rc4::crypt(release.sessionKey, compressed));
    };
    // Each policy is compared with a development decode under that same policy, since the bounds
    // it sets decide how much of the text is kept.
    for (const auto& policy : {net::Policy{}, downConfigUtils::tableDownload}) {
        const auto whole = wire::decodeReply(development, 11251, text, policy);
        ASSERT_TRUE(whole);
        EXPECT_EQ(wire::decodeReply(release, 11251, body(packed), policy), whole);
    }
    // Shows that the default policy really cuts here: without this, the equalities above could
    // hold with no bound reached.
    EXPECT_LT(wire::decodeReply(release, 11251, body(packed))->get("WelfareData").size(), rows.size());
    std::string damaged = packed;
    // A gzip stream ends in a four-byte checksum and a four-byte length. This flips a bit of the
    // checksum, so the data still inflates to its end and only the final comparison can refuse it.
    damaged[damaged.size() - 8] ^= 1;
    EXPECT_FALSE(wire::decodeReply(release, 11251, body(damaged)));
}

// Lists within lists, each within the bound of a list, are held to the bound of the whole answer; an answer that
// inflates beyond what any answer may is refused.
TEST(HugeAnswers, AreBoundedAsAWhole) {
    std::string inner = "[";
    for (int item = 0; item < 2000; ++item) inner += item ? ",1" : "1";
    inner += ']';
    std::string text = R"({"Stat":0,"MailList":[)";
    for (int list = 0; list < 100; ++list) text += (list ? "," : "") + inner;
    text += "]}";
    const wire::Form release{.release = true, .sessionKey = "k"};
    const auto body = [&](const std::string& plain) {
        return base64::encode(rc4::crypt(release.sessionKey, gzip::compress(plain)));
    };
    const auto decoded = wire::decodeReply(release, 20012, body(text));
    ASSERT_TRUE(decoded);
    EXPECT_EQ(decoded, wire::decodeReply(development, 20012, text));
    // The text offers 100 lists of 2000 numbers, 200,000 in all. The first list stays whole, yet
    // fewer than 100,000 numbers survive, so what cuts is a total shared by the lists.
    std::size_t kept = 0;
    for (const Value& list : (*decoded)["MailList"].items()) kept += list.size();
    EXPECT_GT(kept, 90'000u);
    EXPECT_LT(kept, 100'000u);
    EXPECT_EQ((*decoded)["MailList"].at(0).size(), 2000u);

    // 17 << 20 is 17,825,792 blanks, which compress to very little: the excess shows only while
    // inflating. The table download policy allows for it, the default one does not.
    const std::string huge = R"({"Stat":0,"Pad":")" + std::string(17 << 20, ' ') + R"("})";
    EXPECT_FALSE(wire::decodeReply(release, 20012, body(huge)));
    EXPECT_TRUE(wire::decodeReply(release, 10040, body(huge), downConfigUtils::tableDownload));
}

}  // namespace
