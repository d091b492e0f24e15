/*
 * Builds the About dialog from the form's controls and ties its closing to the box behind it. The
 * constructor sets up the window and its binder first, because the icon and the focus need widgets
 * looked up through that binder. QtAboutWindow then shows the dialog, passes its finish on to the
 * box through the event queue and deletes the dialog when it is destroyed itself.
 */
#include "gui/AboutDialog.h"

#include <QLabel>
#include <algorithm>

#include "gui/FormBinder.h"
#include "gui/ProgramIcon.h"
#include "gui/QtConversions.h"

namespace haldrim {

namespace {

// The icon keeps a two-pixel border of its box free, as a picture box would.
constexpr int kIconBorder = 2;

}  // namespace

AboutDialog::AboutDialog(FrmAbout& form, double twipsPerPixelX, double twipsPerPixelY, const QFont& font)
    : QDialog(nullptr,
              Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint | Qt::WindowSystemMenuHint) {
    setFont(font);
    setWindowTitle(toQt(form.caption));
    setWindowIcon(programIcon());
    setModal(false);
    setFixedSize(twipsToPixels(kAboutClientWidth, twipsPerPixelX),
                 twipsToPixels(kAboutClientHeight, twipsPerPixelY));
    m_binder = std::make_unique<FormBinder>(form.controls(), *this,
                                            FormBinder::Options{twipsPerPixelX, twipsPerPixelY, {}, {}});
    showIcon(*m_binder->widgetOf(form.picIcon));
    m_binder->widgetOf(form.cmdOK)->setFocus();
}

// Defaulted here, where FormBinder is a complete type: the unique_ptr cannot delete one that is
// only declared, as in the header.
AboutDialog::~AboutDialog() = default;

void AboutDialog::showIcon(QWidget& pictureBox) {
    auto* icon = new QLabel(&pictureBox);
    icon->setObjectName(pictureBox.objectName());
    icon->setGeometry(pictureBox.rect());
    // A box of 36 by 40 pixels gives an icon of 36 - 4 = 32 pixels a side.
    const int side = std::min(icon->width(), icon->height()) - 2 * kIconBorder;
    icon->setPixmap(programIcon().pixmap(side, side));
    icon->setAlignment(Qt::AlignCenter);
}

QtAboutWindow::QtAboutWindow(AboutDialog* dialog, AboutBox& box, QObject& context) : m_dialog(dialog) {
    // Unloading deletes this dialog, so it waits until the closing is over.
    QObject::connect(dialog, &QDialog::finished, &context, [&box, &context] {
        QMetaObject::invokeMethod(
            &context, [&box] { box.Form_Unload(); }, Qt::QueuedConnection);
    });
    dialog->show();
}

QtAboutWindow::~QtAboutWindow() {
    // The dialog has no parent to delete it. The QPointer is null if it is already gone, and
    // deleting null does nothing.
    delete m_dialog.data();
}

void QtAboutWindow::bringToFront() {
    if (m_dialog) {
        m_dialog->show();
        m_dialog->raise();
        m_dialog->activateWindow();
    }
}

void QtAboutWindow::close() {
    if (m_dialog) {
        // Closing a shown dialog emits finished, so this way too ends in Form_Unload.
        m_dialog->close();
    }
}

}  // namespace haldrim
