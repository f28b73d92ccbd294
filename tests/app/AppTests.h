// The test suites of src/app (start screen, paint screen, the desktop's language), run one
// after another by AppTestMain.
#pragma once

#include <QObject>

#include <memory>

std::unique_ptr<QObject> MakePaintScreenTests();
std::unique_ptr<QObject> MakePaintToolTests();
std::unique_ptr<QObject> MakePaintTouchTests();
std::unique_ptr<QObject> MakePanTests();
std::unique_ptr<QObject> MakeShippedThemeTests();
std::unique_ptr<QObject> MakeStartScreenTests();
std::unique_ptr<QObject> MakeDesktopLanguageTests();
