#include "standin/timeline.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <cstdlib>
#include <iterator>
#include <map>
#include <optional>
#include <vector>

#include "base/json.h"
#include "core/enums/goods.h"
#include "core/enums/mail.h"
#include "standin/handlers.h"
#include "standin/lords.h"
#include "standin/rows.h"
#include "standin/seeded.h"
#include "standin/troops.h"
#include "standin/worldMap.h"

namespace standin::timeline {
namespace {

using enum enums::mailType;

constexpr Seconds minute = 60;
constexpr Seconds hour = 60 * minute;
constexpr Seconds day = 24 * hour;
constexpr Seconds week = 7 * day;
/// A lord of this level has long outgrown a newcomer's welcome, and has claimed what the server gave at its opening.
constexpr int grownLevel = 30;
constexpr Seconds giftKept = 30 * day;
constexpr Seconds openedWhenUnsaid = 14 * day;
constexpr int helpersPerCall = 5;

constexpr int playerText = 1;
constexpr int sharedReport = 2;
constexpr int drinkingParty = 4;
constexpr int worldChannel = 1;
constexpr int allianceChannel = 2;

// Places near the saves' city that the lords speak of: an ingot tree and the robbers' fort.
constexpr int treeX = 287;
constexpr int treeY = 318;
constexpr int fortX = 288;
constexpr int fortY = 325;
// The fight that the world channel shares lies outside the numbers of the player's own reports.
constexpr int sharedFightId = 910'001;
/// The fights of the past draw from a stream of their own, so that the rest of the past stays as it was drawn.
constexpr std::uint64_t fightsStream = 0x5EED'F1647;
constexpr int battleSeeds = 1'000'000;

/// What a line of a channel says.
enum class Say { tip, sharedFight, party, greeting, newcomer, call, askHelp, answer };

struct Word {
    std::string rid;
    Seconds ago = 0;
    Say what = Say::greeting;
    /// The kind of help that an `askHelp` line asks for.
    int helpType = 0;
};

struct Call {
    std::string helpId;
    std::string rid;
    Seconds ago = 0;
    int type = 1;
    std::string extra;
    int count = 0;
};

/// The past in the order it was drawn: who did what, how long before the origin.
struct Plan {
    bool isGrown = false;
    bool isMember = false;
    std::vector<Word> chat;
    std::optional<Word> allianceLetter;
    std::optional<Seconds> levelLetterAgo;
    /// The player letter: its writer and the times of its first and last words.
    std::optional<Word> playerLetter;
    Seconds playerLetterFirstAgo = 0;
    bool isNewcomersLetter = false;
    Seconds giftAgo = 0;
    std::vector<Call> calls;
    std::optional<SharedFight> shared;
    /// The alliance channel's lines, in the order they were drawn.
    std::vector<Word> allianceChat;
};

Value lordOf(Game& game, const std::string& rid) {
    return findLord(game, {{"Rid", rid}});
}

Seconds dayStart(Seconds moment) {
    return dateSeconds(dateText(moment).substr(0, 10) + " 00:00:00");
}

/// The neighbours who play a part: the own alliance's leader and a friend in it, the latest raider, a newcomer.
struct Cast {
    const Value* leader = nullptr;
    const Value* friendly = nullptr;
    const Value* raider = nullptr;
    const Value* newcomer = nullptr;
    std::optional<Seconds> raidAgo;
};

Cast castOf(Game& game, Seconds from) {
    Cast cast;
    const std::string own = ownAllianceId(game);
    const Value& neighbours = game.hidden.get("Neighbours");
    for (const Value& lord : neighbours.items()) {
        const std::string alliance = lord["AllianceId"].asText();
        if (alliance.empty()) {
            if (!cast.newcomer) cast.newcomer = &lord;
        } else if (!own.empty() && alliance == own) {
            if (lord["AuthLv"].asInt() == leaderRank && !cast.leader) cast.leader = &lord;
            if (lord["AuthLv"].asInt() != leaderRank && !cast.friendly) cast.friendly = &lord;
        }
    }
    for (const Value& raid : game.hidden.get("Raiders").items()) {
        const Seconds ago = from - dateSeconds(raid["AttackTime"]);
        if (cast.raidAgo && *cast.raidAgo <= ago) continue;
        if (const Value* lord = findRow(neighbours, {{"Rid", raid["AttackerRid"]}})) {
            cast.raider = lord;
            cast.raidAgo = ago;
        }
    }
    if (!cast.friendly && !neighbours.items().empty()) cast.friendly = &neighbours.items().front();
    return cast;
}

std::string ridOf(const Value* lord) {
    return lord ? (*lord)["Rid"].asText() : std::string();
}

/// What the fights of the past draw, in this order whatever the save holds.
struct FightDraws {
    std::int64_t raidSeed = 0;
    Seconds sharedAgo = 0;
    std::int64_t sharedSeed = 0;
    Seconds grownDelay = 0;
};

FightDraws fightDraws(const Game& game) {
    Seeded random(static_cast<std::uint64_t>(game.hidden.get("Past")["Seed"].asInt64()) ^ fightsStream);
    FightDraws draws;
    draws.raidSeed = random.below(battleSeeds);
    draws.sharedAgo = random.from(45, 90) * minute;
    draws.sharedSeed = random.below(battleSeeds);
    draws.grownDelay = random.from(5, 20) * minute;
    return draws;
}

/// The latest raider, else the third neighbour, against the lord of another alliance nearest his level.
std::optional<SharedFight> fightOfTheWorld(Game& game, const Cast& cast, const FightDraws& draws) {
    const auto& neighbours = game.hidden.get("Neighbours").items();
    const Value* attacker = cast.raider ? cast.raider : neighbours.size() > 2 ? &neighbours[2] : nullptr;
    if (!attacker) return std::nullopt;
    const std::string side = (*attacker)["AllianceId"].asText();
    const int level = (*attacker)["RoleLevel"].asInt();
    const Value* defender = nullptr;
    for (const Value& lord : neighbours) {
        const std::string alliance = lord["AllianceId"].asText();
        if (alliance.empty() || alliance == side || &lord == attacker) continue;
        const auto distance = [level](const Value& other) { return std::abs(other["RoleLevel"].asInt() - level); };
        if (!defender || distance(lord) < distance(*defender)) defender = &lord;
    }
    if (!defender) return std::nullopt;
    // The records of the save: the world's lords read the past, so they cannot be asked while it is drawn.
    SharedFight fight{.attacker = *attacker, .defender = *defender, .ago = draws.sharedAgo, .reportId = sharedFightId};
    fight.outcome = decide(armyOf(fight.attacker), armyOf(fight.defender), draws.sharedSeed);
    return fight;
}

/// The line in which the winner shares the fight, this long after it.
void shareFight(Plan& plan, Seconds delay) {
    if (!plan.shared) return;
    SharedFight& fight = *plan.shared;
    fight.sharedAgo = fight.ago - delay;
    const Value& winner = fight.outcome.attackerWon ? fight.attacker : fight.defender;
    plan.chat.push_back({winner["Rid"].asText(), fight.sharedAgo, Say::sharedFight});
}

/// A newcomer's world: a tip from the raider, a fight shared by its winner, a party and a greeting from a friend.
void youngChat(Plan& plan, const Cast& cast, const Game& game, Seeded& random) {
    const Value& neighbours = game.hidden.get("Neighbours");
    const Value* tipster = neighbours.size() > 2 ? &neighbours.items()[2] : cast.raider;
    plan.chat.push_back({ridOf(tipster), random.from(80, 110) * minute, Say::tip});
    shareFight(plan, random.from(2, 10) * minute);
    plan.chat.push_back({ridOf(cast.friendly), random.from(10, 15) * minute, Say::party});
    plan.chat.push_back({ridOf(cast.friendly), random.from(2, 6) * minute, Say::greeting});
}

/// A grown lord's world: a newcomer asking for guidance, an ally's tip, a fight shared by its winner, a party, and the
/// leader's call.
void grownChat(Plan& plan, const Cast& cast, Seeded& random, Seconds shareDelay) {
    plan.chat.push_back({ridOf(cast.newcomer), random.from(100, 150) * minute, Say::newcomer});
    plan.chat.push_back({"member-" + std::to_string(1 + 3 * random.below(5)), random.from(40, 70) * minute, Say::tip});
    shareFight(plan, shareDelay);
    plan.chat.push_back({ridOf(cast.friendly), random.from(15, 25) * minute, Say::party});
    if (plan.isMember) plan.chat.push_back({ridOf(cast.leader), random.from(3, 8) * minute, Say::call});
}

void addCalls(Plan& plan, Seeded& random) {
    struct Kind {
        const char* rid;
        int type;
        const char* extra;
        int count;
    };
    const std::vector<Kind> kinds = plan.isGrown
                                        ? std::vector<Kind>{{"member-1", 1, R"({"Level": 21, "BuildingType": 4})", 3},
                                                            {"member-7", 2, R"({"TechId": 5})", 1}}
                                        : std::vector<Kind>{{"member-1", 1, R"({"Level": 12, "BuildingType": 4})", 2},
                                                            {"member-3", 2, R"({"TechId": 3})", 0},
                                                            {"member-4", 3, "{}", 4}};
    Seconds ago = 0;
    for (std::size_t i = 0; i < kinds.size(); ++i) {
        ago += random.from(5, 40) * minute;
        plan.calls.push_back(
            {"help-" + std::to_string(i + 1), kinds[i].rid, ago, kinds[i].type, kinds[i].extra, kinds[i].count});
    }
}

/// The members speak in the alliance channel: each caller for help as he calls, the leader as he writes to them all,
/// and a friend who answers him.
void allianceChat(Plan& plan, Game& game, const Cast& cast, Seeded& random) {
    for (const Call& call : plan.calls) plan.allianceChat.push_back({call.rid, call.ago, Say::askHelp, call.type});
    if (!plan.allianceLetter) return;
    const Word& call = *plan.allianceLetter;
    plan.allianceChat.push_back({call.rid, call.ago, Say::call});
    const bool isAlly = cast.friendly && (*cast.friendly)["AllianceId"].asText() == ownAllianceId(game);
    if (!isAlly || ridOf(cast.friendly) == call.rid) return;
    const Seconds answered = call.ago - random.from(1, 8) * minute;
    if (answered > 0) plan.allianceChat.push_back({ridOf(cast.friendly), answered, Say::answer});
}

Plan makePlan(Game& game) {
    Plan plan;
    const Value& past = game.hidden.get("Past");
    const auto seed = static_cast<std::uint64_t>(past["Seed"].asInt64());
    if (seed == 0 || game.hidden.get("Neighbours").items().empty()) return plan;
    Seeded random(seed);
    const Seconds from = origin(game);
    const Cast cast = castOf(game, from);
    plan.isGrown = game.role("RoleLevel").asInt() >= grownLevel;
    plan.isMember = !ownAllianceId(game).empty();
    const FightDraws draws = fightDraws(game);
    plan.shared = fightOfTheWorld(game, cast, draws);

    if (plan.isGrown) {
        grownChat(plan, cast, random, draws.grownDelay);
    } else {
        youngChat(plan, cast, game, random);
    }
    if (plan.isMember) {
        // The leader calls the members together soon after the latest raid.
        const Seconds after = cast.raidAgo ? *cast.raidAgo : random.from(2, 3) * hour;
        plan.allianceLetter = Word{ridOf(cast.leader ? cast.leader : cast.friendly),
                                   std::max(minute, after - random.from(10, 25) * minute), Say::call};
        if (game.data.get("TbAlliance")["Level"].asInt() > 1)
            plan.levelLetterAgo = random.from(1, 3) * day + random.from(0, 12) * hour;
        addCalls(plan, random);
    }
    plan.isNewcomersLetter = plan.isGrown && cast.newcomer;
    const Value* writer = plan.isNewcomersLetter ? cast.newcomer : cast.friendly;
    const Seconds last = plan.isGrown ? random.from(3, 5) * hour : random.from(50, 70) * minute;
    plan.playerLetter = Word{ridOf(writer), last, Say::greeting};
    plan.playerLetterFirstAgo = last + random.from(5, 15) * minute;
    const Value& opened = past["Opened"];
    plan.giftAgo = (opened.isText() ? from - dateSeconds(opened) : openedWhenUnsaid) - random.from(1, 6) * hour;
    // Drawn after the rest, so that what the other channels and the letters say stays as it was drawn.
    if (plan.isMember) allianceChat(plan, game, cast, random);
    return plan;
}

/// The past is drawn once for the game, from the save as it was loaded, and read from there by every look-up.
const Plan& planOf(Game& game) {
    return game.kept<Plan>([&] { return makePlan(game); });
}

/// How long before the origin each lord last did something that the past remembers.
std::map<std::string, Seconds, std::less<>> lastDeeds(const Plan& plan) {
    std::map<std::string, Seconds, std::less<>> last;
    const auto note = [&](const std::string& rid, Seconds ago) {
        const auto [place, isNew] = last.try_emplace(rid, ago);
        if (!isNew) place->second = std::min(place->second, ago);
    };
    for (const Word& word : plan.chat) note(word.rid, word.ago);
    for (const Word& word : plan.allianceChat) note(word.rid, word.ago);
    for (const Call& call : plan.calls) note(call.rid, call.ago);
    if (plan.allianceLetter) note(plan.allianceLetter->rid, plan.allianceLetter->ago);
    if (plan.playerLetter) note(plan.playerLetter->rid, plan.playerLetter->ago);
    return last;
}

std::string treeTip(Game& game, bool isGrown) {
    const std::string tree = nameOf(game, pointAt(game, treeX, treeY));
    if (isGrown) return fmt::format("{},{} 有一处{}，先到先得<em_1010>", treeX, treeY, tree);
    const std::string alliance = game.data.get("TbAlliance")["Name"].asText();
    const std::string whom = ownAllianceId(game).empty() || alliance.empty() ? "各位少侠" : alliance + "的各位";
    return fmt::format("{}，{},{} 有一处{}<em_1010>", whom, treeX, treeY, tree);
}

/// The two words of the player letter, oldest first.
std::vector<std::string> letterWords(Game& game, const Plan& plan) {
    if (plan.isNewcomersLetter) {
        const std::string alliance = game.data.get("TbAlliance")["Name"].asText();
        return {fmt::format("{}前辈，久仰大名<em_1013>", game.role("NickName").asText()),
                alliance.empty() ? std::string("晚辈初入江湖，不知前辈可否指点一二？")
                                 : fmt::format("晚辈想投身{}，不知前辈可否引荐？", alliance)};
    }
    const Value fort = pointAt(game, fortX, fortY);
    return {"久闻少侠大名<em_1013>", fmt::format("少侠，可愿同去{},{}一探{}？", fortX, fortY, nameOf(game, fort))};
}

Value message(Game& game, const std::string& content, Seconds ago) {
    return {{"Owner", 1}, {"Content", content}, {"Time", dateText(origin(game) - ago)}, {"MsgType", 1}};
}

Value letterOf(Game& game, const std::string& id, enums::mailType type, Seconds ago, Value fields) {
    Value mail{{"Id", id},    {"Fid", id + "-f"},       {"Type", type},    {"Time", dateText(origin(game) - ago)},
               {"IsRead", 1}, {"IsAttachmentOpend", 1}, {"IsMassMail", 0}, {"Image", 1}};
    merge(mail, fields);
    return mail;
}

/// What the chat shows of the shared fight, as its winner saw it.
Value shareOf(const SharedFight& fight) {
    const bool attacked = fight.outcome.attackerWon;
    const Value& rival = attacked ? fight.defender : fight.attacker;
    Value summary{{"ReportType", 1},
                  {"ReportId", fight.reportId},
                  {"RivalName", rival["NickName"]},
                  {"Attack", attacked ? 1 : 0}};
    if (!rival["AllianceName"].asText().empty()) summary["RivalAlliance"] = rival["AllianceName"];
    return summary;
}

}  // namespace

Value chatRow(const Value& lord, int id, const Value& content, const std::string& time, int type) {
    return {{"Id", id},
            {"Channel", worldChannel},
            {"MsgType", type},
            {"Rid", lord["Rid"]},
            {"Name", lord["NickName"]},
            {"Image", lord["MasterId"]},
            {"Alliance", lord["AllianceName"]},
            {"Content", content},
            {"Time", time}};
}

ON_LOAD {
    if (game.hidden.get("Past").isMap()) setDefault(game.hidden["Past"]["Origin"], game.timeIn());
}

Seconds origin(Game& game) {
    const Value& past = game.hidden.get("Past");
    return past["Origin"].isText() ? dateSeconds(past["Origin"]) : game.now();
}

void present(Game& game, Value& lords) {
    const Plan& plan = planOf(game);
    auto last = lastDeeds(plan);
    // A call for help made since the origin counts too, as a deed before it by a span below zero.
    for (const Value& call : game.hidden.get("AllianceHelpRequests").items()) {
        if (!call["Time"].isText()) continue;
        const Seconds ago = origin(game) - dateSeconds(call["Time"]);
        const auto [place, isNew] = last.try_emplace(call["RoleGuid"].asText(), ago);
        if (!isNew) place->second = std::min(place->second, ago);
    }
    const Seconds now = game.now();
    const Seconds since = std::max<Seconds>(now - origin(game), 0);
    const Seconds today = dayStart(now);
    for (Value& lord : lords.editItems()) {
        if (!lord.has("LastSeen")) continue;
        if (lord["IsOnline"].asInt() == 1) {
            lord["LastSeen"] = 0;
            continue;
        }
        Seconds away = lord["LastSeen"].asInt64();
        if (const auto found = last.find(lord["Rid"].asText()); found != last.end())
            away = std::min(away, found->second);
        away += since;
        lord["LastSeen"] = away;
        if (now - away < today) lord["DailyDonate"] = 0;
        lord["WeeklyDonate"] = away >= week ? 0 : std::max(lord["WeeklyDonate"].asInt(), lord["DailyDonate"].asInt());
    }
}

Seconds onlineWithin(Game& game, const Value& lord, Seconds from, Seconds until) {
    constexpr Seconds shortestSession = 40 * minute;
    constexpr Seconds sessionSpread = 140 * minute;
    constexpr Seconds longestAway = 5 * day;
    until = std::min(until, game.now());
    if (until <= from) return 0;
    std::uint64_t key = 1469598103934665603ULL;
    for (const char letter : lord["Rid"].asText()) key = (key ^ static_cast<unsigned char>(letter)) * 1099511628211ULL;
    const Seconds length = shortestSession + static_cast<Seconds>(key % sessionSpread);
    const bool isKnown = lord.has("LastSeen");
    const bool isOnline = isKnown ? lord["IsOnline"].asInt() == 1 : key / 7 % 10 < 3;
    const Seconds seenAt = isKnown ? game.now() - lord["LastSeen"].asInt64()
                                   : origin(game) - hour - static_cast<Seconds>(key / 13 % (longestAway - hour));
    // The session he is in began a while before the origin; the one he left ended when he was last seen.
    const Seconds begun = isOnline ? origin(game) - static_cast<Seconds>(key / 17 % length) : seenAt - length;
    const auto overlap = [&](Seconds start, Seconds end) {
        return std::max<Seconds>(0, std::min(end, until) - std::max(start, from));
    };
    Seconds online = overlap(begun, isOnline ? until : seenAt);
    for (Seconds start = begun - day; start + length > from; start -= day) online += overlap(start, start + length);
    return online;
}

std::optional<Raid> latestRaid(Game& game) {
    const Cast cast = castOf(game, origin(game));
    if (!cast.raider || !cast.raidAgo) return std::nullopt;
    return Raid{ridOf(cast.raider), *cast.raidAgo, fightDraws(game).raidSeed};
}

std::optional<SharedFight> sharedFight(Game& game) {
    return planOf(game).shared;
}

namespace {

/// What a line says, by the lord who says it: its content and the kind of message.
std::pair<Value, int> saying(Game& game, const Plan& plan, const Word& word, const Value& lord) {
    switch (word.what) {
        case Say::tip:
            return {treeTip(game, plan.isGrown), playerText};
        case Say::sharedFight:
            return {shareOf(*plan.shared), sharedReport};
        case Say::party:
            return {{{"MessageType", "BoozeParty"}, {"PartyId", "party-1"}, {"ItemId", 1}, {"Host", lord["NickName"]}},
                    drinkingParty};
        case Say::greeting:
            return {"江湖路远，各位少侠多多关照<em_1013>", playerText};
        case Say::newcomer:
            return {"新人初入江湖，求各位前辈带一带<em_1013>", playerText};
        case Say::call:
            return {leadersCall(game), playerText};
        case Say::askHelp: {
            constexpr std::array asks{"盟友们帮我点一下建筑加速，多谢<em_1013>", "科技研究中，求盟友们搭把手",
                                      "医馆伤员太多，求盟友们帮忙治疗侍卫"};
            return {asks.at(std::clamp(word.helpType, 1, static_cast<int>(asks.size())) - 1), playerText};
        }
        case Say::answer:
            return {"收到，准时上线！", playerText};
    }
    return {"", playerText};
}

/// A channel's lines, oldest first, numbered from 1.
Value linesOf(Game& game, const Plan& plan, std::vector<Word> words, int channel) {
    Value lines = Value::list();
    std::ranges::stable_sort(words, std::greater{}, &Word::ago);
    const Value lords = worldLords(game);
    int id = 0;
    for (const Word& word : words) {
        // A save without such a lord has no such line.
        if (word.rid.empty()) continue;
        const Value* found = findRow(lords, {{"Rid", word.rid}});
        const Value lord = found ? *found : Value();
        const auto [content, type] = saying(game, plan, word, lord);
        Value line = chatRow(lord, ++id, content, dateText(origin(game) - word.ago), type);
        line["Channel"] = channel;
        lines.push(std::move(line));
    }
    return lines;
}

}  // namespace

Value worldChat(Game& game) {
    const Plan& plan = planOf(game);
    return linesOf(game, plan, plan.chat, worldChannel);
}

Value allianceChat(Game& game) {
    const Plan& plan = planOf(game);
    // Only those who are members now speak there.
    const Value allies = alliesOf(game, ownAllianceId(game));
    std::vector<Word> words;
    std::ranges::copy_if(plan.allianceChat, std::back_inserter(words), [&](const Word& word) {
        return findRow(allies, {{"Rid", word.rid}}) != nullptr;
    });
    return linesOf(game, plan, std::move(words), allianceChannel);
}

std::string leadersCall(Game& game) {
    const Cast cast = castOf(game, origin(game));
    constexpr const char* gathering = "今晚戌时集结，诸位准时上线！";
    if (!cast.raider) return gathering;
    const Value raider = lordOf(game, ridOf(cast.raider));
    // An ally's raid is no cause for a war.
    if (raider["AllianceId"].asText() == ownAllianceId(game)) return gathering;
    const std::string rival = raider["AllianceName"].asText();
    if (rival.empty()) return fmt::format("今晚戌时集结，讨伐{}，诸位准时上线！", raider["NickName"].asText());
    return fmt::format("今晚戌时集结攻打{}，诸位准时上线！", rival);
}

Value letters(Game& game) {
    const Plan& plan = planOf(game);
    Value mails = Value::list();
    if (!plan.playerLetter) return mails;
    if (plan.allianceLetter) {
        const std::string call = leadersCall(game);
        mails.push(letterOf(game, "letter-1", ALLIANCE, plan.allianceLetter->ago,
                            {{"Name", "联盟邮件"},
                             {"Subject", call},
                             {"Messages", Value::list({message(game, call, plan.allianceLetter->ago)})},
                             {"Writers", Value::list({plan.allianceLetter->rid})}}));
    }
    if (plan.levelLetterAgo) {
        const int level = game.data.get("TbAlliance")["Level"].asInt();
        const std::string subject = fmt::format("联盟已升至{}级", level);
        mails.push(letterOf(game, "letter-2", SYSTEM, *plan.levelLetterAgo,
                            {{"Name", "江湖快报"},
                             {"Subject", subject},
                             {"Detail",
                              {{"Name", "江湖快报"},
                               {"Content", fmt::format("恭喜，您所在的联盟已升至{}级，可容纳更多侠士。", level)},
                               {"Extra", {{"AllianceLevel", level}}}}}}));
    }
    const Value writer = lordOf(game, plan.playerLetter->rid);
    const auto words = letterWords(game, plan);
    mails.push(letterOf(game, "letter-3", PLAYER, plan.playerLetter->ago,
                        {{"Name", writer["NickName"]},
                         {"Subject", words.back()},
                         {"Image", writer["MasterId"]},
                         {"OtherId", writer["Rid"]},
                         {"OtherName", writer["NickName"]},
                         {"Messages", Value::list({message(game, words.front(), plan.playerLetterFirstAgo),
                                                   message(game, words.back(), plan.playerLetter->ago)})}}));
    const auto award = [](enums::goodsType type, int id, int count) {
        return Value{{"Type", type}, {"Id", id}, {"Count", count}};
    };
    mails.push(letterOf(game, "letter-4", SYSTEM, plan.giftAgo,
                        {{"Name", "开服礼包"},
                         {"Subject", "感谢少侠一路相伴，请收下这份薄礼"},
                         {"IsAttachmentOpend", plan.giftAgo > giftKept ? 1 : 0},
                         {"Detail",
                          {{"Name", "开服礼包"},
                           {"Content", "感谢少侠一路相伴，请收下这份薄礼。江湖路远，望少侠珍重。"},
                           {"Attachment", Value::list({award(enums::goodsType::GAME_GOLD, 0, 200),
                                                       award(enums::goodsType::SPEED_ITEM, 4, 2),
                                                       award(enums::goodsType::WOOD, 0, 5000)})}}}}));
    std::ranges::stable_sort(mails.editItems(), std::less{},
                             [&](const Value& mail) { return -dateSeconds(mail["Time"]); });
    return mails;
}

Value helpCalls(Game& game) {
    const Plan& plan = planOf(game);
    Value calls = Value::list();
    for (const Call& call : plan.calls) {
        calls.push({{"HelpId", call.helpId},
                    {"RoleGuid", call.rid},
                    {"Type", call.type},
                    {"Extra", call.extra},
                    {"Count", call.count},
                    {"Limit", helpersPerCall},
                    {"Time", dateText(origin(game) - call.ago)}});
    }
    return calls;
}

}  // namespace standin::timeline
