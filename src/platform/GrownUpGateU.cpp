// The hold button with its ring, and the dialog around it with the sum in words.
#include "platform/GrownUpGateU.h"

#include "files/AppUtilsU.h"
#include "platform/ThemedLookU.h"
#include "theme/ThemeSettingsU.h"

#include <QApplication>
#include <QDialogButtonBox>
#include <QElapsedTimer>
#include <QHBoxLayout>
#include <QIntValidator>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QRandomGenerator>
#include <QTimer>
#include <QVBoxLayout>

#include <algorithm>

namespace {

// Opens a gate in one of two ways: a button held until its clock has moved on by HoldMs, or the
// right answer to a sum. THoldButton turns the mouse and the space bar into Start and Stop,
// measures the hold from FStartedAt and emits Held from Tick once it is full. TGrownUpGate accepts
// on that signal or in CheckAnswer, where a wrong answer brings a new sum. AskGrownUpInDialog runs
// the dialog and turns its result into a bool.
constexpr int TickMs = 30;
// How long a released space bar waits for the press of a repeat, and how far apart in the
// window system's time the two of a repeat may be.
constexpr int KeyUpWaitMs = 120;
constexpr quint64 RepeatTimeMs = 2;
constexpr int RingWidth = 12;

// The English text stands in while no settings or language file are loaded, and for an entry that
// is missing or empty.
QString GateText(const char* Key, const char* English) {
    const std::string Text = ThemeSettings && ThemeSettings->LangIni
                                 ? ThemeSettings->LangIni->ReadString("Text", Key, "")
                                 : std::string();
    return QString::fromStdString(Text.empty() ? std::string(English) : Text);
}

} // namespace

// ---- The hold button --------------------------------------------------------------------

THoldButton::THoldButton(const QString& Text, TGateClock Clock, QWidget* Parent)
    : QAbstractButton(Parent), FClock(std::move(Clock)), FTimer(new QTimer(this)),
      FKeyUp(new QTimer(this)) {
    setText(Text);
    setFocusPolicy(Qt::StrongFocus);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    // The ticks only redraw the ring and look for the end. The time held comes from FClock, so a
    // late tick does not slow the hold.
    FTimer->setInterval(TickMs);
    connect(FTimer, &QTimer::timeout, this, &THoldButton::Tick);
    FKeyUp->setSingleShot(true);
    FKeyUp->setInterval(KeyUpWaitMs);
    connect(FKeyUp, &QTimer::timeout, this, [this] {
        // No press followed in time, so the release was real. setDown emits no released signal,
        // hence the direct Stop.
        setDown(false);
        Stop();
    });
    // The button's own press and release: the mouse, a touch, and a pointer dragged off the
    // button, which lets go of it. The space bar is handled below.
    connect(this, &QAbstractButton::pressed, this, &THoldButton::Start);
    connect(this, &QAbstractButton::released, this, &THoldButton::Stop);
}

double THoldButton::Progress() const {
    if (FStartedAt < 0)
        return 0;
    // 1500 ms into a hold gives 0.5. The cast keeps the division from dropping the fraction, and
    // the clamp holds a late tick at 1.
    return std::clamp(double(FClock() - FStartedAt) / HoldMs, 0.0, 1.0);
}

QSize THoldButton::sizeHint() const {
    // The fixed size policy makes this the real size: a text 100 pixels wide gives 160, one of 200
    // gives 248.
    const int Side = std::max(160, fontMetrics().horizontalAdvance(text()) + 4 * RingWidth);
    return {Side, Side};
}

