#pragma once

#include "game/contest/model/contestRecords.h"
#include "platform/display.h"

/// The expedition's board while it is not running: the two servers, the state, the best player, and the way in.
namespace crossRealmEnterDialog {
Group newView(const ContestReply& response);
}  // namespace crossRealmEnterDialog

namespace crossRealmWebNoticeDialog {
/// Only a web address is loaded; anything else gives the default page.
std::string noticeAddress(const std::string& given);
Group create(const std::string& url = {});
}  // namespace crossRealmWebNoticeDialog
