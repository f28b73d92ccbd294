// The first opening of the parent's window without a password offers to set one: without a
// password only the grown-up gate guards the window. Asked once per user, whatever the answer.
#pragma once

class TParentSettings;
class TSettingsPage;
class QWidget;

// No password is set, the computer does not fix it, and this user was not asked before.
bool ShouldOfferPassword(const TParentSettings& Settings);
// Asks; on yes, the new password is asked twice and saved at once. Remembers the asking.
void OfferPassword(QWidget* Parent, TSettingsPage& Page);
