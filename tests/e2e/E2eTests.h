// The end-to-end scenarios, each a Qt Test object driven by E2eMain.
#pragma once

#include <QObject>
#include <QString>

#include <memory>

// Colours, saves and prints in a copy of the built program folder.
std::unique_ptr<QObject> MakeColouringTest(const QString& DisplayName,
                                           const QString& ProgramFolder);
