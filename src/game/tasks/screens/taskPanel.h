#pragma once

#include "game/tasks/model/taskRecords.h"
#include "ui/widgets/chestButton.h"
#include "ui/widgets/labels.h"

namespace taskPanel {

/// The strip of the home city that names the recommended task, and leads to it or claims its award.
class TaskBar : public display::GroupObject {
public:
    void build();
    /// Reads the home tasks again.
    void update();
    void change(const std::string& sceneName);

private:
    void act();
    void claim();
    void slideContentIn();

    Group content_;
    Text text_;
    StrokeText status_;
    Image icon_;
    Group reward_;
    ChestButton chest_;
};

Shared<TaskBar> newTaskPanel(const Group& parent);
/// Hides the bar, or lets it show again where it belongs.
void setIsShowTaskPanel(bool isShown);

}  // namespace taskPanel
