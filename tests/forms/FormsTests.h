// The themed forms' test suites, run one after another by FormsTestMain.
#pragma once

#include <QObject>

#include <memory>

std::unique_ptr<QObject> MakeTextLayoutTests();
std::unique_ptr<QObject> MakeThemedFormTests();
std::unique_ptr<QObject> MakeDialogTests();
