// Message boxes over QMessageBox, titled with the application's name.
#include "platform/MessageBoxesU.h"

#include <QApplication>
#include <QMessageBox>

namespace {

// Shows modal boxes over the active window, each returning once the user has closed it.
QString BoxTitle() {
    return QGuiApplication::applicationDisplayName();
}

QString BoxText(const std::string& Text) {
    return QString::fromStdString(Text);
}

} // namespace

void ShowWarningBox(const std::string& Text) {
    // With no active window the parent is null and the box stands alone.
    QMessageBox::warning(QApplication::activeWindow(), BoxTitle(), BoxText(Text), QMessageBox::Ok);
}

bool AskYesNo(const std::string& Text) {
    // Enter answers Yes, the default button; Escape or closing the box counts as No and gives
    // false.
    return QMessageBox::question(QApplication::activeWindow(), BoxTitle(), BoxText(Text),
                                 QMessageBox::Yes | QMessageBox::No,
                                 QMessageBox::Yes) == QMessageBox::Yes;
}

void ShowErrorBox(const std::string& Text) {
    QMessageBox::critical(QApplication::activeWindow(), BoxTitle(), BoxText(Text), QMessageBox::Ok);
}
