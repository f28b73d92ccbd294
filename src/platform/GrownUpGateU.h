// The grown-up gate: what stands before the parent's tools (and, when a setting asks, before
// quitting) while no password is set. A grown-up either holds a button down for three
// seconds while a ring fills, or answers a sum whose numbers are written in words; a tap, a
// short press and a guess let nobody through.
#pragma once

#include <QAbstractButton>
#include <QDialog>

#include <functional>
#include <utility>

class QLabel;
class QLineEdit;
class QTimer;

// Milliseconds, from any fixed start; the tests give their own.
using TGateClock = std::function<qint64()>;

// A round button that counts as pressed only when held down for HoldMs, with the mouse, a
// finger or the space bar; the ring round it shows how far the hold has come.
class THoldButton : public QAbstractButton {
    Q_OBJECT
public:
    static constexpr int HoldMs = 3000;

    explicit THoldButton(const QString& Text, TGateClock Clock, QWidget* Parent = nullptr);
    // How far the present hold has come, from 0 to 1; 0 when not held.
    double Progress() const;
    QSize sizeHint() const override;

signals:
    void Held();

protected:
    void paintEvent(QPaintEvent* Event) override;
    void keyPressEvent(QKeyEvent* Event) override;
    void keyReleaseEvent(QKeyEvent* Event) override;

private:
    void Start();
    void Stop();
    void Tick();

    TGateClock FClock;
    QTimer* FTimer = nullptr;
    qint64 FStartedAt = -1; // -1 while not held
    // The space bar's release waits a moment: X11 may hand a held key's repeats over as a
    // release and a press with the release's time, which must not end the hold.
    QTimer* FKeyUp = nullptr;
    quint64 FKeyUpTime = 0;
};

class TGrownUpGate : public QDialog {
    Q_OBJECT
public:
    // Seed picks the sums; the texts come from the language file's [Text] section.
    TGrownUpGate(QWidget* Parent, TGateClock Clock, quint32 Seed);

    THoldButton* HoldButton() const { return FHold; }
    QLineEdit* AnswerField() const { return FAnswer; }
    QLabel* QuestionLabel() const { return FQuestion; }
    std::pair<int, int> Sum() const { return FSum; }

private:
    void NewSum(bool AfterWrong);
    void CheckAnswer();

    THoldButton* FHold = nullptr;
    QLabel* FQuestion = nullptr;
    QLineEdit* FAnswer = nullptr;
    std::pair<int, int> FSum;
    quint32 FSeed;
};

// A number from 1 to 9 in the language's words ([Text] dlgGateNumber1 ...), else in digits.
QString NumberInWords(int Number);

// The gate as the Qt platform shows it: true once a grown-up has passed it.
bool AskGrownUpInDialog();
