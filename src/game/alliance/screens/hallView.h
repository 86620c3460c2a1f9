#pragma once

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "game/alliance/model/allianceHall.h"
#include "game/common/inputBox.h"
#include "platform/display.h"

/// What the main hall's overlay offers its tabs.
namespace allianceHallView {

/// The editing tab's fields, by index.
enum class Field { inNotice = 1, outNotice = 2, name = 3, shortName = 4 };

class HallView {
public:
    virtual ~HallView() = default;
    /// The record of the visit, or the hall's own when the map has none.
    virtual HallRecord& record() = 0;
    virtual void registerField(Field field, const InputBox& input) = 0;
    /// Of one field, or of all when none is named.
    virtual void hideInputField(bool visible, std::optional<Field> field = {}) = 0;
    virtual void updateInfo(const std::string& inNotice) = 0;
    virtual void updateName(const std::string& shortName, const std::string& name) = 0;
    /// Stopped with the information tab's flag when the hall hides.
    virtual void registerPreviewFlag(const Group& flag) = 0;
    /// As its close button does.
    virtual void closeHall() = 0;

    // Where the settings dialog, which shows the same tabs, differs from the hall.
    /// A notice that the server has taken.
    virtual void noticeSaved(Field field, const std::string& text) = 0;
    /// The names that the editing tab starts from: short name, name.
    virtual std::pair<std::string, std::string> names() const = 0;
    /// The flag that the picker starts from, and leaves out of its offer.
    virtual int currentFlag() const = 0;
    /// How many of the table's flags the picker may offer.
    virtual int flagLimit() const = 0;
    /// On the way to the recharge screen.
    virtual void closeForRecharge() { closeHall(); }
    /// What slides up, out of the keyboard's way, while a field is edited on Android.
    virtual Group keyboardLift() = 0;
};

/// The settings dialog is the view while it is open.
void setDialogView(HallView* view);

/// The hall that is open; nothing when it is not.
HallView* current();

/// The tabs' contents, made on their first showing.
Group createInfoTab(const Group& parent);
Group createEditTab(const Group& parent);
Group createFlagTab(const Group& parent);

/// The flags that the picker offers: the table's, less the current one when it is among the first `maxFlagId`, cut
/// to `maxFlagId`.
std::vector<int> offeredFlags(int currentFlag, std::vector<int> table, int maxFlagId);

/// Redraws the information tab's notice from the record; rewrites its title line.
void refreshInfo(const Group& infoTab);
void renameInfo(const Group& infoTab, const std::string& shortName, const std::string& name);

}  // namespace allianceHallView
