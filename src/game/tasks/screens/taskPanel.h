#pragma once

#include "game/tasks/model/taskRecords.h"
#include "game/tasks/sceneNames.h"
#include "ui/widgets/chestButton.h"
#include "ui/widgets/labels.h"

namespace taskPanel {

/// The task strip as it is drawn.
class TaskBar : public TaskStrip {
public:
    void build();
    void update() override;
    void change(const std::string& sceneName) override;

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

/// Hides the bar, or lets it show again where it belongs.
void setIsShowTaskPanel(bool isShown);

}  // namespace taskPanel
