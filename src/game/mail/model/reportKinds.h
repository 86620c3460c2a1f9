#pragma once

#include <string>
#include <string_view>

#include "core/enums/mail.h"

/// How a kind of report is listed and opened.
struct ReportKind {
    std::string_view title;
    std::string_view iconFamily;
    std::string_view titleImage;  ///< Of its viewer; may be empty.

    std::string icon(bool hasRead) const { return std::string(iconFamily) + (hasRead ? "_read" : "_unread"); }
};

/// Any code has one.
const ReportKind& getReportKind(enums::reportType type);
