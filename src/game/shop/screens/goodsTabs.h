#pragma once

#include "game/common/headMod.h"
#include "game/rules/goodsRecords.h"
#include "ui/widgets/tabSet.h"

/// What the bag, the shop and the VIP items are listed with.
namespace goodsTabs {

inline constexpr double rowPitch = 156;
/// In a row, the middle of the column of buttons.
inline constexpr double buttonX = 216;

/// Widths of a row's description: beside the column of buttons, or across it.
inline constexpr double besideButtons = 292;
inline constexpr double acrossButtons = 430;

/// A row's box with the goods' icon, name and description, about the origin. A count of 0 is not shown.
FramedIcon addGoodsRow(const Group& row, const Award& goods, double descriptionWidth = besideButtons);
void addRowButton(const Group& row, double y, const std::string& text, std::function<void()> onRelease,
                  bool isGray = false);
/// The ingot icon and an amount, in the column of buttons.
Group addPrice(const Group& row, double y, std::int64_t price);

/// The goods' icon with its name beside it, for the top of a confirmation.
void addGoodsHeading(const Group& dialog, double y, const Award& goods);

/// "花费: 600/500", in the warning colour while the ingots are short.
class CostLine : public display::GroupObject {
public:
    /// Which of the figures take the colour of the comparison.
    enum class Coloured { costAndOwned, costAlone };

    /// The ingots owned are read now.
    void build(double lineY, std::int64_t cost, Coloured coloured = Coloured::costAndOwned);
    void setCost(std::int64_t cost);
    bool isShort() const;

private:
    std::int64_t cost_ = 0;
    std::int64_t owned_ = 0;
    Text amount_;
    /// "/" and the ingots owned, apart from the cost when only the cost is coloured.
    Text ownedText_;
};

/// One small tab's rows. A row is made only when it comes near the view, so a full bag opens at once.
class GoodsList : public tabPanel::TabContent {
protected:
    /// Replaces the rows.
    void showRows(int count);
    virtual void fillRow(const Group& row, int index) = 0;

private:
    void addRowsInReach();

    int rowCount_ = 0;
};

/// The four small tabs of the bag or the shop. Each opens on the small tab that the other one showed last.
class CategoryTabs : public tabPanel::TabContent {
public:
    /// `showSmallTab` is for the panel's first showing; `makeList` makes the content of one small tab.
    void build(int showSmallTab, const std::function<Group(const Group& parent, int tab)>& makeList);
    void preShowTab() override;

private:
    int firstSmallTab_ = 1;
};

}  // namespace goodsTabs
