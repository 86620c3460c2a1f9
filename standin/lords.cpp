/*
 * Makes the list of all lords other than the player. A crowd is generated once per process from a
 * fixed seed and stays constant; worldLords copies it behind the save's neighbours, lays the
 * stored LordChanges over it, settles alliance names and the leader's rank, and hands the list to
 * timeline::present. The lookups work on such a fresh copy, so editing their results changes
 * nothing in the game: lasting changes go through changeLord. One random stream feeds the whole
 * crowd, so an added or removed draw alters the lords made after it.
 */
#include "standin/lords.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <map>
#include <set>
#include <stdexcept>
#include <string>

#include "standin/alliances.h"
#include "standin/rows.h"
#include "standin/seeded.h"
#include "standin/tables.h"
#include "standin/timeline.h"

namespace standin {
namespace {

// Stored changes name a crowd lord by Rid alone. With another seed they would land on a lord of a
// different name, level and face.
constexpr std::uint64_t crowdSeed = 20240515;
constexpr int sects = 8;
constexpr int lordsOutsideAlliances = 60;
constexpr int rivalMembers = 17;
constexpr int maxAttempts = 1000;
constexpr Seconds hour = 3600;
constexpr Seconds day = 24 * hour;

constexpr std::array rankNames{"盟主", "副盟主", "长老", "精英", "成员"};

// The given names of the saves' own lords are none of these, so that the crowd never takes a name of theirs.
constexpr std::array familyNames{"慕容", "欧阳", "上官", "东方", "司马", "独孤", "令狐", "南宫", "诸葛", "公孙", "赵",
                                 "钱",   "孙",   "李",   "周",   "吴",   "郑",   "王",   "冯",   "陈",   "卫",   "蒋",
                                 "韩",   "杨",   "朱",   "秦",   "许",   "何",   "吕",   "张",   "孔",   "曹",   "严",
                                 "华",   "金",   "魏",   "陶",   "姜",   "谢",   "邹",   "萧",   "林",   "叶",   "陆"};
constexpr std::array givenNames{
    "长风", "惊鸿", "青衫", "破军", "若水", "寒江", "飞燕", "问天", "孤城", "无尘", "沧海", "凌云", "逸飞", "子墨",
    "听澜", "星河", "怀瑾", "不悔", "慕白", "清歌", "映雪", "天行", "少卿", "望舒", "北辰", "扶摇", "千帆", "晓峰",
    "元朗", "秋水", "鸣鹤", "景行", "素心", "乘风", "怀远", "紫陌", "云起", "浩然", "临渊", "霜华", "剑平", "一刀",
    "玉堂", "铁衣", "少白", "惊雷", "远山", "落英", "静姝", "红袖", "秋月", "寒烟", "冷锋", "啸天", "志远", "南星",
    "伯言", "子健", "文渊", "墨池", "松年", "鹤鸣", "碧落", "苍梧", "流云", "归雁", "晴川", "暮雪", "朝露", "青崖",
    "玄机", "赤霄", "白羽", "金戈", "银枪", "铁马", "霁月", "长歌", "天涯", "明远"};

/// Given names that are women's: those of the crowd's lists, of the saves' lords and of the own alliance's members.
/// Any other is a man's.
constexpr std::array womensNames{"惊鸿", "若水", "飞燕", "听澜", "清歌", "映雪", "望舒", "素心", "紫陌", "霜华", "落英",
                                 "静姝", "红袖", "秋月", "寒烟", "碧落", "暮雪", "朝露", "霁月", "若兰", "青衣", "明月",
                                 "云裳", "听雪", "落霞", "晚晴", "铁心", "如烟", "小小", "无瑕", "秋",   "雪"};
/// The sects whose hero, and so whose portrait, is a woman; the others' are men.
constexpr std::array womensSects{2, 3, 5};
// Together with womensSects this has to hold each number from 1 to sects exactly once, as faceFor
// falls back on one list or the other.
constexpr std::array mensSects{1, 4, 6, 7, 8};

/// The name without its family name, which takes two characters for the families of two.
std::string_view givenName(std::string_view name) {
    // The Chinese characters of these lists take three bytes each in UTF-8, so the sizes below are
    // counted in bytes.
    constexpr std::size_t characterBytes = 3;
    for (const std::string_view family : familyNames) {
        // Only families of two characters need the search; for any other name the first character
        // is dropped. 慕容秋 leaves 秋 and 林长风 leaves 长风, while a name of a single character is
        // returned whole.
        if (family.size() == 2 * characterBytes && name.starts_with(family)) return name.substr(family.size());
    }
    return name.size() > characterBytes ? name.substr(characterBytes) : name;
}

/// The members of the save's own alliance that the crowd holds, by the rank of each.
struct OwnMember {
    const char* name;
    int rank;
};
constexpr std::array<OwnMember, 17> ownMembers{{{"萧无忌", 2},
                                                {"沈若兰", 2},
                                                {"林长风", 3},
                                                {"陆青衣", 3},
                                                {"顾沧海", 3},
                                                {"韩飞燕", 4},
                                                {"叶惊鸿", 4},
                                                {"苏孤城", 4},
                                                {"秦明月", 4},
                                                {"白寒江", 5},
                                                {"楚铁心", 5},
                                                {"唐云裳", 5},
                                                {"宋听雪", 5},
                                                {"方凌霄", 5},
                                                {"谢问剑", 5},
                                                {"裴落霞", 5},
                                                {"温晚晴", 5}}};
/// Lords outside any alliance who have asked to join the own one.
constexpr std::array applicants{"慕容秋", "司马青", "欧阳雪"};

/// A lord's power grows with the cube of the level, and two lords of a level differ by as much as two to one.
std::int64_t powerOf(int level, double form) {
    // Held to what a figure of the wire keeps exactly, for a level at the top of an int.
    constexpr double largest = 9e15;
    // At a form of 1, level 10 gives 6000 and level 20 gives 48000. The product starts from 6.0
    // and so is computed in double, where the cube of a large level cannot overflow an int.
    return std::llround(std::min(6.0 * level * level * level * form, largest));
}

/// The figures that follow from the level and a form of the lord's own.
void growLord(Value& lord, std::string_view name, int level, Seeded& random) {
    const std::int64_t power = powerOf(level, random.between(0.7, 1.4)) + random.below(1000);
    // The entries of a braced list are evaluated in the order written, so moving a field that
    // draws changes the figures of this lord and of those after him. The VIP draw starts below
    // zero and is cut off at 0, which makes level 0 more common than any other.
    merge(lord, {{"MasterId", faceFor(name, random.from(1, sects))},
                 {"RoleLevel", level},
                 {"HomeLevel", std::max(1, static_cast<int>(std::int64_t{level} * 2 / 3) + random.from(-1, 1))},
                 {"FightPower", power},
                 {"KillDiscipleCount", std::llround(static_cast<double>(power) * random.between(0.05, 0.6))},
                 {"VipLv", std::max(0, random.from(-3, 8))},
                 {"VipIsActive", random.below(2)}});
}

/// What a member of any alliance adds: presence and contributions.
void joinAlliance(Value& lord, const std::string& allianceId, int rank, Seeded& random) {
    // About three in ten are online, last seen within ten minutes; the others have been away for
    // between an hour and five days.
    const bool isOnline = random.below(10) < 3;
    merge(lord, {{"AllianceId", allianceId},
                 {"AuthLv", rank},
                 {"IsOnline", isOnline ? 1 : 0},
                 {"LastSeen", isOnline ? random.below(600) : random.from(hour, 5 * day)},
                 {"DailyDonate", random.below(90)},
                 {"WeeklyDonate", random.below(600)},
                 {"Donate", random.from(200, 4000)}});
}

class Crowd {
public:
    Crowd() : random_(crowdSeed) {
        // The fixed names are reserved before anything is drawn, so madeUpName cannot give one of
        // them to a second lord.
        for (const auto& member : ownMembers) taken_.insert(member.name);
        for (const char* name : applicants) taken_.insert(name);

        for (std::size_t i = 0; i < ownMembers.size(); ++i) {
            const auto index = static_cast<int>(i);
            // Levels fall by one along the list, from 30 for the first to 14 for the seventeenth.
            Value& lord = add("member-" + std::to_string(i + 1), ownMembers[i].name, 30 - index);
            // This sets the alliance and the rank. The presence and contributions that it draws
            // are replaced just below by figures that follow from the index, but the draws still
            // move the random stream on.
            joinAlliance(lord, "alliance-1", ownMembers[i].rank, random_);
            // A third of them are about at any time, the others each a while longer away.
            merge(lord, {{"IsOnline", index % 3 == 0 ? 1 : 0},
                         {"LastSeen", index % 3 == 0 ? 0 : (index + 1) * 40000},
                         {"DailyDonate", (index * 37) % 90},
                         {"WeeklyDonate", (index * 131) % 600},
                         {"Donate", 2000 - index * 97}});
        }
        for (int i = 0; i < rivalMembers; ++i) {
            Value& lord = add(nextId(), madeUpName(), random_.from(14, 30));
            // None of these is a leader: the first is a deputy, the next three have rank 3, four
            // more rank 4, and the rest are plain members.
            joinAlliance(lord, "alliance-2", i < 1 ? deputyRank : i < 4 ? 3 : i < 8 ? 4 : memberRank, random_);
        }
        for (const Value& alliance : madeUpAlliances().items()) addAlliance(alliance);
        for (const char* name : applicants) {
            Value& lord = add(nextId(), name, random_.from(12, 18));
            lord["AllianceId"] = "";
        }
        for (int i = 0; i < lordsOutsideAlliances; ++i)
            add(nextId(), madeUpName(), random_.from(5, 40))["AllianceId"] = "";
    }

