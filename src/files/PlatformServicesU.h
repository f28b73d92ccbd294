// What the program asks of the desktop it runs on: boxes, the shell, the user's folders, the
// screen, pointers, the printer, sounds and the language's messages. One object answers all
// of it. The program installs the Qt one at start-up (platform/PlatformU.h); tests install a
// fake of their own, whole. Until then the defaults below answer, which need no screen:
// warnings go to stderr, nobody says yes, there is no printer and no sound.
#pragma once

#include "painting/PaintCommonU.h"
#include "painting/PainterPrintU.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

struct TScreenMode {
    std::int32_t Width = 0;
    std::int32_t Height = 0;
    std::int32_t Bpp = 0;
    std::int32_t Freq = 0;
};

struct TScrollBarSizes {
    int HorzHeight = 16;
    int VertWidth = 16;
};

// A pointer image without any toolkit: 0xAARRGGBB pixels (straight, not premultiplied alpha),
// rows top to bottom, and the hot spot in pixels. A pointer drawn for a HiDPI screen has
// Ratio pixels to a screen pixel, and shows at its size divided by it.
struct TCursorImage {
    int Width = 0;
    int Height = 0;
    std::vector<std::uint32_t> Pixels;
    TPoint Hotspot;
    int Ratio = 1;

    std::uint32_t Pixel(int X, int Y) const {
        return Pixels[std::size_t(Y) * std::size_t(Width) + std::size_t(X)];
    }
    friend bool operator==(const TCursorImage&, const TCursorImage&) = default;
};

// One sound effect, ready to play.
class TEffectPlayer {
public:
    virtual ~TEffectPlayer();
    // Starts from the current position; does nothing while the effect is still sounding.
    virtual void Play() = 0;
    virtual void StopAndRewind() = 0;
};

// Whether a program was started and, when it was not, why (in the system's words).
struct TProgramStart {
    bool Started = false;
    std::string Error;
};

class TPlatformServices {
public:
    virtual ~TPlatformServices();

    // A warning with one OK button. Default: a line on stderr.
    virtual void ShowWarning(const std::string& Text);
    // Speaks the theme's voice for a message key, for a child who cannot read the box that
    // follows. Default: silence.
    virtual void SayAloud(const std::string& VoiceKey);
    // A yes/no question. Default: no (without a screen there is nobody to ask).
    virtual bool ConfirmYesNo(const std::string& Question);
    // The language's text for a message key. Default: the key itself.
    virtual std::string LookupMessage(const std::string& Key);

    // Opens a local file or an address with the desktop's handler. Default: xdg-open.
    virtual bool Open(const std::string& PathOrAddress);
    // Starts an executable file detached, never through a shell line; anything else is
    // refused. Default: fork and exec.
    virtual TProgramStart Run(const std::string& Path);

    // The user's pictures and documents folders, without a trailing separator. Default: the
    // XDG user folders, else ~/Pictures and ~/Documents, else the current folder.
    virtual std::string PicturesFolder();
    virtual std::string DocumentsFolder();
    // The user's login name and home folder (no trailing separator), for the folder macros
    // of a computer-wide settings file. Default: the password database, else $USER / $HOME.
    virtual std::string UserName();
    virtual std::string HomeFolder();

    // The primary display. Default: 1024 x 768, 32 bits per pixel, 60 Hz.
    virtual TScreenMode ScreenMode();
    // Default: 16 pixels each.
    virtual TScrollBarSizes ScrollBarSizes();

    // Shows Image under the pointer id Id from now on. Default: nothing to show it on.
    virtual void InstallCursor(int Id, const TCursorImage& Image);
    // Where the system pointer is, in screen coordinates; a desktop that does not tell may
    // answer anything outside the screens. Default: far outside them.
    virtual TPoint PointerPosition();

    // The printer to print on; throws std::runtime_error with a text for the user when there
    // is none. Default: there is none.
    virtual std::unique_ptr<TPainterPrinter> OpenPrinter();
    // The printer's name for messages; empty when there is none.
    virtual std::string PrinterName();
    // A player for a sound file, or null when it cannot be played. Default: silence.
    virtual std::unique_ptr<TEffectPlayer> OpenEffectPlayer(const std::string& FileName);
    // Asks a parent for the password with the typed characters hidden; nullopt when the
    // parent cancels. Default: cancelled.
    virtual std::optional<std::string> AskPassword(const std::string& Caption,
                                                   const std::string& Prompt);
    // The grown-up gate that stands in for a password that is not set (a button held down
    // for three seconds, or a sum in words): true once a grown-up passed it. Default: shut
    // (without a screen there is nobody to ask).
    virtual bool PassGrownUpGate();
};

// The installed services (the defaults until something is installed).
TPlatformServices& Platform();
// Installs Services for the whole program and hands back the ones it replaces, so a test can
// put them back. Null installs the defaults.
std::unique_ptr<TPlatformServices> InstallPlatform(std::unique_ptr<TPlatformServices> Services);
