#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>

#include "game/pets/model/petRecords.h"
#include "game/rules/goodsRecords.h"
#include "game/rules/petTables.h"
#include "platform/text.h"

/// The pet widgets that several screens share.
namespace petUi {

/// The five stars of a rank; the last lit one can flash.
class PetStarObject : public display::GroupObject {
public:
    void build(int rankId, double spacing = 43);
    void flashLast(const std::string& tag = {});
    void cancelFlash();
    void setLastStarAlpha(double alpha);

private:
    Image last_;
    std::string tag_ = "petStarFlash";
};
using PetStar = Shared<PetStarObject>;

PetStar createPetStar(const Group& parent, int rankId, double spacing = 43);

/// What a card shows of a pet: its own record, or only the kind's first values.
struct PetLook {
    int Class = 0;
    int Rank = 0;
    int Level = 0;
    std::optional<std::int64_t> Power;
    std::optional<PetBuffs> Buffs;
};
PetLook lookOf(const Pet& pet);

/// The celebration of a pet: of a kind that is new, or with `obtained` of one more. A tap on it stops its
/// animations, removes it and then runs `onClose`.
struct NewPetEffect {
    Group group;
    /// Stops its tweens and the timer of its shine, leaving it where it stands.
    std::function<void()> removeEffect;
};
NewPetEffect getNewPetEffect(int kindId, std::optional<PetLook> look, bool obtained, std::function<void()> onClose = {},
                             const std::string& tag = "getNewPetEffect");
/// The card of any pet, which a tap closes.
void showOtherPetInfo(int beastType, int quality, std::optional<PetLook> look = {});

enum class PelletMode { resolve, compose };
/// Composes or resolves the pellet; `petItemUpdate` follows each success.
void createBox(const PetPelletRow& pellet, PelletMode mode, const BagEntry& bagRow);
/// The small line-up of seated pets under a battle report's "灵兽战力 : ", from the top edge of its box; by seat.
struct PetLineUp {
    Group group;
    std::int64_t power = 0;
};
PetLineUp createPetFormation(const Group& parent, const std::map<int, Pet>& seats);

/// What swallowed pets gave back.
void swallowBackAwardBox(const Awards& awards);

/// "神雕+2" in its class's colour, on the name plate with the quality badge.
Group addNamePlate(const Group& parent, Point position, int beastType, int quality, int classId);
/// The name with its class, in the class's colour, on a dark band that paper cannot swallow.
Text addClassName(const Group& parent, Point position, int beastType, int quality, int classId, double size = 24);
/// The bonus rows, two to a line, from their top left; returns the value texts by attribute.
std::vector<Text> addBuffRows(const Group& parent, Point topLeft, int beastType, int quality, const PetBuffs& buffs,
                              double lineHeight = 78);
/// A bonus cut to one decimal towards zero, with its "%".
std::string buffText(double value);
/// A bonus as it is held, with its "%".
std::string heldBuffText(double value);

}  // namespace petUi