    const Value& lords() const { return lords_; }

private:
    /// A leader, a deputy or two, and members as many as the level holds, some of them: strong alliances are strong
    /// throughout.
    void addAlliance(const Value& alliance) {
        const int limit = tableRow("TcAllianceLevel", pick(alliance, {"Level"}))["MemberNum"].asInt();
        // A limit of 50 and a draw of 0.5 give 25 members. The minimum of three leaves room for
        // the leader and both deputies.
        const int count = std::max(3, static_cast<int>(limit * random_.between(0.15, 0.9)));
        const int strength = random_.from(8, 36);
        const std::string id = alliance["AllianceId"].asText();
        for (int i = 0; i < count; ++i) {
            // The members keep near one common strength, but the leader may stand up to 14 levels
            // above it and the others only 8. The clamp matters at the low end: strength 8 less 6
            // would be 2 and becomes 3.
            const int level = std::clamp(strength + random_.from(-6, i == 0 ? 14 : 8), 3, 50);
            Value& lord = add(nextId(), madeUpName(), level);
            const int rank = i == 0 ? leaderRank : i < 3 ? deputyRank : i < 6 ? 3 : i < 10 ? 4 : memberRank;
            joinAlliance(lord, id, rank, random_);
        }
    }

    // The reference leads into lords_ and should be used up before the next call, since another
    // push may move the records.
    Value& add(std::string rid, std::string name, int level) {
        Value lord{{"Rid", std::move(rid)}, {"NickName", name}};
        growLord(lord, name, level, random_);
        lords_.push(std::move(lord));
        return lords_.editItems().back();
    }

