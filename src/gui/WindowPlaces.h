#pragma once

#include <QList>
#include <QMargins>
#include <QRect>
#include <QString>

class QWidget;

namespace haldrim {

// A screen as a window's place is fitted to it: its name and the room it
// leaves for windows (without panels and docks).
struct ScreenRoom {
    QString name;
    QRect available;
};

// Room kept around a window's own area for the frame a window manager adds.
inline constexpr QMargins kFrameAllowance{8, 32, 8, 8};

// Where a window goes that was last at place on the screen of that name:
// on that screen while the place shows on it, else on another screen it
// shows on, else centred on the first screen (the primary). Moved, and shrunk
// where it must be, so that it lies wholly on that screen with its frame.
QRect fittedPlace(const QRect& place, const QString& screen, const QList<ScreenRoom>& screens);

// The screens there are now, the primary first.
QList<ScreenRoom> screenRooms();

// Puts window where it was when last hidden (as fittedPlace finds it again),
// else shrinks its first size to its screen where that is too small; from
// now on keeps its place under name whenever it is hidden or the program
// quits. Call it before the window is first shown.
void keepWindowPlace(QWidget& window, const QString& name);

}  // namespace haldrim
