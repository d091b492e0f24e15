#include "gui/ArmyFileDrops.h"

#include <QApplication>
#include <QDropEvent>
#include <QMimeData>
#include <QStringList>
#include <QTimer>
#include <QUrl>
#include <QWidget>
#include <string>
#include <vector>

#include "gui/ArmyOpener.h"

namespace haldrim {

namespace {

// The local files a drag carries, in the bytes of their URLs; none when
// anything else comes with them.
std::vector<std::string> localFiles(const QMimeData* data) {
    std::vector<std::string> files;
    if (data == nullptr || !data->hasUrls()) {
        return files;
    }
    for (const QUrl& url : data->urls()) {
        if (!url.isLocalFile()) {
            return {};
        }
        files.push_back(
            QByteArray::fromPercentEncoding(url.path(QUrl::FullyEncoded).toLatin1()).toStdString());
    }
    return files;
}

}  // namespace

ArmyFileDrops::ArmyFileDrops(QWidget& window, ArmyOpener& opener)
    : QObject(&window), m_window(window), m_opener(opener) {
    m_window.setAcceptDrops(true);
    qApp->installEventFilter(this);
}

ArmyFileDrops::~ArmyFileDrops() {
    qApp->removeEventFilter(this);
}

bool ArmyFileDrops::eventFilter(QObject* watched, QEvent* event) {
    const QEvent::Type type = event->type();
    if (type != QEvent::DragEnter && type != QEvent::DragMove && type != QEvent::Drop) {
        return false;
    }
    const auto* widget = qobject_cast<QWidget*>(watched);
    if (widget == nullptr || widget->window() != &m_window) {
        return false;
    }
    auto* drop = static_cast<QDropEvent*>(event);
    const std::vector<std::string> files = localFiles(drop->mimeData());
    if (files.empty()) {
        return false;
    }
    drop->setDropAction(Qt::CopyAction);
    drop->accept();
    if (type == QEvent::Drop) {
        // Loading may ask which side; the drag must have ended before a dialog opens.
        QTimer::singleShot(0, this, [this, files] { m_opener.open(files); });
    }
    return true;
}

}  // namespace haldrim
