// The lost skills: composing them from fragments, their stars and potencies, and decomposing fragments.
#include <algorithm>

#include "core/enums/goods.h"
#include "standin/actions.h"

using namespace standin;
using enum enums::goodsType;

namespace {

constexpr int slots = 6;
constexpr int maxRank = 8;
constexpr int powerPerPoint = 2;
// The order is that of the numbers in the `Attribute` list: `addEffects` uses the position found
// here as the index there.
constexpr std::array<const char*, 4> attributes{"Wugong", "Shenfa", "Neili", "Jingmai"};
// Indexed by quality less one, with `qualityOf` keeping the quality within 1 to 4.
constexpr std::array<int, 4> essenceByQuality{3, 4, 6, 10};

Value& skillsOf(Game& game, const Value& jobId) {
    return requireRow(game.data["TbLostSkill"], {{"JobId", jobId}}, "职业不存在");
}

const Value& rankRow(const Value& jobId, int rank) {
    return tableRow("TcJobRank", {{"JobId", jobId}, {"Rank", rank}});
}

// Adds the effects to the attribute totals, passing over attributes that are not among the four.
// `Power` is then computed anew from all totals, not added to, so it cannot drift from them: 10,
// 20, 30 and 40 give 100 * 2 = 200. A fraction is cut off.
void addEffects(Value& skills, const Value& effects) {
    for (const Value& effect : effects.items()) {
        const auto found = std::ranges::find(attributes, effect["Attribute"].asText());
        if (found == attributes.end()) continue;
        add(skills["Attribute"].editItems().at(static_cast<std::size_t>(found - attributes.begin())),
            effect["Value"].asNumber());
    }
    double total = 0;
    for (const Value& value : skills["Attribute"].items()) total += value.asNumber();
    skills["Power"] = static_cast<std::int64_t>(total * powerPerPoint);
}

// A piece without a row counts as quality 1, and a quality out of range is clamped, so 7 becomes 4
// and the index into `essenceByQuality` stays valid.
int qualityOf(int pieceId) {
    const Value* row = findRow(table("TcLostSkillPieces"), {{"PieceId", pieceId}});
    return row ? std::clamp(row->get("Quanlity").asInt(), 1, 4) : 1;
}

// The levels are kept by class in the hidden part of the save. The list is created on first use,
// so callers can search or extend it without a check.
Value& potencies(Game& game, const Value& jobId) {
    Value& all = game.hidden["Potencies"][jobId.asText()];
    setDefault(all, Value::list());
    return all;
}

}  // namespace

ACTION(13002) {
    Value& skills = skillsOf(game, request["JobId"]);
    const int slot = request["SlotId"].asInt();
    require(slot >= 1 && slot <= slots, "绝学位置有误");
    // Slots count from 1 in the request and from 0 in the list, and 0 in the list means that the
    // skill is not mastered yet.
    Value& held = skills["Slot"].editItems().at(static_cast<std::size_t>(slot - 1));
    require(held.asInt() == 0, "该绝学已掌握");
    const int skillId =
        rankRow(request["JobId"], skills["Rank"].asInt())["Slots"].at(static_cast<std::size_t>(slot - 1)).asInt();
    const Value& skill = tableRow("TcLostSkill", {{"Id", skillId}});
    // The pieces of a skill share its id, so `skillId` names both what is charged and what is
    // learned. The slot is filled after the charge.
    reply["PiecesCount"] = chargeItem(game, static_cast<int>(PIECES), skillId, skill["UnlockCond"]["Num"].asInt64());
    held = skillId;
    addEffects(skills, skill["Effect"]);
    merge(reply, pick(skills, {"Slot", "Power", "Attribute", "Rank"}));
}

// Trades six mastered skills for the next rank. The slots empty again, but what the skills added
// to the attributes stays, and the effect of the new rank comes on top.
ACTION(13003) {
    Value& skills = skillsOf(game, request["JobId"]);
    require(skills["Rank"].asInt() < maxRank, "已达最高星级");
    for (const Value& held : skills["Slot"].items()) require(held.asInt() != 0, "集齐6件绝学方可升星");
    add(skills["Rank"], 1);
    skills["Slot"] = Value::list({0, 0, 0, 0, 0, 0});
    // The rank has been raised above, so this reads the row of the rank just reached.
    addEffects(skills, rankRow(request["JobId"], skills["Rank"].asInt())["Effect"]);
    merge(reply, {{"Rank", skills["Rank"]},
                  {"Slots", skills["Slot"]},
                  {"Power", skills["Power"]},
                  {"Attribute", skills["Attribute"]},
                  {"Status", 1}});
}

