#include "standin/pets.h"

namespace standin {

namespace {

constexpr int powerPerQuality = 500;
constexpr int powerPerLevel = 40;
constexpr int powerPerRank = 150;
constexpr int powerPerClass = 250;

}  // namespace

double petPower(const Value& pet) {
    // As a fraction, so that no level that a save holds overflows it.
    const auto steps = [&pet](const char* field) { return static_cast<double>(pet[field].asInt()) - 1; };
    return powerPerQuality * static_cast<double>(pet["BeastQuality"].asInt()) + powerPerLevel * steps("Level") +
           powerPerRank * steps("Rank") + powerPerClass * steps("Class");
}

}  // namespace standin