void THoldButton::keyPressEvent(QKeyEvent* Event) {
    if (Event->key() != Qt::Key_Space) {
        QAbstractButton::keyPressEvent(Event);
        return;
    }
    Event->accept();
    if (Event->isAutoRepeat())
        return;
    // A running timer means that a release still waits to be believed. Released at 5000 and
    // pressed at 5001, the hold goes on with its old start; pressed at 5050, it begins anew.
    if (FKeyUp->isActive()) {
        FKeyUp->stop();
        if (Event->timestamp() - FKeyUpTime <= RepeatTimeMs)
            return; // a repeat of the key held down
        Stop();     // let go and pressed again: a new hold
    }
    // setDown changes the look without emitting pressed, so the hold is started by hand.
    setDown(true);
    Start();
}

void THoldButton::keyReleaseEvent(QKeyEvent* Event) {
    if (Event->key() != Qt::Key_Space) {
        QAbstractButton::keyReleaseEvent(Event);
        return;
    }
    Event->accept();
    // Once the hold has filled, FStartedAt is -1 again and the release that follows has nothing to
    // end.
    if (Event->isAutoRepeat() || FStartedAt < 0)
        return;
    FKeyUpTime = Event->timestamp();
    FKeyUp->start();
}

void THoldButton::Start() {
    // Each start counts from now, so two holds of two seconds do not add up to a full one.
    FStartedAt = FClock();
    FTimer->start();
    update();
}

void THoldButton::Stop() {
    // With -1 Progress gives 0, and the update below paints the ring empty.
    FStartedAt = -1;
    FTimer->stop();
    FKeyUp->stop();
    update();
}

void THoldButton::Tick() {
    update();
    if (Progress() < 1)
        return;
    // Stop comes before the signal, so the hold is already over when the receiver runs and no
    // later tick can emit Held for it again.
    Stop();
    setDown(false);
    emit Held();
}

void THoldButton::paintEvent(QPaintEvent*) {
    QPainter Paint(this);
    Paint.setRenderHint(QPainter::Antialiasing);
    // The pen straddles the ellipse, half its width outside on each side, so one whole width comes
    // off, and 2 more for the focus line. A side of 160 gives 146.
    const int Side = std::min(width(), height()) - RingWidth - 2;
    const QRectF Ring((width() - Side) / 2.0, (height() - Side) / 2.0, Side, Side);
    const QColor Ink = palette().color(QPalette::ButtonText);
    QColor Track = Ink;
    Track.setAlphaF(0.2);
    Paint.setBrush(palette().color(QPalette::Button));
    Paint.setPen(QPen(Track, RingWidth));
    Paint.drawEllipse(Ring);
    if (const double Done = Progress(); Done > 0) {
        Paint.setPen(QPen(Ink, RingWidth, Qt::SolidLine, Qt::RoundCap));
        // Qt counts arcs in sixteenths of a degree, and a negative span runs clockwise: half done
        // gives -2880, which is 180 degrees.
        Paint.drawArc(Ring, 90 * 16, -int(Done * 360 * 16)); // clockwise from the top
    }
    Paint.setPen(Ink);
    Paint.drawText(Ring.adjusted(RingWidth, RingWidth, -RingWidth, -RingWidth),
                   Qt::AlignCenter | Qt::TextWordWrap, text());
    if (hasFocus()) {
        Paint.setPen(QPen(Ink, 1, Qt::DotLine));
        Paint.setBrush(Qt::NoBrush);
        Paint.drawEllipse(Ring.adjusted(-RingWidth / 2.0 - 1, -RingWidth / 2.0 - 1,
                                        RingWidth / 2.0 + 1, RingWidth / 2.0 + 1));
    }
}

// ---- The dialog -------------------------------------------------------------------------

QString NumberInWords(int Number) {
    const std::string Key = "dlgGateNumber" + std::to_string(Number);
    return GateText(Key.c_str(), std::to_string(Number).c_str());
}

