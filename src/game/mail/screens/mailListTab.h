#pragma once

#include <string>
#include <vector>

#include "game/mail/model/mailRecords.h"
#include "game/mail/screens/pagedListTab.h"
#include "ui/widgets/buttons.h"

namespace mailDialog {

class MailRowObject;

/// The mailbox's tab of mail: a row for each entry of the store, paged from the server, with a mode for ticking
/// rows to delete. The selection is held by mail id.
class MailListTabObject : public PagedListTab {
public:
    void build();
    void afterShowTab() override;

    /// Draws the rows anew from the store, which it first trims.
    void refreshMailListInfo();
    /// Deletes these mails: with `isAll` everything the server holds, without `noConfirm` after a question.
    void deleteItemMail(const std::vector<std::string>& ids, bool isAll, bool noConfirm);
    void setMailNumTxt(std::optional<bool> visible = {});
    void refreshRedPoint(int count);
    void updateBtn();

private:
    void takeFirstPage(const MailPage& page);
    void askFirstPage();
    void addRow(const Row<MailAbstract>& mail);
    void removeRows();
    void placeShowMore();
    void loadMore() override;
    void setSelectMode(bool isSelect);
    void tapRow(const Shared<MailRowObject>& row);
    void toggleAll();
    void openMail(const Row<MailAbstract>& mail);
    void markRead(const std::string& id);

    std::vector<Shared<MailRowObject>> rows_;
    std::vector<std::string> selection_;
    bool isAllSelected_ = false;
    bool isSelectMode_ = false;
    Group normalButtons_;
    Group selectButtons_;
    ImageButton selectBtn_;
    ImageButton selectGrayBtn_;
};

}  // namespace mailDialog
