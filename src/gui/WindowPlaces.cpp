/*
 * Puts a window back where it last was and stores its place again when it hides or the application
 * quits. keepWindowPlace reads the stored place, has fittedPlace fit it to the screens present
 * now, and leaves a PlaceKeeper on the window that writes later places to UserSettings under the
 * same name. All fitting uses a screen's available room less kFrameAllowance, so the frame has
 * room as well.
 */
#include "gui/WindowPlaces.h"

#include <QCoreApplication>
#include <QEvent>
#include <QGuiApplication>
#include <QScreen>
#include <QWidget>
#include <algorithm>
#include <optional>
#include <utility>

#include "gui/UserSettings.h"

namespace haldrim {

namespace {

// Less of a window than this on a screen is no place on it.
constexpr QSize kLeastShown{120, 40};

QRect roomOf(const ScreenRoom& screen) {
    return screen.available.marginsRemoved(kFrameAllowance);
}

// A place smaller than kLeastShown need only show its own full size. On a screen 1920 wide whose
// room ends at 1911, a place 800 wide at left 1850 shows 62 pixels, under 120, and so does not
// count as on it.
bool showsOn(const QRect& place, const QRect& room) {
    const QRect shown = place & room;
    return shown.width() >= std::min(kLeastShown.width(), place.width()) &&
           shown.height() >= std::min(kLeastShown.height(), place.height());
}

QRect within(QRect place, const QRect& room) {
    // Shrinking comes first: std::clamp needs its upper bound not below its lower one, which fails
    // for a place larger than the room.
    place.setSize(place.size().boundedTo(room.size()));
    place.moveLeft(std::clamp(place.left(), room.left(), room.left() + room.width() - place.width()));
    place.moveTop(std::clamp(place.top(), room.top(), room.top() + room.height() - place.height()));
    return place;
}

// The pointer leads into screens, so it lasts no longer than that list. A window whose screen is
// not listed gets the first one; an empty list gives nullptr.
const ScreenRoom* screenOf(const QWidget& window, const QList<ScreenRoom>& screens) {
    const QScreen* screen = window.screen();
    const auto found = std::find_if(screens.begin(), screens.end(), [screen](const ScreenRoom& room) {
        return screen != nullptr && room.name == screen->name();
    });
    return found != screens.end() ? &*found : screens.isEmpty() ? nullptr : &screens.front();
}

// Keeps the place of the window it is a child of.
class PlaceKeeper : public QObject {
public:
    PlaceKeeper(QWidget& window, QString name) : QObject(&window), m_window(window), m_name(std::move(name)) {
        window.installEventFilter(this);
        connect(QCoreApplication::instance(), &QCoreApplication::aboutToQuit, this, [this] {
            // A window hidden earlier was stored by its Hide event, so only one still showing is
            // stored here.
            if (m_window.isVisible()) {
                keep();
            }
        });
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched == &m_window && event->type() == QEvent::Hide && !m_window.isMinimized()) {
            keep();
        }
        return QObject::eventFilter(watched, event);
    }

private:
    void keep() {
        const bool maximized = m_window.isMaximized();
        const QScreen* screen = m_window.screen();
        // A maximised window stores its normal geometry beside the flag, so that it can later be
        // restored to its former size.
        UserSettings().setWindowPlace(
            m_name, {screen != nullptr ? screen->name() : QString(),
                     maximized ? m_window.normalGeometry() : m_window.geometry(), maximized});
    }

    QWidget& m_window;
    QString m_name;
};

}  // namespace

QRect fittedPlace(const QRect& place, const QString& screen, const QList<ScreenRoom>& screens) {
    if (screens.isEmpty()) {
        return place;
    }
    const auto named = std::find_if(screens.begin(), screens.end(),
                                    [&screen](const ScreenRoom& room) { return room.name == screen; });
    if (named != screens.end() && showsOn(place, roomOf(*named))) {
        return within(place, roomOf(*named));
    }
    for (const ScreenRoom& other : screens) {
        if (showsOn(place, roomOf(other))) {
            return within(place, roomOf(other));
        }
    }
    const QRect primary = roomOf(screens.front());
    QRect centred = within(place, primary);
    // The size already fits the room, so centring cannot push an edge out of it.
    centred.moveCenter(primary.center());
    return centred;
}

QList<ScreenRoom> screenRooms() {
    QList<ScreenRoom> rooms;
    const QScreen* primary = QGuiApplication::primaryScreen();
    if (primary != nullptr) {
        // fittedPlace falls back on the first entry, so the primary has to lead the list.
        rooms.append({primary->name(), primary->availableGeometry()});
    }
    for (const QScreen* screen : QGuiApplication::screens()) {
        if (screen != primary) {
            rooms.append({screen->name(), screen->availableGeometry()});
        }
    }
    return rooms;
}

void keepWindowPlace(QWidget& window, const QString& name) {
    const QList<ScreenRoom> screens = screenRooms();
    if (const std::optional<WindowPlace> kept = UserSettings().windowPlace(name)) {
        window.setGeometry(fittedPlace(kept->geometry, kept->screen, screens));
        if (kept->maximized) {
            // Set after the geometry, so that the fitted place is the one the window returns to
            // from maximised.
            window.setWindowState(window.windowState() | Qt::WindowMaximized);
        }
    } else if (const ScreenRoom* screen = screenOf(window, screens)) {
        window.resize(window.size().boundedTo(roomOf(*screen).size()));
    }
    // The window is the keeper's parent and deletes it.
    new PlaceKeeper(window, name);
}

}  // namespace haldrim
