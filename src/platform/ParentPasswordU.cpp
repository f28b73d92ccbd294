// The password question as a large modal dialog in the theme's look whose field shows
// placeholders for the characters.
#include "platform/ParentPasswordU.h"

#include "files/PlatformServicesU.h"
#include "platform/ThemedLookU.h"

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
    ApplyThemedLook(Dialog);
    // The dialog's layout sizes it to its field.
    if (auto* Field = Dialog.findChild<QLineEdit*>())
        MakeLarge(*Field, 50);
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
