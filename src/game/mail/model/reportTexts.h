#pragma once

#include <optional>
#include <string>
#include <vector>

#include "core/enums/battle.h"
#include "game/mail/model/reportDetails.h"
#include "game/mail/model/reportRecords.h"
#include "game/rules/goodsRecords.h"

/// What reports say in words, and what they read from their texts.
namespace reportTexts {

/// The line under a report's title in the list; empty for the kinds and cases that have none.
std::string description(const ReportEntry& entry);

/// A run of the battle sentence, in a palette colour.
struct Run {
    std::string text;
    int color = 14;

    bool operator==(const Run&) const = default;
};

/// Who fought, as the battle sentence names them.
struct Sides {
    std::string selfName;
    std::string targetName;
    std::string enemyName;
    int targetLv = 0;
    enums::battleType battleType{};
    int isAttacker = 0;
    std::string owerId;
    std::string defendId;
};

/// Who attacked whom, from the side of `owerId`.
std::vector<Run> battleSentence(const Sides& sides);

/// Why a march came back, with the target where the reason names one.
std::string returnLine(const ReturnReport& report);

/// "type,id,count;..." as awards; an entry that is not three whole numbers is left out.
std::vector<Award> parseSpoils(const std::string& spoils);

/// The icon of a gathering's gain: `ResType` 1 to 5, or -1 for ingots. Nothing for any other value, which no file
/// name may be made of.
std::optional<std::string> gainIconPath(int resType);

/// Whether a battle counts as won for `owerId`, and the 霸道 experience that it shows.
struct Outcome {
    bool isWon = false;
    std::int64_t experience = 0;
};
Outcome battleOutcome(const BattleReport& report, const std::string& owerId);

}  // namespace reportTexts
