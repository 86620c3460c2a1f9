/*
 * Computes pets' bonuses, previews of growth and sorted lists from the design tables and the
 * player's list, without sending requests or changing a pet. getPetBuffValue holds the bonus
 * formula, and getPetAllBuff applies it to the attributes that getBuffShowCfg names; petMod.cpp
 * stores the result in the pet. The level and class previews share climb. The sorted lists are new
 * lists of the same rows, so reordering them leaves the player's list as it is, but editing a row
 * edits the pet.
 */
#include "game/pets/model/petRules.h"

#include <fmt/format.h>

#include <cmath>

#include <algorithm>

#include "core/common/numbers.h"
#include "core/runtime/runtime.h"
#include "game/pets/model/petMod.h"

namespace petMod {
namespace {

/// The step reached from `step` with that much experience; `rowOf` gives each step's row while there is one.
template <class StepRow>
int climb(int step, std::int64_t pool, Ref<const StepRow> (*rowOf)(int), std::int64_t StepRow::*need) {
    // A step without a row is returned unchanged, whatever the experience.
    if (!rowOf(step)) return step;
    // The cost of a step stands in the row being entered, and an exact match is enough. From step
    // 4 with 250, where steps 5 and 6 need 100 and 200, the first leaves 150, which is too little
    // for the second, so the result is 5. The climb also ends where the table does.
    for (auto next = rowOf(step + 1); next && pool >= (*next).*need; next = rowOf(step + 1)) {
        pool -= (*next).*need;
        ++step;
    }
    return step;
}

int kindId(const Pet& pet) {
    const auto kind = getPetCfg(pet.BeastType, pet.BeastQuality);
    return kind ? kind->Id : 0;
}

}  // namespace

std::string buffIncreaseText(double now, double next) {
    // Both values are cut to one decimal already, so their difference differs from a tenth only by float error.
    const double tenths = std::round((next - now) * 10);
    // From 12.3 to 12.5 the raw difference may be slightly off 0.2, but ten times it rounds to 2
    // and gives "+0.2%". A whole difference drops the decimal: 12.3 to 13.3 gives "+1%".
    if (tenths == 0) return "";
    const double difference = tenths / 10;
    return difference == std::trunc(difference) ? fmt::format("+{}%", static_cast<std::int64_t>(difference))
                                                : fmt::format("+{:.1f}%", difference);
}

double getPetBuffValue(int beastType, int quality, int level, int rankId, int classId, PetAttribute key) {
    const auto kind = getPetCfg(beastType, quality);
    const auto rank = getPetRankCfg(rankId);
    const auto petClass = getPetClassCfg(classId);
    const auto qualityRow = getPetQualityCfg(quality);
    // One missing row makes the whole bonus 0 rather than a partial sum.
    if (!kind || !rank || !petClass || !qualityRow) return 0;

    const double initial = nth(kind->InitialAttribute, static_cast<int>(key));
    const double growth = nth(kind->InitialAttributeRatio, static_cast<int>(key));
    // The rank scales both the initial value and the growth by level, while the class adds a share
    // that the rank does not touch. With initial 10, growth 0.5, level 20, rank ratio 1.2 and
    // class ratio 4 this is 12 + 12 + 2 = 26; a quality ratio of 1.5 then makes it 39.
    const double value =
        initial * rank->AttributeRatio + level * rank->AttributeRatio * growth + petClass->AttributeRatio * growth;
    return common::getNumFormPrecision(value * qualityRow->Ratio, 1);
}

PetBuffs getPetAllBuff(const Pet& pet) {
    PetBuffs buffs;
    // Driven by the display list, so an attribute taken out of that list would also stay 0 in the
    // pets' bonuses.
    for (const auto& attribute : getBuffShowCfg()) {
        buffs.*attribute.buff =
            getPetBuffValue(pet.BeastType, pet.BeastQuality, pet.Level, pet.Rank, pet.Class, attribute.key);
    }
    return buffs;
}

std::vector<AttributeLook> getBuffShowCfg() {
    const std::string icons = "assets/unpack/icon/roleBuff/";
    // The order is that of display and differs from PetAttribute, where precision comes before
    // dodge. Look up a kind's attribute lists by `key`, not by position here.
    return {{PetAttribute::attack, &PetBuffs::attack, "攻击", icons + "role_buff_atk.png"},
            {PetAttribute::health, &PetBuffs::health, "血量", icons + "role_buff_health.png"},
            {PetAttribute::dodge, &PetBuffs::dodge, "闪避", icons + "role_buff10.png"},
            {PetAttribute::precision, &PetBuffs::precision, "命中", icons + "role_buff9.png"},
            {PetAttribute::strike, &PetBuffs::strike, "暴击", icons + "role_buff11.png"},
            {PetAttribute::armor, &PetBuffs::armor, "坚韧", icons + "role_buff12.png"}};
}

std::vector<AttributeLook> getBuffShowCfg(int beastType, int quality) {
    auto attributes = getBuffShowCfg();
    // Hides the attributes that start at 0 for this kind; an unknown kind keeps the full list.
    if (const auto kind = getPetCfg(beastType, quality)) {
        std::erase_if(attributes,
                      [&](const auto& look) { return nth(kind->InitialAttribute, static_cast<int>(look.key)) == 0; });
    }
    return attributes;
}

int getPetAfterAddExpLevel(const WireId& beastId, std::int64_t addExp) {
    const auto pet = getPetInfoWithBeastId(beastId);
    // Experience already held counts towards the next level. The role's own level does not limit
    // this preview, as it does in getPetMaxLvRemainExp.
    return pet ? climb(pet->Level, pet->Exp + addExp, getPetLevelCfg, &PetLevelRow::NeedExp) : 0;
}

std::int64_t getPetMaxLvRemainExp(const WireId& beastId) {
    const auto pet = getPetInfoWithBeastId(beastId);
    if (!pet) return 0;
    std::int64_t needed = 0;
    for (const auto& row : getSetting::TcSpiritBeastLevel) {
        // Adds up the levels above the pet's, up to the role's. A level 3 pet with 40 experience
        // under a level 5 role, with levels 4 and 5 needing 100 and 150, lacks 210. With no level
        // left the sum is 0, and the held experience is not subtracted.
        if (row.Level > pet->Level && row.Level <= runtime::data::Role.RoleLevel) needed += row.NeedExp;
    }
    return needed > 0 ? needed - pet->Exp : 0;
}

std::int64_t getPetBeSwallowedExp(const WireId& beastId) {
    const auto pet = getPetInfoWithBeastId(beastId);
    if (!pet) return 0;
    const auto kind = getPetCfg(pet->BeastType, pet->BeastQuality);
    const auto petClass = getPetClassCfg(pet->Class);
    // A swallowed pet yields the class experience it holds plus the amounts set for its kind and
    // for its class; a missing row adds nothing.
    return pet->ClassExp + (kind ? kind->OfferClassExp : 0) + (petClass ? petClass->AwardClassExp : 0);
}

int getPetAfterSwallowClass(const WireId& beastId, std::int64_t addClassExp) {
    const auto pet = getPetInfoWithBeastId(beastId);
    return pet ? climb(pet->Class, pet->ClassExp + addClassExp, getPetClassCfg, &PetClassRow::NeedClassExp) : 0;
}

Rows<Pet> getPetListSortWithPower() {
    auto pets = getPetList();
    std::ranges::stable_sort(pets, [](const auto& a, const auto& b) {
        // Strongest first; at equal power the lower kind id leads, an unknown kind counting as 0.
        return a->Power != b->Power ? a->Power > b->Power : kindId(*a) < kindId(*b);
    });
    return pets;
}

Rows<Pet> getPetListSortWithQuality() {
    auto pets = getPetList();
    std::ranges::stable_sort(pets, [](const auto& a, const auto& b) {
        // Lowest quality first, and within a quality the highest `BeastType` first.
        return a->BeastQuality != b->BeastQuality ? a->BeastQuality < b->BeastQuality : a->BeastType > b->BeastType;
    });
    return pets;
}

Rows<Pet> getSortTargetPetListWithPower(int beastType, int quality, bool idleOnly, const WireId& exceptBeastId) {
    Rows<Pet> pets;
    for (const auto& pet : getPetList()) {
        const bool isOfKind = pet->BeastType == beastType && pet->BeastQuality == quality;
        if (isOfKind && (!idleOnly || pet->Seat == 0) && pet->BeastId != exceptBeastId) pets.push_back(pet);
    }
    // Weakest first, the order on which getPowerLowestPet relies.
    std::ranges::stable_sort(pets, {}, [](const auto& pet) { return pet->Power; });
    return pets;
}

int getPetNum(int beastType, int quality, bool idleOnly) {
    return static_cast<int>(getSortTargetPetListWithPower(beastType, quality, idleOnly).size());
}

Row<Pet> getPowerLowestPet(int beastType, int quality) {
    // Places count from 1, so this is the first and weakest pet; with no such pet the row is
    // empty.
    return nth(getSortTargetPetListWithPower(beastType, quality), 1);
}

PelletSources getComposeResolvePellet(enums::goodsType itemType, int itemId) {
    const auto isWanted = [=](const AwardTriple& award) { return award.Type == itemType && award.Id == itemId; };
    PelletSources sources;
    // Must be a reference, because the result keeps the addresses of the table's own rows. If
    // several pellets match, the last one in the table stays.
    for (const auto& pellet : getSetting::TcItemSpiritBeastPellet) {
        if (std::ranges::any_of(pellet.ComposeAward, isWanted)) sources.compose = &pellet;
        if (std::ranges::any_of(pellet.ResolveAward, isWanted)) sources.resolve = &pellet;
    }
    return sources;
}

}  // namespace petMod
