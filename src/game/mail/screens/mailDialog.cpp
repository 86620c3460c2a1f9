/*
 * Hands a tapped request to write a mail to notBuilt, leaving the options unread.
 */
#include "game/mail/screens/mailDialog.h"

#include "base/fault.h"

void mailDialog::createWriteMailView(const WriteMailOptions&) {
    notBuilt("mailDialog.createWriteMailView", fault::Reached::byTap);
}