    // The count runs on through the rivals, the made-up alliances, the applicants and the lords
    // outside alliances. A lord inserted among the earlier ones would shift the Rid of those that
    // follow, and stored changes would then apply to the wrong lord.
    std::string nextId() { return "lord-" + std::to_string(++counter_); }

    std::string madeUpName() {
        // A name already taken is drawn again, and the rejected draws use up the random stream as
        // well. The limit turns an exhausted stock of names into an error where the loop would
        // otherwise never end.
        for (int attempt = 0; attempt < maxAttempts; ++attempt) {
            std::string name = std::string(familyNames[random_.below(familyNames.size())]) +
                               givenNames[random_.below(givenNames.size())];
            if (taken_.insert(name).second) return name;
        }
        throw std::logic_error("the crowd has run out of names");
    }

    Seeded random_;
    Value lords_ = Value::list();
    std::set<std::string> taken_;
    int counter_ = 0;
};

const Value& crowd() {
    // Built on the first call, which reads TcAllianceLevel through addAlliance. Callers get it as
    // const, so the changes of a game are laid over copies and never reach the shared crowd.
    static const Crowd made;
    return made.lords();
}

/// A neighbour's record with what the save leaves out, which follows from the Rid and the level.
Value filledIn(const Value& neighbour) {
    std::uint64_t seed = crowdSeed;
    // Mixes each byte of the Rid into the seed, with the product wrapping at 64 bits. The same Rid
    // gives the same seed, so the figures filled in do not jump from one call to the next. The
    // cast keeps bytes above 127 from being sign-extended.
    for (const char letter : neighbour["Rid"].asText())
        seed = (seed ^ static_cast<unsigned char>(letter)) * 0x100000001B3ULL;
    Seeded random(seed);
    Value lord = neighbour;
    Value grown;
    growLord(grown, neighbour["NickName"].asText(), neighbour["RoleLevel"].asInt(1), random);
    const std::string allianceId = neighbour["AllianceId"].asText();
    if (!allianceId.empty()) {
        joinAlliance(grown, allianceId, memberRank, random);
        // Replaces the presence that joinAlliance drew: a leader reads as online, any other member
        // as away.
        grown["IsOnline"] = neighbour["AuthLv"].asInt() == leaderRank ? 1 : 0;
        grown["LastSeen"] = hour;
    }
    for (const auto& [field, value] : grown.fields()) {
        // Only gaps are filled; whatever the save states about a neighbour wins over the grown
        // figure.
        if (!lord.has(field)) lord[field] = value;
    }
    return lord;
}

struct AllianceNames {
    std::string name;
    std::string shortName;
};

std::map<std::string, AllianceNames, std::less<>> allianceNames(Game& game) {
    std::map<std::string, AllianceNames, std::less<>> names;
    // Later entries overwrite earlier ones under the same id: first the made-up alliances, then
    // those of the save, and last the player's own, whose current name therefore prevails.
    for (const Value* list : {&madeUpAlliances(), &game.hidden.get("Alliances")}) {
        for (const Value& alliance : list->items()) {
            names[alliance["AllianceId"].asText()] = {alliance["Name"].asText(), alliance["ShortName"].asText()};
        }
    }
    const Value& own = game.data.get("TbAlliance");
    if (const std::string id = game.data.get("TbAllianceMember")["AllianceId"].asText(); !id.empty()) {
        names[id] = {own["Name"].asText(), own["ShortName"].asText()};
    }
    return names;
}

}  // namespace

bool hasWomansName(std::string_view name) {
    return std::ranges::find(womensNames, givenName(name)) != womensNames.end();
}

bool isWomansFace(int masterId) {
    return std::ranges::find(womensSects, masterId) != womensSects.end();
}

int faceFor(std::string_view name, int draw) {
    const bool isWoman = hasWomansName(name);
    if (draw >= 1 && draw <= sects && isWomansFace(draw) == isWoman) return draw;
    const auto pick = [draw](const auto& faces) {
        // The draw wraps round the list of the right sex: for a woman, 4 gives index 3 % 3 = 0 and
        // so sect 2; for a man, 3 gives index 2 and so sect 6. Draws below 1 count as 1.
        return faces.at(static_cast<std::size_t>(std::max(draw, 1) - 1) % faces.size());
    };
    return isWoman ? pick(womensSects) : pick(mensSects);
}

Value worldLords(Game& game) {
    Value lords = Value::list();
    for (const Value& neighbour : game.hidden.get("Neighbours").items()) lords.push(filledIn(neighbour));
    const Value& changes = game.hidden.get("LordChanges");
    for (const Value& lord : crowd().items()) {
        lords.push(lord);
        // Only the crowd needs this step, because changeLord writes a neighbour's changes straight
        // into his record.
        if (const Value& changed = changes[lord["Rid"].asText()]; changed.isMap())
            merge(lords.editItems().back(), changed);
    }
    const auto names = allianceNames(game);
    const std::string ownId = game.data.get("TbAllianceMember")["AllianceId"].asText();
    const bool leadsOwn = !ownId.empty() && game.data.get("TbAllianceMember")["AuthLv"].asInt() == leaderRank;
    for (Value& lord : lords.editItems()) {
        const std::string id = lord["AllianceId"].asText();
        const auto found = names.find(id);
        // An id without a known alliance is cleared in the copy, so that such a lord reads as
        // belonging to none.
        if (id.empty() || found == names.end()) {
            merge(lord, {{"AllianceId", ""}, {"AllianceName", ""}, {"ShortName", ""}});
            continue;
        }
        merge(lord, {{"AllianceName", found->second.name}, {"ShortName", found->second.shortName}});
        // The player holds the lead, and an alliance must not show two leaders.
        if (leadsOwn && id == ownId && lord["AuthLv"].asInt() == leaderRank) lord["AuthLv"] = deputyRank;
    }
    timeline::present(game, lords);
    return lords;
}

// Returns a copy, as the list lives only for this call. The whole world is built each time, so
// code that looks up many lords does better to call worldLords once.
Value findLord(Game& game, const Value& pattern) {
    const Value lords = worldLords(game);
    const Value* lord = findRow(lords, pattern);
    return lord ? *lord : Value();
}

Value alliesOf(Game& game, std::string_view allianceId) {
    Value allies = Value::list();
    // Without this, an empty id would match every lord outside an alliance.
    if (allianceId.empty()) return allies;
    const Value lords = worldLords(game);
    for (const Value& lord : lords.items()) {
        if (lord["AllianceId"].asText() == allianceId) allies.push(lord);
    }
    return allies;
}

void changeLord(Game& game, const Value& rid, const Value& fields) {
    // A neighbour has a record of his own in the save and is edited in place. His stored alliance
    // names follow a new id, and an empty or unknown one clears them.
    if (Value* neighbour = findRow(game.hidden["Neighbours"], {{"Rid", rid}})) {
        merge(*neighbour, fields);
        if (fields.has("AllianceId")) {
            const auto names = allianceNames(game);
            const auto found = names.find(fields["AllianceId"].asText());
            const bool isKnown = found != names.end();
            merge(*neighbour, {{"AllianceName", isKnown ? found->second.name : ""},
                               {"ShortName", isKnown ? found->second.shortName : ""}});
        }
        return;
    }
    // A crowd lord has no record in the save, so only the changed fields are kept under his Rid.
    // Later changes merge into earlier ones, and worldLords applies the result.
    merge(game.hidden["LordChanges"][rid.asText()], fields);
}

std::string rankName(int rank) {
    return rank >= 1 && rank <= std::ssize(rankNames) ? rankNames.at(rank - 1) : "";
}

}  // namespace standin
