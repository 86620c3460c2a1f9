#pragma once

#include <vector>

#include "game/mail/model/reportRecords.h"
#include "game/mail/screens/pagedListTab.h"
#include "ui/widgets/buttons.h"

namespace reportDialog {

class ReportRowObject;

/// The mailbox's tab of reports: a row for each entry of the list, newest first, the counters, "清   空" and
/// "写邮件". Entries that arrive while it stands are counted, and get a row in the next mailbox.
class ReportListTabObject : public mailDialog::PagedListTab {
public:
    void build();
    void preShowTab() override;

    /// After the server has deleted the entry.
    void deleteItemReport(std::int64_t id);
    void setReportNumTxt();
    void refreshRedPoint(int count);
    void updateBtn();

private:
    void takeFirstPage();
    void buildRows();
    void addRow(const Row<ReportEntry>& entry);
    void placeShowMore();
    void loadMore() override;
    void openReport(const Row<ReportEntry>& entry);
    void markRead(std::int64_t entryId);
    void clearAll();

    std::vector<Shared<ReportRowObject>> rows_;
    ImageButton clearBtn_;
    ImageButton clearGrayBtn_;
    bool hasBuiltRows_ = false;
};

}  // namespace reportDialog