ACTION(13004) {
    reply["PotencyList"] = potencies(game, request["JobId"]);
}

ACTION(13005) {
    Value& skills = skillsOf(game, request["JobId"]);
    // The current rank decides both which potencies are open and how far they may rise.
    const Value& rank = rankRow(request["JobId"], skills["Rank"].asInt());
    bool isUnlocked = false;
    for (const Value& id : rank["PotencyList"].items()) isUnlocked = isUnlocked || id == request["PotencyId"];
    require(isUnlocked, "潜能尚未解锁");
    Value& entry = ensureRow(potencies(game, request["JobId"]), {{"PotencyId", request["PotencyId"]}});
    const int level = above(entry["Lv"].asInt());
    require(level <= rank["MaxPotencyLv"].asInt(), "等级已达上限");
    // The row of the level to be reached holds its cost and its effect.
    const Value& next =
        tableRow("TcPotencyLevel", {{"JobId", request["JobId"]}, {"PotencyId", request["PotencyId"]}, {"Lv", level}});
    require(game.role("Essence").asInt64() >= next["Cost"].asInt64(), "绝学精华不足");
    add(game.role("Essence"), -next["Cost"].asNumber());
    entry["Lv"] = level;
    addEffects(skills, next["Effect"]);
    merge(reply, {{"Level", level},
                  {"Attribute", skills["Attribute"]},
                  {"Power", skills["Power"]},
                  {"Essence", game.role("Essence")}});
}

ACTION(13006) {
    const int pieceId = request["PieceId"].asInt();
    reply["Count"] = chargeItem(game, static_cast<int>(PIECES), pieceId, 1);
    // A piece of quality 3 gives `essenceByQuality[2]`, which is 6.
    add(game.role("Essence"), essenceByQuality[static_cast<std::size_t>(qualityOf(pieceId) - 1)]);
    reply["Essence"] = game.role("Essence");
}

// The client's rule: the fragments of ranks below the class's quality, and of mastered skills that the next rank
// replaces.
ACTION(13007) {
    // May hold an id more than once; it is only searched, so repeats do not count twice.
    std::vector<int> spare;
    for (const Value& skills : game.data["TbLostSkill"].items()) {
        const Value& current = rankRow(skills["JobId"], skills["Rank"].asInt());
        for (const Value& row : table("TcJobRank").items()) {
            // Leaves the ranks of the same class whose quality is below the present one; all their
            // skills are spare, mastered or not.
            if (row["JobId"] != skills["JobId"] || row["Quanlity"].asInt() >= current["Quanlity"].asInt()) continue;
            for (const Value& id : row["Slots"].items()) spare.push_back(id.asInt());
        }
        if (skills["Rank"].asInt() < maxRank) {
            const Value& next = rankRow(skills["JobId"], skills["Rank"].asInt() + 1);
            for (std::size_t slot = 0; slot < slots; ++slot) {
                const int held = skills["Slot"].at(slot).asInt();
                // A skill that the next rank asks for again in the same slot is kept, since its
                // pieces will be needed once the slots empty.
                if (held != 0 && current["Slots"].at(slot) != next["Slots"].at(slot)) spare.push_back(held);
            }
        }
    }
    for (Value& entry : game.data["TbItemData"].editItems()) {
        const int id = entry["ItemId"].asInt();
        if (entry["ItemType"].asInt() != static_cast<int>(PIECES) || std::ranges::find(spare, id) == spare.end()) {
            continue;
        }
        // The whole stack goes at once: 5 pieces of quality 4 give 10 * 5 = 50.
        add(game.role("Essence"), static_cast<double>(essenceByQuality[static_cast<std::size_t>(qualityOf(id) - 1)] *
                                                      entry["Count"].asInt64()));
        entry["Count"] = 0;
    }
    // Emptied rows are removed after the loop, since removing them inside it would invalidate the
    // iteration.
    removeRows(game.data["TbItemData"], {{"ItemType", static_cast<int>(PIECES)}, {"Count", 0}});
    reply["Essence"] = game.role("Essence");
}
