#pragma once

#include <optional>
#include <string>
#include <vector>

#include "core/enums/mail.h"
#include "core/net/push.h"
#include "core/net/reply.h"

struct SystemMailDetail;

/// An entry of the mail list, and the payload of push 10201.
struct MailAbstract {
    std::string Id;
    std::string Fid;  ///< The mail itself: the key of the claim.
    int Image = 0;
    std::string Name;
    std::string Subject;
    std::string Time;
    enums::mailType Type{};
    int IsRead = 0;
    int IsAttachmentOpend = 1;  ///< 0 while an attachment waits.
    int IsMassMail = 0;

    int index = 0;                     ///< Its position in `TbAllMail`, from 1.
    Row<SystemMailDetail> systemData;  ///< Once a system mail has been opened.
};
RECORD(MailAbstract, Id, Fid, Image, Name, Subject, Time, Type, IsRead, IsAttachmentOpend, IsMassMail)

struct MailPage : Reply {
    Rows<MailAbstract> MailAbstractList;
    int TotalNum = 0;  ///< The first page alone has the counts.
    int UnreadNum = 0;
};
RECORD(MailPage, MailAbstractList, TotalNum, UnreadNum)

namespace runtime::data {
extern Rows<MailAbstract> TbAllMail;  ///< Newest first.
}

/// The changes of the mail list, which keep the counters of `runtime::mail` in step. Positions count from 1.
namespace mailScene {

inline constexpr int maxMails = 100;

std::optional<int> getMaillIndex(const std::string& id);
/// The present positions of the entries with these ids. A selection is held by id, because mail that arrives
/// meanwhile moves every position.
std::vector<int> positionsOf(const std::vector<std::string>& ids);
/// The ids of the entries at these positions, joined for the delete request.
std::optional<std::string> getAbstractIds(const std::vector<int>& positions);

/// Puts new or changed mail at the head. Before the first page it is only counted.
void updateListDataInfo(MailAbstract mail);

/// New or changed mail, with the count of unread letters when the server gives it.
struct MailPush : MailAbstract {
    std::optional<int> Unread;
};
RECORD_EXTENDS(MailPush, MailAbstract, Unread)
inline constexpr net::Push<MailPush> mailArrived{10201};

void takeFirstPage(const MailPage& page);
void appendPage(const MailPage& page);

void deleteTbAllMail(const std::vector<int>& positions);
/// Drops the oldest entries beyond `maxMails`.
void trimTbAllMail();

void markRead(MailAbstract& mail);
void markClaimed(int position);

}  // namespace mailScene
