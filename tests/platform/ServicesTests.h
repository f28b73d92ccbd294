// The Qt service suites, run one after another by ServicesTestMain.
#pragma once

#include <QObject>

#include <memory>

std::unique_ptr<QObject> MakePlatformTests();
std::unique_ptr<QObject> MakePrinterTests();
std::unique_ptr<QObject> MakeSoundPlayerTests();
std::unique_ptr<QObject> MakeKeyCodesTests();
std::unique_ptr<QObject> MakePointerTests();
std::unique_ptr<QObject> MakeCursorsTests();
std::unique_ptr<QObject> MakePasswordPromptTests();
std::unique_ptr<QObject> MakeGrownUpGateTests();
