// What every end-to-end scenario shares: the display, a fresh home, the theme's layout, the
// running program, and the record of a failed step.
#include "E2eFixture.h"

#include <QDir>

void TE2eFixture::init() {
    if (FBroken)
        QSKIP("an earlier step failed");
}

void TE2eFixture::cleanup() {
    if (!QTest::currentTestFailed())
        return;
    FBroken = true;
    // Evidence for whoever reads the failure: the screen and what the program said.
    const QString Shot =
        QDir::current().absoluteFilePath(QString("e2e-%1.png").arg(QTest::currentTestFunction()));
    Desktop.Grab().save(Shot);
    qInfo().noquote() << "screen saved to" << Shot;
    if (Run)
        qInfo().noquote() << "program output:\n" << Run->Log();
}

void TE2eFixture::StartProgram(const QStringList& Command) {
    Run.reset();
    Run = std::make_unique<TProgramRun>(Command, Sandbox.Environment(FDisplay),
                                        Sandbox.Root() + "/program.log");
}

void TE2eFixture::ExpectCleanExit() {
    QVERIFY2(Run->WaitForCleanExit(15000), "the program did not end cleanly");
}

void TE2eFixture::WaitForForm(const QString& Form, TWindow& Window) {
    const QSize Size = Theme->FormSize(Form);
    const std::optional<TWindow> Found = Desktop.WaitForWindow(Run->Pid(), Size);
    QVERIFY2(
        Found,
        qPrintable(
            QString("no window of %1 (%2x%3)").arg(Form).arg(Size.width()).arg(Size.height())));
    Window = *Found;
}

QPoint TE2eFixture::HotSpotCentre(const TWindow& Window, const QString& Form,
                                  const QString& Name) const {
    return Window.Geometry.topLeft() + Theme->HotSpot(Form, Name).center();
}

void TE2eFixture::ClickHotSpot(const TWindow& Window, const QString& Form,
                               const QString& Name) const {
    Desktop.Click(HotSpotCentre(Window, Form, Name));
}

void TE2eFixture::WaitForHotSpotImage(const TWindow& Window, const QString& Form,
                                      const QString& Name, int State) {
    const QPoint Where = Window.Geometry.topLeft() + Theme->HotSpot(Form, Name).topLeft();
    const QImage Expected = Theme->HotSpotImage(Form, Name, State);
    QVERIFY2(Desktop.WaitForScreen(
                 [&](const QImage& Screen) { return ShowsImage(Screen, Where, Expected); }),
             qPrintable(QString("%1%2 does not show its image %3").arg(Form, Name).arg(State)));
}

void TE2eFixture::ParkPointer() const {
    Desktop.MoveTo(QPoint(ScreenWidth - 1, ScreenHeight - 1));
}
