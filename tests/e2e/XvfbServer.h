// An X server of the test's own (Xvfb) on a display nobody else uses.
#pragma once

#include <QProcess>
#include <QString>

class TXvfbServer {
public:
    // Starts Xvfb with one screen of Width x Height at 24 bits; throws when it does not come
    // up. The server picks a free display itself.
    TXvfbServer(int Width, int Height);
    ~TXvfbServer();
    TXvfbServer(const TXvfbServer&) = delete;
    TXvfbServer& operator=(const TXvfbServer&) = delete;

    // The display name, ":N".
    const QString& Display() const { return FDisplay; }

private:
    QProcess FProcess;
    QString FDisplay;
};
