#pragma once

#include <array>
#include <functional>
#include <optional>

#include "core/event/eventManager.h"
#include "core/event/listening.h"
#include "platform/scrollView.h"
#include "platform/text.h"
#include "platform/timer.h"

/// The trials overlay's head-up bar: the chapter's title, the strip of chapters, the challenges and the side buttons.
class TrialsMainUiObject : public display::GroupObject {
public:
    /// Shows a chapter's map.
    display::Callback<void(int)> onChapter{this};

    void build(int chapter);

    /// `onDone` gets the button's place on the screen.
    void btnScrollChapter(int chapter, std::optional<Millis> time, std::function<void(Point)> onDone);
    void setSelectChapterBtn(int chapter);
    void gotoChapter(int chapter);
    void setChapterUnlock(int chapter);
    void checkChapterAward(int chapter);
    /// Stops the tick and the listeners.
    void clean();

private:
    struct ChapterButton {
        Group group;
        Image background;
        Image light;
        Image dot;
    };

    void addTopBar();
    void addStrip();
    void addSideButtons();
    void addCountLine();
    void writeTitle();
    void tick();
    void checkReportDot();
    void checkLostSkillDot();
    void openLostSkills();
    void openHospital();

    int chapter_ = 1;
    int shownCount_ = -1;
    int cap_ = 10;
    int period_ = 60;
    std::int64_t nextRegain_ = 0;
    Text title_;
    Text region_;
    widget::ScrollView strip_;
    std::array<ChapterButton, 18> buttons_;
    Text countLine_;
    Text countDown_;
    Group hospital_;
    Text cureTime_;
    Image reportDot_;
    Image lostSkillDot_;
    timer::Handle atkNumPowerTimer_;
    eventManager::Listening listening_;
};
using TrialsMainUi = Shared<TrialsMainUiObject>;

namespace trialsHospitalDialog {

/// Slides up the hospital's list of the wounded over the trials.
Group create();

}  // namespace trialsHospitalDialog
