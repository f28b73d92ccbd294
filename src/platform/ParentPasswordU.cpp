// The password question as a modal dialog whose field shows placeholders for the characters.
#include "platform/ParentPasswordU.h"

#include <QApplication>
#include <QInputDialog>
#include <QLineEdit>

namespace {

std::optional<std::string> AskInDialog(const std::string& Caption, const std::string& Prompt) {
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

TPasswordPrompt& Prompter() {
    static TPasswordPrompt Current;
    return Current;
}

} // namespace

void SetPasswordPrompt(TPasswordPrompt Prompt) {
    Prompter() = std::move(Prompt);
}

std::optional<std::string> PromptForPassword(const std::string& Caption,
                                             const std::string& Prompt) {
    if (Prompter())
        return Prompter()(Caption, Prompt);
    return AskInDialog(Caption, Prompt);
}
