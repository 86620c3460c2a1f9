#pragma once

#include <vector>

#include "game/account/model/inputRules.h"
#include "platform/native/textField.h"

namespace accountUi {

enum class ScreenIndex {
    none,
    login,
    registration,
    forgottenPassword,
    modifyPassword,
    binding,
    quickStart,
    userCentre
};
enum class Direction { forward, back };

struct FieldSpec {
    FieldId id = FieldId::account;
    std::string placeholder;
    std::string text;
};

/// A backdrop that blocks all touches, under a panel that slides in and out and lifts above the keyboard.
class AccountScreen : public display::GroupObject {
public:
    static constexpr Size frameSize{580, 580};

    void build(ScreenIndex index);

    ScreenIndex index() const { return index_; }
    const Group& panel() const { return panel_; }

    /// From the frame's top edge to the title's middle.
    static constexpr double titleY = 62;

    /// Adds the frame to the panel. The result's origin is the middle of the frame's top edge, and holds the content.
    const Group& addFrame(std::string_view title, Size size = frameSize, double titleY = AccountScreen::titleY);
    const Group& frame() const { return frame_; }
    void addBackButton(std::function<void()> onBack);
    /// The official group and the customer service, from `y` down.
    void addContacts(double y);

    native::TextField addField(const FieldSpec& spec, double y);
    std::vector<std::string> fieldTexts() const;
    /// Each placeholder shows while its field is empty and not being edited; call it after a field's text is set.
    void showPlaceholders();
    /// Strips the spaces from the fields, and checks their form. The first that fails is explained in a toast.
    bool checkFields();

    /// Removes the screen and the keyboard.
    void destroy();

    /// Either may be empty. The outgoing screen is destroyed; the incoming one becomes the current screen.
    friend void transition(const Shared<AccountScreen>& outgoing, const Shared<AccountScreen>& incoming,
                           Direction direction);

protected:
    virtual void willLeave() {}
    virtual void fieldGotFocus(FieldId) {}

private:
    void setLifted(bool isLifted);
    void showFields(bool areShown);
    void slideOut(double towards);
    void slideIn(double towards, Millis delay);

    ScreenIndex index_ = ScreenIndex::none;
    Group panel_;
    Group frame_;
    double frameWidth_ = 0;
    double titleY_ = 0;
    struct Field {
        FieldId id;
        native::TextField field;
        Text placeholder;
    };
    std::vector<Field> fields_;
    bool isLifted_ = false;
};

using Screen = Shared<AccountScreen>;

void transition(const Screen& outgoing, const Screen& incoming, Direction direction);

void makeCurrent(const Screen& screen);
/// Empty when it has gone.
Screen currentScreen();

bool isPortrait();
void blockTouches(Millis span = 200ms);

}  // namespace accountUi
