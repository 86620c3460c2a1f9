#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "platform/scrollView.h"

namespace myWidget {

struct AccordionOptions {
    Group parent;
    /// The centre of the view.
    double x = 0;
    double y = 0;
    double width = SCREEN_W;
    double height = SCREEN_H;
    /// The next three do not apply to the fixed-row list. Extra room under an open detail:
    double difY = 0;
    /// Where a detail starts its slide, from its place.
    double offsetStartY = -50;
    /// Closing a detail scrolls back to `preY`.
    bool backFlag = true;
    std::function<void(const widget::ScrollEvent&)> listener;
};

/// Both are placed by the caller, in the coordinates of the scrolling content, as if every detail were closed.
struct AccordionItem {
    Object header;
    /// May be empty.
    Object detail;
    std::function<void()> openListener;
    std::function<void()> closeListener;
};

/// What the two accordion lists share. Indexes count from 1.
class AccordionBase : public display::GroupObject {
public:
    widget::ScrollView view;

    void insertItems(std::vector<AccordionItem> items);
    void insertItems(const std::vector<Object>& headers, const std::vector<Object>& details);
    /// 0 when every detail is closed.
    int openIndex() const { return open; }

protected:
    struct Entry : AccordionItem {
        /// From the header down to its detail.
        double difY = 0;
        tween::Handle motion;
        double targetY = 0;

        /// Where the header is, or is going.
        double restY() const { return tween::isRunning(motion) ? targetY : header->y; }
    };

    void buildView(const AccordionOptions& options);
    void release() override { entries.clear(); }
    int count() const { return static_cast<int>(entries.size()); }
    Entry& entry(int index) { return entries.at(index - 1); }
    bool hasDetail(int index) const;
    /// Moves the rows `first` to `last` with their details. With no row or no time it is done at once.
    tween::Handle moveRows(int first, int last, double distance, Millis time, std::function<void()> onArrival = {});
    void fitScrollHeight();
    /// The content position that has a header at `headerY` near the top of the view.
    static double positionShowing(int index, double headerY);

    std::vector<Entry> entries;
    int open = 0;
    /// How far the open detail has pushed the rows below it.
    double gap = 0;

private:
    Group details_;
    Group headers_;
};

/// Headers, of which one at a time shows its detail and pushes the others down.
class AccordionObject : public AccordionBase {
public:
    /// The content position to return to when the detail closes.
    double preY = 0;

    void build(const AccordionOptions& options);
    /// Opens that detail, or closes it if it is the open one. With `isInstant` the rows below jump.
    void showSubItem(int index, bool isInstant = false);

private:
    void closeOpenDetail(int next, std::function<void()> onClosed);
    void openDetail(int index, bool isInstant);
    void finishClosing();
    void setBusy(bool isBusy);

    Object blocker_;
    double extraRoom_ = 0;
    double slideOffset_ = 0;
    bool scrollsBack_ = true;
    /// The closing or the opening under way.
    tween::Handle step_;
};

/// The same for headers `rowHeight` apart: it scrolls to the header first, and back again on closing.
class FixedAccordionObject : public AccordionBase {
public:
    static constexpr double rowHeight = 190;

    void build(const AccordionOptions& options) { buildView(options); }
    /// Not to be called again before `done`.
    void showSubItem(int index, std::function<void()> done = {});

private:
    void scrollThen(double position, std::function<void()> next);
    void scrollAndOpen(int index, std::function<void()> done);
    void openDetail(int index, std::function<void()> done);
    void closeDetail(std::function<void()> next);
    void closeAndScrollBack(std::function<void()> done);
    void switchDownTo(int index, std::function<void()> done);

    double positionWhenOpened_ = 0;
    double positionToReturnTo_ = 0;
};

}  // namespace myWidget

using Accordion = Shared<myWidget::AccordionObject>;
using FixedAccordion = Shared<myWidget::FixedAccordionObject>;

namespace myWidget {

Accordion newListView(const AccordionOptions& options);
FixedAccordion newListView1(const AccordionOptions& options);

}  // namespace myWidget
