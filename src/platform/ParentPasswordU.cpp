// The password question as a modal dialog whose field shows placeholders for the characters.
#include "platform/ParentPasswordU.h"

#include "files/PlatformServicesU.h"

#include <QApplication>
#include <QInputDialog>
#include <QLineEdit>

std::optional<std::string> AskPasswordInDialog(const std::string& Caption,
                                               const std::string& Prompt) {
    QInputDialog Dialog(QApplication::activeWindow());
    Dialog.setWindowTitle(QString::fromStdString(Caption));
    Dialog.setLabelText(QString::fromStdString(Prompt));
    Dialog.setInputMode(QInputDialog::TextInput);
    Dialog.setTextEchoMode(QLineEdit::Password);
    // No suggestions, no learning, no capital first letter: this is a secret.
    Dialog.setInputMethodHints(Qt::ImhSensitiveData | Qt::ImhNoPredictiveText |
                               Qt::ImhNoAutoUppercase | Qt::ImhHiddenText);
    const bool Accepted = Dialog.exec() == QDialog::Accepted;
    std::optional<std::string> Answer;
    if (Accepted)
        Answer = Dialog.textValue().toStdString();
    Dialog.setTextValue(QString());
    return Answer;
}

std::optional<std::string> PromptForPassword(const std::string& Caption,
                                             const std::string& Prompt) {
    return Platform().AskPassword(Caption, Prompt);
}
