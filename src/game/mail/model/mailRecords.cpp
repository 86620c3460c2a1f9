/*
 * Keeps the mail list, the position stored in each entry and the counters of `runtime::mail` in
 * agreement. Pages, pushes and deletions all end in `renumber`, because lookups and deletions rely
 * on the stored `index`. Login data sets the unread counts, the first page replaces list and
 * counters together, and logout empties them. A push passes through `updateListDataInfo` before
 * any count from the server is applied.
 */
#include "game/mail/model/mailRecords.h"

#include <algorithm>

#include "core/net/push.h"
#include "core/runtime/runtime.h"
#include "game/common/model/loginData.h"
#include "game/rules/rounding.h"

namespace runtime::data {
ROLE_DATA(TbAllMail);
}

namespace mailScene {
namespace {

using runtime::data::TbAllMail;

void renumber() {
    int position = 0;
    for (const auto& mail : TbAllMail) mail->index = ++position;
}

void changeCounter(int& counter, int change) {
    // The sum is made in 64 bits so that it cannot overflow an int. The floor absorbs one
    // decrement too many: 0 with a change of -1 stays 0.
    counter = std::max(logicMod::toInt(std::int64_t{counter} + change), 0);
}

}  // namespace

std::optional<int> getMaillIndex(const std::string& id) {
    const auto mail = findRow(TbAllMail, &MailAbstract::Id, id);
    if (!mail) return {};
    return mail->index;
}

// Ids that have left the list are skipped, so the result can be shorter than the input and does
// not line up with it.
std::vector<int> positionsOf(const std::vector<std::string>& ids) {
    std::vector<int> positions;
    for (const auto& id : ids) {
        if (const auto position = getMaillIndex(id)) positions.push_back(*position);
    }
    return positions;
}

// Stays empty when no position names an entry, which tells the caller that there is nothing to
// delete. Entries "a" and "b" give "a,b".
std::optional<std::string> getAbstractIds(const std::vector<int>& positions) {
    std::optional<std::string> ids;
    for (const int position : positions) {
        if (const auto mail = nth(TbAllMail, position)) ids = ids ? *ids + "," + mail->Id : mail->Id;
    }
    return ids;
}

void updateListDataInfo(MailAbstract mail) {
    const auto replaced = findRow(TbAllMail, &MailAbstract::Id, mail.Id);
    std::erase(TbAllMail, replaced);

    // An unread mail that replaces an unread one has been counted already and must not be counted
    // twice.
    const bool wasUnread = replaced && replaced->IsRead == 0;
    if (mail.IsRead == 0 && !wasUnread) changeCounter(runtime::mail.unreadNum, 1);

    if (runtime::ui.mailListIsGet) {
        TbAllMail.insert(TbAllMail.begin(), makeRow(std::move(mail)));
        // Capping before adding keeps the total within the limit: 40 becomes 41, while 100 becomes
        // 99 + 1 and stays 100.
        if (!replaced) runtime::mail.mailNum = std::min(runtime::mail.mailNum, maxMails - 1) + 1;
    }
    renumber();
}

void takeFirstPage(const MailPage& page) {
    TbAllMail.clear();
    appendPage(page);
    // Both counters are overwritten, not added to, so mail counted from pushes before this page is
    // not counted again.
    runtime::mail = {.unreadNum = page.UnreadNum, .mailNum = page.TotalNum};
    runtime::ui.mailListIsGet = true;
}

// Leaves the counters alone, since a later page has no counts and its fields would read 0.
void appendPage(const MailPage& page) {
    TbAllMail.insert(TbAllMail.end(), page.MailAbstractList.begin(), page.MailAbstractList.end());
    renumber();
}

void deleteTbAllMail(const std::vector<int>& positions) {
    // Marked once, so that a store that a page took far past the trim is cut back in one pass.
    std::vector<bool> doomed(TbAllMail.size() + 1);
    for (const int position : positions) {
        // Slot 0 is never set, as positions start at 1. With 3 entries there are 4 slots, so
        // positions 0 and 4 are ignored, and a repeated position counts as one deletion.
        if (position >= 1 && position < std::ssize(doomed)) doomed[static_cast<std::size_t>(position)] = true;
    }
    std::erase_if(TbAllMail, [&](const Row<MailAbstract>& mail) {
        // `index` still holds the position from before the deletion while rows are being moved, so
        // `renumber` has to wait until all are gone.
        if (mail->index < 1 || mail->index >= std::ssize(doomed) || !doomed[static_cast<std::size_t>(mail->index)]) {
            return false;
        }
        changeCounter(runtime::mail.mailNum, -1);
        if (mail->IsRead == 0) changeCounter(runtime::mail.unreadNum, -1);
        return true;
    });
    renumber();
}

void trimTbAllMail() {
    std::vector<int> surplus;
    // With 103 entries this collects 101, 102 and 103, the tail of a list that starts with the
    // newest.
    for (int position = maxMails + 1; position <= std::ssize(TbAllMail); ++position) surplus.push_back(position);
    deleteTbAllMail(surplus);
}

void markRead(MailAbstract& mail) {
    // Makes a second call harmless: the unread counter drops once per mail.
    if (mail.IsRead != 0) return;
    mail.IsRead = 1;
    changeCounter(runtime::mail.unreadNum, -1);
}

void markClaimed(int position) {
    if (const auto mail = nth(TbAllMail, position)) mail->IsAttachmentOpend = 1;
}

}  // namespace mailScene

namespace {

void readUnread(const Value& data) {
    using loginMod::copyIfPresent;
    copyIfPresent(runtime::ui.unreadReportNum, data["UnreadReportNum"]);
    copyIfPresent(runtime::mail.unreadNum, data["UnreadMailNum"]);
}

}  // namespace

const loginMod::ReadsLoginData readsUnread{loginMod::LoginStep::records, readUnread};

namespace {

void clearMail() {
    runtime::ui.mailListIsGet = false;
    runtime::mail = {};
    runtime::data::TbAllMail.clear();
}

}  // namespace

const loginMod::ClearsAtLogout clearsMail{clearMail};

namespace {

void onMail(const mailScene::MailPush& mail) {
    mailScene::updateListDataInfo(mail);
    // Has to follow the update, which may add 1 itself. With 4 unread and a push that says 5, the
    // reverse order would end at 6.
    if (mail.Unread) runtime::mail.unreadNum = *mail.Unread;
}

}  // namespace

const net::Heard heard{[] { mailScene::mailArrived.listen(onMail); }};
