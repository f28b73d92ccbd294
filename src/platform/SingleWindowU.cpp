// The lock, the socket and the raise request between two starts of the parent's window.
#include "platform/SingleWindowU.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QLocalSocket>
#include <QStandardPaths>
#include <QThread>
#include <QWidget>

#include <algorithm>
#include <cerrno>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

const QByteArray Request = "raise\n";
const QByteArray Reply = "raised\n";
// The first start may still be between its lock and its socket, or busy for a moment.
constexpr int AnswerWaitMs = 5000;

bool IsPrivateFolder(const QString& Folder) {
    struct stat St;
    const QByteArray Path = QFile::encodeName(Folder);
    return !Folder.isEmpty() && ::lstat(Path.constData(), &St) == 0 && S_ISDIR(St.st_mode) &&
           St.st_uid == ::getuid() && (St.st_mode & 077) == 0;
}

// The open window is asked to come to the front; true once it says it did.
bool AskToRaise(const QString& SocketPath) {
    QElapsedTimer Waited;
    Waited.start();
    while (Waited.elapsed() < AnswerWaitMs) {
        QLocalSocket Socket;
        Socket.connectToServer(SocketPath);
        if (Socket.waitForConnected(500)) {
            Socket.write(Request);
            QByteArray Answer;
            while (Socket.waitForReadyRead(
                int(std::max<qint64>(1, AnswerWaitMs - Waited.elapsed())))) {
                Answer += Socket.readAll();
                if (Answer.size() >= Reply.size())
                    break;
            }
            return Answer.startsWith(Reply);
        }
        QThread::msleep(50);
    }
    return false;
}

} // namespace

TSingleWindow::~TSingleWindow() {
    FServer.close();
    if (FLock >= 0)
        ::close(FLock); // the lock goes with it
}

TWindowClaim TSingleWindow::Claim(const QString& Folder) {
    if (!IsPrivateFolder(Folder))
        return TWindowClaim::Unguarded;
    const QDir Dir(Folder);
    const QByteArray LockPath = QFile::encodeName(Dir.filePath(FName + QStringLiteral(".lock")));
    const int Lock = ::open(LockPath.constData(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0600);
    if (Lock < 0)
        return TWindowClaim::Unguarded;
    const QString SocketPath = Dir.filePath(FName + QStringLiteral(".socket"));
    int Locked;
    while ((Locked = ::flock(Lock, LOCK_EX | LOCK_NB)) != 0 && errno == EINTR) {
    }
    if (Locked != 0) {
        ::close(Lock);
        return AskToRaise(SocketPath) ? TWindowClaim::Raised : TWindowClaim::NoAnswer;
    }
    FLock = Lock;
    // Holding the lock, any socket there is a leftover of a window that was killed.
    QLocalServer::removeServer(SocketPath);
    FServer.setSocketOptions(QLocalServer::UserAccessOption);
    if (!FServer.listen(SocketPath))
        return TWindowClaim::First; // shown all the same; a later start finds no answer
    connect(&FServer, &QLocalServer::newConnection, this, &TSingleWindow::Answer);
    return TWindowClaim::First;
}

void TSingleWindow::Answer() {
    while (QLocalSocket* Socket = FServer.nextPendingConnection()) {
        connect(Socket, &QLocalSocket::disconnected, Socket, &QObject::deleteLater);
        connect(Socket, &QLocalSocket::readyRead, Socket, [this, Socket] {
            if (Socket->bytesAvailable() < Request.size())
                return; // the rest is on its way
            if (Socket->read(Request.size()) != Request)
                return Socket->disconnectFromServer();
            if (OnRaise)
                OnRaise();
            Socket->write(Reply);
            Socket->flush();
            Socket->disconnectFromServer();
        });
    }
}

QString UserRuntimeFolder() {
    return QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
}

void RaiseShownWindows() {
    QWidget* Modal = QApplication::activeModalWidget();
    for (QWidget* Window : QApplication::topLevelWidgets()) {
        if (!Window->isVisible() || Window == Modal)
            continue;
        Window->setWindowState((Window->windowState() & ~Qt::WindowMinimized) | Qt::WindowActive);
        Window->raise();
        Window->activateWindow();
    }
    if (Modal) {
        Modal->raise();
        Modal->activateWindow();
    }
}