TGrownUpGate::TGrownUpGate(QWidget* Parent, TGateClock Clock, quint32 Seed)
    : QDialog(Parent), FSeed(Seed) {
    setWindowTitle(GateText("dlgGateCaption", "For grown-ups"));
    auto* Prompt = new QLabel(GateText(
        "dlgGatePrompt", "Hold the button until the ring is full, or answer the question."));
    Prompt->setWordWrap(true);
    FHold = new THoldButton(GateText("dlgGateHold", "Hold"), std::move(Clock));
    FHold->setObjectName(QStringLiteral("GateHold"));
    FQuestion = new QLabel;
    FQuestion->setWordWrap(true);
    FAnswer = new QLineEdit;
    FAnswer->setObjectName(QStringLiteral("GateAnswer"));
    // The largest sum is 18, so two digits are enough.
    FAnswer->setValidator(new QIntValidator(0, 99, FAnswer));
    FAnswer->setMaxLength(2);
    FAnswer->setInputMethodHints(Qt::ImhDigitsOnly | Qt::ImhNoPredictiveText);
    FQuestion->setBuddy(FAnswer);
    auto* Answer = new QPushButton(GateText("dlgGateAnswer", "Answer"));
    Answer->setObjectName(QStringLiteral("GateAnswerButton"));
    // Enter answers, wherever the focus is: it never cancels.
    Answer->setDefault(true);
    auto* Buttons = new QDialogButtonBox(QDialogButtonBox::Cancel);
    // Buttons in a dialog are auto-default and would take Enter over while they have the focus.
    Buttons->button(QDialogButtonBox::Cancel)->setAutoDefault(false);

    auto* AnswerRow = new QHBoxLayout;
    AnswerRow->addWidget(FAnswer, 1);
    AnswerRow->addWidget(Answer);
    // The widgets made without a parent become the dialog's children through this layout and are
    // deleted with it.
    auto* Layout = new QVBoxLayout(this);
    Layout->addWidget(Prompt);
    Layout->addWidget(FHold, 0, Qt::AlignHCenter);
    Layout->addWidget(FQuestion);
    Layout->addLayout(AnswerRow);
    Layout->addWidget(Buttons);

    connect(FHold, &THoldButton::Held, this, &QDialog::accept);
    connect(Answer, &QPushButton::clicked, this, &TGrownUpGate::CheckAnswer);
    connect(Buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    ApplyThemedLook(*this);
    // Fills the question and clears the field, so both must exist by now.
    NewSum(false);
    FHold->setFocus();
}

// Both numbers from 3 to 9, written in words: a sum from six to eighteen that a child who
// cannot read yet does not guess.
void TGrownUpGate::NewSum(bool AfterWrong) {
    // Moving the seed on gives each sum its own generator, while the same first seed repeats the
    // same series of sums.
    QRandomGenerator Random(FSeed++);
    // The upper bound of bounded is exclusive.
    FSum = {Random.bounded(3, 10), Random.bounded(3, 10)};
    QString Question = QString::fromStdString(FormatText(
        GateText("dlgGateSum", "How much is %s plus %s?").toStdString(),
        {NumberInWords(FSum.first).toStdString(), NumberInWords(FSum.second).toStdString()}));
    if (AfterWrong)
        Question = GateText("dlgGateWrong", "Not quite. Here is another one:") + QLatin1Char(' ') +
                   Question;
    FQuestion->setText(Question);
    FAnswer->clear();
}

void TGrownUpGate::CheckAnswer() {
    // An empty field is no wrong answer: the question stays.
    if (FAnswer->text().isEmpty())
        return;
    if (FAnswer->text().toInt() == FSum.first + FSum.second) {
        accept();
        return;
    }
    // The old sum is gone, so trying 6, 7, 8 in turn does not close in on one answer.
    NewSum(true);
    FAnswer->setFocus();
}

bool AskGrownUpInDialog() {
    QElapsedTimer Clock;
    // Started before the lambda copies it, so the copy counts from the same moment.
    Clock.start();
    TGrownUpGate Gate(
        QApplication::activeWindow(), [Clock] { return Clock.elapsed(); },
        QRandomGenerator::global()->generate());
    MakeLarge(Gate, 40);
    return Gate.exec() == QDialog::Accepted;
}
