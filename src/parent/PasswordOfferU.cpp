// The one offer to set a password.
#include "parent/PasswordOfferU.h"

#include "parent/ParentSettingsU.h"
#include "parent/ParentTextsU.h"
#include "parent/SettingsPageU.h"
#include "settings/VxCommonU.h"

#include <QMessageBox>

#include <exception>

namespace {

// Decides whether to ask the user about a password and runs that question. The two functions share
// one value in the user store: while it is empty the offer may be made, and any other content ends
// it.
const char* const StoreGroup = "Parent";
const char* const StoreKey = "PasswordOffered";

} // namespace

bool ShouldOfferPassword(const TParentSettings& Settings) {
    return !Settings.PasswordIsSet() && !Settings.PasswordIsLocked() &&
           UserStore().ReadValue(StoreGroup, StoreKey).empty();
}

void OfferPassword(QWidget* Parent, TSettingsPage& Page) {
    try {
        // Written before the question appears, so answering No or closing the box counts as asked
        // too.
        UserStore().WriteValue(StoreGroup, StoreKey, "1");
    } catch (const std::exception&) {
        // Asked again next time: better than never.
    }
    const auto Answer = QMessageBox::question(Parent, ParentText("OfferPasswordCaption"),
                                              ParentText("OfferPassword"),
                                              QMessageBox::Yes | QMessageBox::No, QMessageBox::Yes);
    if (Answer == QMessageBox::Yes)
        Page.SetPasswordAndSave();
}
