#pragma once

#include <functional>
#include <string>

#include "game/trials/model/lostSkillMod.h"
#include "platform/text.h"

/// What the lost-skill hall's tabs share.
namespace lostSkillParts {

inline constexpr std::array<const char*, 4> classNames{"力士", "刺客", "剑客", "毒师"};
inline constexpr std::array<const char*, 4> attributeNames{"武功", "身法", "内力", "经脉"};
/// The bonuses that each attribute gives: the first and the second.
inline constexpr std::array<std::array<const char*, 2>, 4> bonusNames{
    {{"攻击", "命中"}, {"血量", "闪避"}, {"攻击", "暴击"}, {"血量", "坚韧"}}};

/// A class's head: its portrait, its rank and its red point.
class ClassHeadObject : public display::GroupObject {
public:
    void build(int jobId);
    void focus(bool isFocused);
    void update(std::optional<int> rank, std::optional<bool> redPoint = {});

private:
    Image frame_;
    Image light_;
    Group face_;
    Image star_;
    Text rank_;
    Image dot_;
    Image arrow_;
};
using ClassHead = Shared<ClassHeadObject>;

/// Four heads in a row; `onChoose` hears a class other than the present one.
std::vector<ClassHead> addHeads(const Group& parent, double y, std::function<void(int)> onChoose);

Group addEssenceLine(const Group& parent, Point left, Text& amount);

}  // namespace lostSkillParts

namespace lostSkillDialog {
Group create(const Group& parent);
void cancelTimer();
}  // namespace lostSkillDialog

namespace lostSkillStarUp {
inline constexpr auto starUpTag = "skillDialog_StarUpSuccess";
/// The stars of a rank centred on `centre` of `group`, the last stamped in and all of them glowing once. Takes every
/// touch until the glow is gone, and then runs `listener`.
void starStamp(const Group& group, int rank, Point centre, std::function<void()> listener = {});
/// What a class's new rank brings. Once its details are written a tap closes it, running `onClose` first.
void showCelebration(int jobId, int rank, std::function<void()> onClose);
}  // namespace lostSkillStarUp

namespace lostSkillStorage {
Group create(const Group& parent);
}

/// The six attributes' panel of a class page, which counts up to new values.
class SkillAttributesObject : public display::GroupObject {
public:
    void build(int jobId, std::array<double, 4> values, std::int64_t power);
    void update(std::int64_t power, const std::array<double, 4>& values);

private:
    void write();
    /// The compose light, and the gains revealed over it.
    void showGains(const std::vector<std::string>& gains);

    int jobId_ = 0;
    std::array<double, 4> values_{};
    std::int64_t power_ = 0;
    Text powerText_;
    std::array<Text, 4> rows_;
    Group effect_;
};
using SkillAttributes = Shared<SkillAttributesObject>;

namespace potencyDialog {
/// Opens over everything with the levels that the query brought.
void create(int jobId, int rank, const std::vector<lostSkillMod::Potency>& potencies, SkillAttributes panel);
}  // namespace potencyDialog
