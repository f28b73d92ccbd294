// The end-to-end scenarios, each a Qt Test object driven by E2eMain.
#pragma once

#include <QObject>
#include <QString>

#include <memory>
#include <optional>

// Colours, saves and prints in a copy of the built program folder.
std::unique_ptr<QObject> MakeColouringTest(const QString& DisplayName,
                                           const QString& ProgramFolder);

// Colours with the keyboard alone after Play: colour, pointer, button, undo and save.
std::unique_ptr<QObject> MakeKeyboardTest(const QString& DisplayName, const QString& ProgramFolder);

// The save folder cannot be written while the child colours and pages; freed before closing,
// the colouring is on the disk after. A crash's temporaries in the user's folders go at start.
std::unique_ptr<QObject> MakeKeepingTest(const QString& DisplayName, const QString& ProgramFolder);

// Picks the 40th picture in the chooser by pointer and by keys; its card shows its colouring.
std::unique_ptr<QObject> MakeChooserTest(const QString& DisplayName, const QString& ProgramFolder);

// Draws on the blank pages at the start of the book, saves them, and pages away and back.
std::unique_ptr<QObject> MakeBlankPageTest(const QString& DisplayName,
                                           const QString& ProgramFolder);

// A sticker stuck on, saved under the picture's lines, undone: the next save is the one before.
std::unique_ptr<QObject> MakeStickerTest(const QString& DisplayName, const QString& ProgramFolder);
// A rainbow stroke, a striped fill and a glitter stroke undone and redone, checked in the
// saved files.
std::unique_ptr<QObject> MakeMagicPaintTest(const QString& DisplayName,
                                            const QString& ProgramFolder);

// The default settings on the screen the test's display has: the screens cover it, the
// pictures open whole (every one, or one of each size), clicks and keys colour where aimed.
// Ratio: the program runs at that scale factor, Ratio device pixels to each of its own.
std::unique_ptr<QObject> MakeScreensTest(const QString& DisplayName, const QString& ProgramFolder,
                                         bool EveryPicture, int Ratio);

struct TUser {
    unsigned Uid = 0;
    unsigned Gid = 0;
};

// Starts the program installed under Prefix through its command, as AsUser when given (the
// test runs as root, which no folder permission stops).
std::unique_ptr<QObject> MakeInstalledTest(const QString& DisplayName, const QString& Prefix,
                                           std::optional<TUser> AsUser);

// The same, whose program folder is read-only and lacks the first catalogue picture.
std::unique_ptr<QObject> MakeReadOnlyTest(const QString& DisplayName, const QString& Prefix,
                                          std::optional<TUser> AsUser);
