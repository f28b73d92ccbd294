// The program's table of mouse pointers: controls and forms name a pointer by id, and a
// pointer built from an image can be installed under any id, replacing what was there.
#pragma once

#include <QCursor>
#include <QImage>
#include <QObject>
#include <QPoint>

#include <map>

struct TCursorImage;

// The standard pointers. Tool pointers use ids from 1; the standard ones can be replaced.
enum TCursorId : int { crDefault = 0, crArrow = -2, crNo = -12, crHandPoint = -21 };

class TCursorTable : public QObject {
    Q_OBJECT
public:
    // The table of the running application; made on first use, freed with the application.
    static TCursorTable& Instance();

    // The pointer installed under Id; the standard pointer for a standard id, else the arrow.
    QCursor Cursor(int Id) const;
    // Image is any 32-bit image with alpha, of any device pixel ratio; the hot spot, in screen
    // pixels, is clamped into it.
    void Install(int Id, const QImage& Image, QPoint HotSpot);
    // Back to the standard pointer (or the arrow for an id without one).
    void Remove(int Id);

signals:
    // A pointer under this id was installed or removed; widgets showing it refresh.
    void CursorChanged(int Id);

private:
    explicit TCursorTable(QObject* Parent) : QObject(Parent) {}
    std::map<int, QCursor> FCursors;
};

// A toolkit-free pointer image (tool pointers, pointer files) installed under Id.
void InstallCursorImage(int Id, const TCursorImage& Image);
