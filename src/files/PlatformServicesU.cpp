// The installed platform services and the defaults that need no screen. The defaults of the
// folders and of the shell live beside their helpers, in AppUtilsU.cpp and AppUtilsUShell.cpp.
#include "files/PlatformServicesU.h"

#include <iostream>
#include <stdexcept>
#include <utility>

namespace {

// The function-local static is built with the defaults on the first call, so Platform() has an
// object to answer even before the program installs one. The pointer comes back by reference so
// that InstallPlatform can swap it in place.
std::unique_ptr<TPlatformServices>& Installed() {
    static std::unique_ptr<TPlatformServices> Services = std::make_unique<TPlatformServices>();
    return Services;
}

} // namespace

TEffectPlayer::~TEffectPlayer() = default;

TPlatformServices::~TPlatformServices() = default;

void TPlatformServices::ShowWarning(const std::string& Text) {
    std::cerr << Text << std::endl;
}

void TPlatformServices::SayAloud(const std::string&) {}

bool TPlatformServices::ConfirmYesNo(const std::string&) {
    return false;
}

std::string TPlatformServices::LookupMessage(const std::string& Key) {
    return Key;
}

TScreenMode TPlatformServices::ScreenMode() {
    return TScreenMode{1024, 768, 32, 60};
}

TScrollBarSizes TPlatformServices::ScrollBarSizes() {
    return TScrollBarSizes{};
}

void TPlatformServices::InstallCursor(int, const TCursorImage&) {}

TPoint TPlatformServices::PointerPosition() {
    return TPoint{-100000, -100000};
}

std::unique_ptr<TPainterPrinter> TPlatformServices::OpenPrinter() {
    throw std::runtime_error("No printer is set up.");
}

std::string TPlatformServices::PrinterName() {
    return {};
}

// Null is a normal answer here, so a caller must test the pointer before Play.
std::unique_ptr<TEffectPlayer> TPlatformServices::OpenEffectPlayer(const std::string&) {
    return nullptr;
}

std::optional<std::string> TPlatformServices::AskPassword(const std::string&, const std::string&) {
    return std::nullopt;
}

bool TPlatformServices::PassGrownUpGate() {
    return false;
}

// The pointer is not checked, because InstallPlatform never leaves it null. The reference is good
// only while that object stays installed or is kept by whoever replaced it.
TPlatformServices& Platform() {
    return *Installed();
}

std::unique_ptr<TPlatformServices> InstallPlatform(std::unique_ptr<TPlatformServices> Services) {
    // Null becomes a fresh default object before the swap, which keeps Installed() non-null.
    if (!Services)
        Services = std::make_unique<TPlatformServices>();
    // After the swap the parameter owns the replaced services; a caller that drops the result
    // destroys them.
    std::swap(Installed(), Services);
    return Services;
}
