#pragma once

#include "game/contest/screens/contestMap.h"
#include "ui/widgets/buttons.h"
#include "ui/widgets/popups.h"

/// The box of a tapped manor: its figures, buff, holder and garrison, and the attack, raid or withdrawal open to the
/// player with their countdowns.
class ManorInfoBoxObject : public ManorBox {
public:
    void build(const ManorItem& item, const ContestMap& map, const ManorDetail& detail);
    /// Shows a fresh detail: the box is replaced, or closed with a toast when the guards hold the manor.
    void updateStatus(const ManorDetail& detail) override;
    void removeGroup() override;

private:
    struct Countdowns {
        std::optional<std::int64_t> protectionEnd;
        std::optional<std::int64_t> attackEnd;
        std::optional<std::int64_t> raidEnd;
    };

    void release() override;
    void addBody(const Group& body, const ManorDetail& detail);
    void addButtons(const ManorDetail& detail);
    void tick();
    void withdraw();
    void attack(bool isRaid);

    ManorItem item_;
    ContestMap map_;
    ManorDetail detail_;
    PopupBox box_;
    bool isHostile_ = false;
    Countdowns ends_;
    Group buffPanel_;
    std::function<void()> updateBuffTime_;
    ImageButton raid_, raidGrey_, attack_, attackGrey_;
    Text protection_, attackCd_, raidCd_, raidBonus_;
    timer::Handle timer_;
};

namespace pvpUi {

/// Asks the manor's detail and opens its box.
void manorInfoBox(const ManorItem& item, const ContestMap& map);

/// Shows a detail on the manor and in its box; `Status` 1 closes the box with a toast.
void showManorDetail(const ManorItem& item, const ContestMap& map, ManorDetail detail);

/// Asks the manor's detail again for an open box, and hands it over if the box is still open.
void refreshOpenBox(const ManorItem& item, const ContestMap& map);

/// The buff of a manor, with the time it has left; without one, "暂无增益信息".
Group createBuffPanel(const Group& parent, const ManorBuff& buff, Point position, std::function<void()>& refresh);

}  // namespace pvpUi
