// One running copy of a program per user. The first start holds a lock in the user's runtime
// folder and listens on a socket beside it; a later start asks it to come to the front, waits
// for its answer and ends. The runtime folder is the user's own (mode 0700), so no other user
// can take the lock or stand in for the socket.
#pragma once

#include <QLocalServer>
#include <QObject>
#include <QString>

#include <functional>
#include <utility>

enum class TWindowClaim {
    First,     // this start runs
    Raised,    // the open window came to the front; this start ends
    NoAnswer,  // a window holds the lock but did not answer
    Unguarded, // no private runtime folder: the window shows unguarded
};

class TSingleWindow : public QObject {
public:
    // Name: the program's, which names the lock and the socket.
    explicit TSingleWindow(QString Name) : FName(std::move(Name)) {}
    ~TSingleWindow() override;
    TSingleWindow(const TSingleWindow&) = delete;
    TSingleWindow& operator=(const TSingleWindow&) = delete;

    // Folder: the user's runtime folder; it is trusted only when it is the user's and closed
    // to others. While First, each later start calls OnRaise before it is answered.
    TWindowClaim Claim(const QString& Folder);
    std::function<void()> OnRaise;

private:
    void Answer();

    QString FName;
    int FLock = -1;
    QLocalServer FServer;
};

// The user's runtime folder ($XDG_RUNTIME_DIR, else Qt's fallback); empty when none.
QString UserRuntimeFolder();

// Brings the application's shown windows to the front, a modal one (the password) on top.
void RaiseShownWindows();
