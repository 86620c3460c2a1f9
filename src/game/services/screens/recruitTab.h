#pragma once

#include <vector>

#include "game/rules/troopTables.h"
#include "ui/widgets/tabSet.h"

/// What the two service tabs of a recruit hall share: the frame, and the cards of the hall's troops.
class RecruitTab : public tabPanel::TabContent {
public:
    void build(int hallPosition, int hallType);
    void afterShowTab() override;

protected:
    static constexpr double cardsY = 320;
    static constexpr double headingY = 616;
    static constexpr Point buttonPlace{HALF_W, 1084};
    /// Where the recruit tab's button stands: at the foot on the right, beside the time, where the tutorial's
    /// spotlight looks for it.
    static constexpr Point recruitButtonPlace{512, 1055};

    /// A moment after the tab is shown, when the overlay has faded in.
    virtual void buildContent() = 0;

    /// One for each troop. A tap opens the guard's details; `showsDismissals` keeps the count under the card true.
    std::vector<Object> makeCards(bool showsDismissals);
    /// The best troop that the hall can recruit, counted from 1.
    int firstPage() const;
    bool isUnlocked(const DiscipleRow& troop) const { return troop.UnlockLevel <= level; }
    /// The separator under the cards, and the heading of what follows.
    static void addSeparatedHeading(const Group& parent, const std::string& heading);
    static void addTroopName(const Group& parent, const std::string& name, const std::string& note);
    void close() const;

    int position = 0;
    int type = 0;
    int level = 0;
    std::vector<Ref<const DiscipleRow>> troops;
    Group light;
};
