#include <fmt/format.h>
#include <malloc.h>

#include <algorithm>
#include <fstream>

#include "base/base64.h"
#include "base/gzip.h"
#include "base/rc4.h"
#include "core/net/wire.h"
#include "game/activities/sceneNames.h"
#include "game/contest/sceneNames.h"
#include "game/dungeon/model/actions.h"
#include "platform/engine.h"
#include "platform/window.h"
#include "standin/game.h"
#include "tools/bench/bench.h"
#include "tools/drive/rig.h"

namespace {

constexpr std::size_t hugeCount = 100'000;
constexpr std::size_t hugeText = 1'000'000;
/// The stand-in answers at once; the client gets the bytes this much later, so that the frame in which they arrive
/// holds the client's work alone.
constexpr Millis lateBy = 1s;
/// Two frames for each huge reply. For the welfare answer, inflating its 15 MB and passing over what is not kept as
/// it inflates take about a third of this; deciphering its 1.4 MB and building what is kept most of the rest.
constexpr Millis replyLimit = 33ms;

Value welfareRows() {
    Value rows = Value::list();
    Value business = Value::list();
    for (std::size_t row = 1; row <= hugeCount; ++row) {
        const auto id = static_cast<int>(row);
        rows.push({{"Type", 9},
                   {"Name", fmt::format("r{}", row)},
                   {"ConfigData", Value::list({Value::list({Value::list({12, id, 1})})})},
                   {"AwardList", Value::list({Value::list({Value::list({12, 500, 1})})})},
                   {"Record", Value::list({0})},
                   {"ExchangeLimit", Value::list({1})}});
        business.push({{"ItemId", id}, {"ItemName", fmt::format("b{}", row)}});
    }
    return {{"WelfareData", rows}, {"Business", business}};
}

Value noticeOfHugeNames() {
    const std::string name(hugeText, 'x');
    return {{"Message", Value::list({{{"Id", "n1"},
                                      {"EventType", 1},
                                      {"ManorId", 2},
                                      {"CreateTime", "2024-05-15 09:55:00"},
                                      {"AName", name},
                                      {"AAlliance", name},
                                      {"DName", name},
                                      {"DAlliance", name}}})}};
}

Value ranksOfHugeNames() {
    const std::string name(hugeText, 'x');
    Value rows = Value::list();
    for (int rank = 1; rank <= 3; ++rank) {
        rows.push({{"Rank", rank}, {"Name", name}, {"AllianceName", name}, {"ShortName", name}, {"Fight", 1000}});
    }
    return {{"RankList", rows}};
}

/// Gives back what is free and forgets the peak so far, so that the next reading is the peak from now on.
void resetPeak() {
    malloc_trim(0);
    std::ofstream("/proc/self/clear_refs") << "5";
}

/// Plans the huge reply of `action`, lets `open` send it, and measures the frames from the one in which the bytes
/// reach the client: the slowest, and the two slowest together, which show whether the work spilled into a second.
void measureReply(drive::Rig& rig, const std::string& what, const std::string& action, const Value& reply,
                  const std::function<void()>& open, Millis limit) {
    rig.traffic().plan(action, {.reply = reply, .delay = lateBy});
    open();
    for (int frame = 0; frame < 600 && rig.traffic().requests(action).empty(); ++frame) rig.step();
    if (rig.traffic().requests(action).empty()) throw std::runtime_error("the request never left: " + what);
    // The stand-in has answered, and the bytes are on their way.
    resetPeak();
    const double residentBefore = bench::residentMegabytes();
    std::vector<Millis> frames;
    for (Millis waited{}; waited < lateBy + 1s; waited += engine::frameTime) {
        frames.push_back(bench::timeOf([&] { rig.step(); }));
    }
    std::ranges::sort(frames, std::greater{});
    const Millis twoSlowest = frames.at(0) + frames.at(1);
    bench::report(what + ", the slowest frame", frames.front().count(), limit.count(), "ms");
    bench::report(what + ", the two slowest frames", twoSlowest.count(), limit.count() + 17, "ms");
    bench::report(what + ", memory over the idle client", bench::peakMegabytes() - residentBefore, 50, "MB");
}

/// Plays a case in a client logged in to the grown city.
template <class Play>
void inMidgame(Play play) {
    window::ensureContext();
    drive::Rig rig;
    rig.logIn("midgame");
    play(rig);
}

void hugeWelfare() {
    inMidgame([](drive::Rig& rig) {
        measureReply(
            rig, "welfare of 100,000 rows and business items", "11251", welfareRows(),
            [] { activityScenes::welfare.show(); }, replyLimit);
    });
}

void hugeNotice() {
    inMidgame([](drive::Rig& rig) {
        auto& hegemony = rig.server().game().hidden["Contests"]["Hegemony"];
        hegemony["StartTime"] = rig.server().game().timeIn(-60);
        hegemony["Affirmed"] = 1;
        contestScenes::enterContest(ContestKind::hegemony);
        rig.wait(2s);
        measureReply(
            rig, "contest notice of four 1 MB names", "12204", noticeOfHugeNames(),
            [&] {
                constexpr Point noticeTab{320, 115};
                rig.tap(noticeTab);
            },
            replyLimit);
    });
}

void hugeRanks() {
    inMidgame([](drive::Rig& rig) {
        measureReply(
            rig, "rank list of three rows of three 1 MB names", "10060", ranksOfHugeNames(),
            [] { activityScenes::rank.show(); }, replyLimit);
    });
}

const wire::Form releaseWire{.release = true, .sessionKey = "bench"};

/// Decodes one answer as it arrives on the release wire, and reports what it costs: two frames at most, as an
/// answer is read within the frame in which it arrives.
void measureDecoding(const std::string& what, const std::function<std::optional<Value>()>& decode) {
    resetPeak();
    const double residentBefore = bench::residentMegabytes();
    const auto spent = bench::timeOf([&] { decode(); });
    bench::report(what + ", decoding", spent.count(), replyLimit.count(), "ms");
    bench::report(what + ", memory", bench::peakMegabytes() - residentBefore, 50, "MB");
}

/// The body of a release reply whose text is `text`.
std::string releaseBody(const std::string& text) {
    return base64::encode(rc4::crypt(releaseWire.sessionKey, gzip::compress(text)));
}

/// Lists of 2,000 lists of 2,000 numbers: each list within the bound of a list, and the whole far beyond any answer.
void measureNestedLists(const std::string& what, int actionId, const char* field, const net::Policy& policy = {}) {
    std::string inner = "[";
    for (int item = 0; item < 2000; ++item) inner += item ? ",1" : "1";
    inner += ']';
    std::string middle = "[";
    for (int item = 0; item < 2000; ++item) middle += (item ? "," : "") + inner;
    middle += ']';
    std::string text = fmt::format(R"({{"Stat":0,"{}":[)", field);
    for (int list = 0; list < 5; ++list) text += (list ? "," : "") + middle;
    text += "]}";
    const auto body = releaseBody(text);
    text.clear();
    text.shrink_to_fit();
    measureDecoding(fmt::format("{} of five lists of 2,000 lists of 2,000 ({} KB sent)", what, body.size() >> 10),
                    [&] { return wire::decodeReply(releaseWire, actionId, body, policy); });
}

void nestedLists() {
    measureNestedLists("mail page", 20012, "MailList");
}

/// The world boss's rankings, whose places come in any order: here the best last.
void bossRankings() {
    const auto& ranks = dungeonActions::bossRanks;
    constexpr int places = 100'000;
    std::string text = R"({"Stat":0,"RoleRankList":[)";
    for (int place = places; place >= 1; --place) {
        text += fmt::format(
            R"({}{{"RoleGuid":"role-{}","Name":"少侠{}","MasterId":3,"Rank":{},"Power":{},"Damage":{},"Status":3}})",
            place == places ? "" : ",", place, place, place, 1'000'000 - place, 90'000'000 - place);
    }
    text += "]}";
    const auto body = releaseBody(text);
    text.clear();
    text.shrink_to_fit();
    measureDecoding(fmt::format("boss ranking of 100,000 places, the best last ({} KB sent)", body.size() >> 10),
                    [&] { return wire::decodeReply(releaseWire, ranks.id, body, ranks.policy); });
    measureNestedLists("boss ranking", ranks.id, "RoleRankList", ranks.policy);
}

/// Rows of two texts, each at the bound of a text.
void measureLongTexts(int rows) {
    const std::string longest(64 << 10, 'x');
    std::string text = R"({"Stat":0,"MailList":[)";
    for (int row = 0; row < rows; ++row) {
        text += fmt::format(R"({}{{"Title":"{}","Content":"{}"}})", row ? "," : "", longest, longest);
    }
    text += "]}";
    const auto body = releaseBody(text);
    text.clear();
    text.shrink_to_fit();
    measureDecoding(fmt::format("mail page of {} rows of two 64 KB texts ({} KB sent)", rows, body.size() >> 10),
                    [&] { return wire::decodeReply(releaseWire, 20012, body); });
}

void longTexts() {
    measureLongTexts(2000);
    // Within what an answer may inflate to.
    measureLongTexts(120);
}

/// A push of a few bytes whose gzip trailer claims 64 MB of content.
void forgedTrailer() {
    std::string packed = gzip::compress(R"({"a":1})");
    for (std::size_t byte = packed.size() - 4; byte < packed.size(); ++byte) packed[byte] = '\xff';
    packed[packed.size() - 1] = '\x03';
    const auto payload = base64::encode(packed);
    measureDecoding(fmt::format("ten pushes of {} bytes, each claiming 64 MB", packed.size()), [&] {
        std::optional<Value> last;
        for (int push = 0; push < 10; ++push) last = wire::decodePush(releaseWire, payload);
        return last;
    });
}

const bench::Case welfareCase{"replies.hugeWelfare", hugeWelfare};
const bench::Case noticeCase{"replies.hugeNotice", hugeNotice};
const bench::Case ranksCase{"replies.hugeRanks", hugeRanks};
const bench::Case nestedCase{"replies.nestedLists", nestedLists};
const bench::Case rankingsCase{"replies.bossRankings", bossRankings};
const bench::Case textsCase{"replies.longTexts", longTexts};
const bench::Case trailerCase{"replies.forgedTrailer", forgedTrailer};

}  // namespace
