#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "platform/scrollView.h"

namespace myWidget {

/// The tag of every tween by which lists, tabs and title bars fly in and out.
inline constexpr const char* viewEffectTag = "view_effect";

struct ViewEffect {
    /// Absent: 400 ms on entering, none on leaving.
    std::optional<Millis> delay;
    std::function<void()> listener;

    void finish() const {
        if (listener) listener();
    }
};

/// One object's part in an effect: hidden until it flies in from that far to the right, or flying that far and hidden.
void flyIn(const Object& object, double from, Millis delay, std::function<void()> onLanding = {});
void flyOut(const Object& object, double distance, Millis delay, std::function<void()> onGone = {});

enum class ExtraPlace { up, down };
enum class EffectList { all, rows, extraUp, extraDown };

/// A scroll view whose visible rows fly in from the right one after another.
class EffectScrollViewObject : public widget::ScrollViewObject {
public:
    /// Adds a row to the content and to the effects.
    void insertInto(const Object& row);
    /// A new row at that place of the content.
    Group newRow(Point position);
    /// Lets an object outside the view take part, before or after the rows.
    void addExtra(const Object& object, ExtraPlace place = ExtraPlace::up);
    int getTableLength(EffectList list = EffectList::all) const;
    /// What an effect would move now, in order.
    std::vector<Object> getEffectTable();

    void enterEffect(ViewEffect effect = {});
    void exitEffect(ViewEffect effect = {});

protected:
    void release() override;

private:
    std::vector<Object> tScrollTable_;
    std::vector<Object> tExtraUp_;
    std::vector<Object> tExtraDown_;
};

}  // namespace myWidget

using EffectScrollView = Shared<myWidget::EffectScrollViewObject>;

namespace myWidget {

EffectScrollView customScrollView(const widget::ScrollViewOptions& options);

}  // namespace myWidget

namespace gameUiMod2 {

/// Stops every enter and exit effect where it is.
void cancelViewEffect();

}  // namespace gameUiMod2
