/*
 * Turns a contest notice into coloured runs of text and draws them. The event type picks the
 * sentence, with each piece marked by a role, and the style then picks the palette number for each
 * role and decides whether a buff's effect is spelled out. Drawing goes through the same runs, so
 * a type that yields none also draws nothing.
 */
#include "game/contest/screens/noticeText.h"

#include "core/globals.h"
#include "game/contest/model/pvpMod.h"
#include "ui/widgets/labels.h"
#include "ui/widgets/popups.h"

namespace pvpUi {
namespace {

struct ColorSet {
    int normal;
    int red;
    int green;
};

enum class Role { normal, red, green };

// Puts the alliance in front when there is one: "Li" of "Sun" reads "(Sun)Li", and without an
// alliance just "Li".
std::string named(const std::string& name, const std::optional<ShownName>& alliance) {
    return alliance ? "(" + *alliance + ")" + name : name;
}

// Name and level run together, as in "NameLV.3". An id without a table row gives an empty string,
// so the sentence stays but names no manor.
std::string manorPart(int manorId) {
    const auto row = pvpMod::getPvpManorCfg(manorId);
    if (!row) return {};
    return row->Name + "LV." + std::to_string(row->Level);
}

}  // namespace

// The two vectors of the result run in parallel, one colour per text. A type 0 notice in list
// style has attacker, verb and manor, coloured 9, 11 and 7; as a banner the same runs get 8, 3 and
// 6.
NoticeRuns noticeRuns(const ContestNotice& notice, NoticeStyle style) {
    const ColorSet colors = style == NoticeStyle::list ? ColorSet{11, 9, 7} : ColorSet{3, 8, 6};
    // Matters for the buff types 4, 5 and 6 alone: the short form leaves out what the buff does.
    const bool isShort = style == NoticeStyle::buffTip;
    const auto attacker = named(notice.AName, notice.AAlliance);
    const auto defender = named(notice.DName, notice.DAlliance);
    const auto manor = manorPart(notice.ManorId);

    std::vector<std::pair<std::string, Role>> parts;
    using enum Role;
    switch (notice.EventType) {
        case 0:
            parts = {{attacker, red}, {"占领了", normal}, {manor, green}};
            break;
        case 1:
            parts = {{attacker, red}, {"战胜了", normal}, {defender, red}, {"并占领了", normal}, {manor, green}};
            break;
        // Both expulsions read alike, and they name the defender, since he is the one driven out.
        case 3:
        case 7:
            parts = {{"御林军将", normal}, {defender, green}, {"驱逐出了", normal}, {manor, green}};
            break;
        case 4:
            // A braced list has no type of its own, so each branch of the conditional has to name
            // the vector's type.
            parts = isShort ? decltype(parts){{manor, green}, {"获得富饶之城增益", normal}}
                            : decltype(parts){{manor, green}, {"获得富饶之城增益,占领", normal}, {"收益翻倍", green}};
            break;
        case 5:
            parts = isShort ? decltype(parts){{manor, green}, {"获得腐败之城减益", normal}}
                            : decltype(parts){{manor, green}, {"获得腐败之城减益,占领", normal}, {"收益减少50%", red}};
            break;
        case 6:
            parts = isShort
                        ? decltype(parts){{manor, green}, {"已获得神武之力增益", normal}}
                        : decltype(parts){
                              {manor, green}, {"已获得神武之力增益,占领后联盟成员", normal}, {"攻击力增加20%", green}};
            break;
        // Type 2 also ends here, so a repelled attack has no notice text.
        default:
            return {};
    }
    NoticeRuns runs;
    for (const auto& [text, role] : parts) {
        runs.texts.push_back(text);
        runs.colors.push_back(role == red ? colors.red : role == green ? colors.green : colors.normal);
    }
    return runs;
}

Group createHegemonyNoticeText(const Group& parent, const ContestNotice& notice, NoticeStyle style, Point position) {
    auto runs = noticeRuns(notice, style);
    // Callers get a null group here and must check it before using the result.
    if (runs.texts.empty()) return nullptr;
    return uiMod::mulColorText({.parent = parent,
                                .x = position.x,
                                .y = position.y,
                                .strs = std::move(runs.texts),
                                .colors = std::move(runs.colors),
                                .size = 24 + addTxtSize,
                                .width = style == NoticeStyle::banner ? 500.0 : 400.0,
                                .lineNum = style == NoticeStyle::banner ? 1 : 0});
}

void joinListBox() {
    // The list has no rows to draw: the box stays empty whatever the reply's ranks.
    const auto content = display::newGroup();
    gameUiMod::showBubblePopup({.title = "参赛名单", .showG = content});
}

}  // namespace pvpUi
