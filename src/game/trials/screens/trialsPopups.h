#pragma once

#include "game/trials/model/trialsTables.h"
#include "ui/widgets/labels.h"

/// The popups of a chapter map's cities, and its star box.
namespace trialsPopups {

void showAttack(Ref<const TrainSectionRow> section, std::function<void()> onMarch);
void showSweep(Ref<const TrainSectionRow> section);

/// In the lower right corner; `refresh` redraws it after a claim.
class StarBoxObject : public display::GroupObject {
public:
    void build(int chapter);
    void refresh();

private:
    void tap();

    int chapter_ = 0;
    StrokeText count_;
    Image chest_;
};

}  // namespace trialsPopups
