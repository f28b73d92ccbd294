// The suites of the parent's window's tests.
#pragma once

#include <QObject>

#include <memory>

std::unique_ptr<QObject> MakeSettingsPageTests();
std::unique_ptr<QObject> MakePicturesPageTests();
std::unique_ptr<QObject> MakeWorkPageTests();
std::unique_ptr<QObject> MakeSingleWindowTests();
std::unique_ptr<QObject> MakeChildrenPageTests();
