// The paint screen's test suites, run one after another by AppTestMain.
#pragma once

#include <QObject>

#include <memory>

std::unique_ptr<QObject> MakePaintScreenTests();
std::unique_ptr<QObject> MakePaintToolTests();
std::unique_ptr<QObject> MakeShippedThemeTests();
