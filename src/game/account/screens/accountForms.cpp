/*
 * Builds the account screens for registering, changing a password, binding an account and
 * recovering a password. The first three each describe themselves in a `Form`, from which
 * `createForm` lays out the fields and the button; pressing it runs `confirm`, which checks the
 * texts and sends them to the account layer. The recovery screen only shows how to reach customer
 * service. All four share `createScreen` for the frame, the way back to the login and the
 * tracking.
 */
#include "game/account/model/trackMod.h"
#include "game/account/screens/accountStyle.h"
#include "game/account/screens/accountTools.h"
#include "game/account/screens/screenBuilders.h"

namespace accountUi {
namespace {

using enum FieldId;
using Texts = std::vector<std::string>;

// Entries, counted from 1, of the screen's group in `SCENETRACKCONF`, so the numbers must match
// the order of the rows there.
enum TrackPoint { shown = 1, confirmed = 2, left = 3 };

constexpr auto samePasswordAndAccount = "密码不能与账号相同";

// The texts passed to `objection` and `send` stand in the order of `fields`, so moving a field
// means changing the indices in both. `confirm` calls both without a null check, so a form has to
// set them. As plain function pointers they take only lambdas that capture nothing.
struct Form {
    ScreenIndex index = ScreenIndex::none;
    std::string trackGroup;
    std::string title;
    std::string confirmButton;
    std::vector<FieldSpec> fields;
    /// What is wrong with texts that are each well formed; null when nothing is.
    const char* (*objection)(const Texts&) = nullptr;
    void (*send)(const Texts&, AccountCallback) = nullptr;
};

Screen createScreen(ScreenIndex index, const std::string& title, const std::string& trackGroup, int backTrackPoint) {
    const auto screen = display::make<AccountScreen>(layer(), index);
    screen->addFrame(title);
    // Captures copies, because the button is pressed long after the caller's strings are gone.
    screen->addBackButton([=] {
        trackMod::trackAccountScreen(trackGroup, backTrackPoint);
        transition(screen, accountLogin(), Direction::back);
    });
    trackMod::trackAccountScreen(trackGroup, shown);
    // The password change alone leaves the agreement strip where it stands.
    if (index != ScreenIndex::modifyPassword) raiseUserProtocol();
    return screen;
}

void confirm(const Screen& screen, const Form& form) {
    // Each field is checked by itself first, so `objection` compares only well-formed texts. A
    // refusal at either step is neither tracked nor sent, and the screen stays for another try.
    if (!screen->checkFields()) return;
    const auto texts = screen->fieldTexts();
    if (const char* objection = form.objection(texts)) return accountTools::showStateInfo(objection);
    trackMod::trackAccountScreen(form.trackGroup, confirmed);
    form.send(texts, completion(screen));
}

Screen createForm(const Form& form) {
    constexpr double middleOfFields = 294;
    constexpr double heightOfFields = 328;
    const auto screen = createScreen(form.index, form.title, form.trackGroup, left);
    // Spreads the fields evenly around the middle. Four fields get a pitch of 328 / 4 = 82 and
    // stand at 171, 253, 335 and 417. The floor of 3.4 keeps shorter forms from spreading too far:
    // three fields get about 96.5 and stand near 197.5, 294 and 390.5.
    const double pitch = heightOfFields / std::max(3.4, static_cast<double>(form.fields.size()));
    double y = middleOfFields - pitch * static_cast<double>(form.fields.size() - 1) / 2;
    for (const auto& field : form.fields) {
        screen->addField(field, y);
        y += pitch;
    }
    // The button keeps its own copy of the form, since the callers pass a temporary.
    accountStyle::newButton(screen->frame(), form.confirmButton, {0, 510}, [=] { confirm(screen, form); });
    return screen;
}

}  // namespace

Screen registerView() {
    const auto objection = [](const Texts& texts) -> const char* {
        // Index 0 is the account, 1 the password and 2 its repetition. The mismatch is reported
        // first, so the account is compared only with a password that was typed the same way
        // twice.
        if (texts[1] != texts[2]) return "两次输入的密码不一致";
        return texts[0] == texts[1] ? samePasswordAndAccount : nullptr;
    };
    const auto send = [](const Texts& texts, AccountCallback onSuccess) {
        accountData::registerFunc({texts[0], texts[1]}, std::move(onSuccess));
    };
    return createForm({.index = ScreenIndex::registration,
                       .trackGroup = "registerView",
                       .title = "regiTitle",
                       .confirmButton = "regi0",
                       .fields = {{account, "请输入账号"}, {password, "请输入密码"}, {password, "请再次输入密码"}},
                       .objection = objection,
                       .send = send});
}

Screen modifyPwdView(const accountData::Credentials& typed) {
    // Indices 0 and 1 are the account and its present password, filled in from `typed`; 2 and 3
    // are the new password and its repetition. The repetition is only compared here and is not
    // sent on.
    const auto objection = [](const Texts& texts) { return texts[2] != texts[3] ? "两次输入的新密码不一致" : nullptr; };
    const auto send = [](const Texts& texts, AccountCallback onSuccess) {
        accountData::modifyPwd({texts[0], texts[1]}, texts[2], std::move(onSuccess));
    };
    return createForm({.index = ScreenIndex::modifyPassword,
                       .trackGroup = "modifyPwdView",
                       .title = "modifyPwdTitle",
                       .confirmButton = "modifyPwd2",
                       .fields = {{account, "请输入账号", typed.account},
                                  {password, "请输入6-20位的密码", typed.password},
                                  {password, "请输入6-20位的新密码"},
                                  {password, "请再次输入新密码"}},
                       .objection = objection,
                       .send = send});
}

Screen bindingView(const accountData::Credentials& typed) {
    // Indices 0 and 1 are the present account and password, 2 and 3 the account and password to
    // bind. The new password is typed once, so there is no repetition to compare, only the rule
    // that it differs from the new account.
    const auto objection = [](const Texts& texts) { return texts[2] == texts[3] ? samePasswordAndAccount : nullptr; };
    const auto send = [](const Texts& texts, AccountCallback onSuccess) {
        accountData::accountBinding({texts[0], texts[1]}, {texts[2], texts[3]}, std::move(onSuccess));
    };
    return createForm({.index = ScreenIndex::binding,
                       .trackGroup = "bindingView",
                       .title = "bindingTitle",
                       .confirmButton = "binding2",
                       .fields = {{account, "请输入账号", typed.account},
                                  {password, "请输原密码", typed.password},
                                  {account, "请输入绑定的账号"},
                                  {password, "新密码(6-20位的字母或数字)"}},
                       .objection = objection,
                       .send = send});
}

Screen forgetPwdView() {
    // With no confirm button, leaving is the second entry of this screen's track group, not the
    // third as on the forms.
    constexpr int backTrackPoint = 2;
    const auto screen = createScreen(ScreenIndex::forgottenPassword, "forgetPwdTitle", "forgetPwdView", backTrackPoint);
    const auto addLine = [&](const std::string& text, double y, Color color) {
        display::newText({.parent = screen->frame(), .text = text, .y = y, .size = 30, .color = color});
    };
    addLine("温馨提示", 200, accountStyle::orange);
    addLine("如果您忘记密码, 可联系客服找回", 270, accountStyle::grey);
    screen->addContacts(370);
    return screen;
}

}  // namespace accountUi
