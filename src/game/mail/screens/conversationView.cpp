#include "base/fault.h"
#include "game/mail/screens/mailDialog.h"

void mailDialog::openConversation(const Row<MailAbstract>&, const Shared<MailListTabObject>&) {
    notBuilt("privateLetter.new_view", fault::Reached::byTap);
}
