// The UI test suites, run one after another by UiTestMain.
#pragma once

#include <QObject>

#include <memory>
#include <vector>

std::unique_ptr<QObject> MakePlatformTests();
std::unique_ptr<QObject> MakeTextLayoutTests();
std::unique_ptr<QObject> MakeThemedFormTests();
std::unique_ptr<QObject> MakeDialogTests();
std::unique_ptr<QObject> MakeStartScreenTests();
std::unique_ptr<QObject> MakeDesktopLanguageTests();
