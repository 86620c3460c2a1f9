/*
 * Checks typed alliance texts against settings that are halved from width units to characters.
 */
#include "game/alliance/model/allianceNaming.h"

#include <algorithm>

#include "core/common/text.h"
#include "core/tables/getSettingMod.h"

namespace allianceNaming {

Limits limits() {
    using getSettingMod::getEnvCfg;
    return {.name = getEnvCfg("AllianceNameLength", 16) / 2,
            .shortName = getEnvCfg("AllianceShortNameLength", 4) / 2,
            .notice = getEnvCfg("AllianceNoticeLength", 120) / 2};
}

int count(std::string_view text) {
    // Width 3 counts (3 + 1) / 2 = 2, so a lone ASCII letter at the end takes a whole character.
    return (common::wlen(text) + 1) / 2;
}

bool isTooLong(std::string_view text, int halvedLimit) {
    return count(text) > halvedLimit;
}

std::optional<std::string> refusal(std::string_view word, std::string_view text, int halvedLimit, bool needsText) {
    if (needsText && text.empty()) return std::string(word) + "不能为空";
    // Has to follow the empty test: all_of is true of an empty text, which would then be refused
    // for its spaces.
    if (needsText && std::ranges::all_of(text, [](char c) { return c == ' '; })) {
        return std::string(word) + "不能全为空格";
    }
    if (isTooLong(text, halvedLimit)) return std::string(word) + "字数超出上限";
    return {};
}

}  // namespace allianceNaming
