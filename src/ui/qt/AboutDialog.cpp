/*
 * Shows the About box with Qt widgets built from the form's own controls, and wraps the dialog for
 * the code that opens and closes it. Texts, places and fonts are read from the form once, during
 * construction, so later changes to the form do not appear. A click on OK goes back to the form's
 * button, while the closing of the dialog, however it came about, ends in Form_Unload().
 */
#include "ui/qt/AboutDialog.h"

#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>

#include "ui/AccessKeys.h"
#include "ui/qt/LineWidget.h"
#include "ui/qt/ProgramIcon.h"
#include "ui/qt/QtConversions.h"

namespace haldrim {

namespace {

// The icon keeps a two-pixel border of its box free, as a picture box would.
constexpr int kIconBorder = 2;

}  // namespace

// The dialog has no Qt parent, so no other widget deletes it. The form is kept by reference and
// must outlive it.
AboutDialog::AboutDialog(FrmAbout& form, double twipsPerPixelX, double twipsPerPixelY, const QFont& font)
    : QDialog(nullptr,
              Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint | Qt::WindowSystemMenuHint),
      m_form(form),
      m_twipsPerPixelX(twipsPerPixelX),
      m_twipsPerPixelY(twipsPerPixelY) {
    // Set before addControls(), which derives the label fonts from the dialog's font.
    setFont(font);
    setWindowTitle(toQt(form.caption));
    setWindowIcon(programIcon());
    setModal(false);
    setFixedSize(twipsToPixels(kAboutClientWidth, twipsPerPixelX),
                 twipsToPixels(kAboutClientHeight, twipsPerPixelY));
    addControls();
}

QRect AboutDialog::pixels(const Rect& twips) const {
    return {twipsToPixels(twips.left, m_twipsPerPixelX), twipsToPixels(twips.top, m_twipsPerPixelY),
            twipsToPixels(twips.width, m_twipsPerPixelX), twipsToPixels(twips.height, m_twipsPerPixelY)};
}

void AboutDialog::addControls() {
    auto* icon = new QLabel(this);
    icon->setObjectName(toQt(m_form.picIcon.name()));
    icon->setGeometry(pixels(m_form.picIcon.geometry()));
    // The icon is square and fits the shorter side, less the border at both ends: a box of 36 by
    // 40 pixels gets an icon of 32.
    const int side = std::min(icon->width(), icon->height()) - 2 * kIconBorder;
    icon->setPixmap(programIcon().pixmap(side, side));
    icon->setAlignment(Qt::AlignCenter);

    for (const Label* label : {&m_form.lblTitle, &m_form.lblVersion, &m_form.Label1, &m_form.lblDisclaimer}) {
        auto* widget = new QLabel(toQt(label->caption()), this);
        widget->setObjectName(toQt(label->name()));
        // Plain text keeps Qt from reading a caption as rich text if it happens to look like
        // markup.
        widget->setTextFormat(Qt::PlainText);
        widget->setWordWrap(true);
        widget->setGeometry(pixels(label->geometry()));
        widget->setAlignment(label->alignment() == Label::Alignment::Center ? Qt::AlignHCenter | Qt::AlignTop
                                                                            : Qt::AlignLeft | Qt::AlignTop);
        QFont labelFont = font();
        labelFont.setBold(label->bold());
        // A size of 0 or less means none was set, and the dialog's own size stays.
        if (label->pointSize() > 0.0F) {
            labelFont.setPointSizeF(label->pointSize());
        }
        widget->setFont(labelFont);
    }

    const TextBox& notice = m_form.TextOGL;
    auto* text = new QPlainTextEdit(toQt(notice.text()), this);
    text->setObjectName(toQt(notice.name()));
    text->setGeometry(pixels(notice.geometry()));
    text->setReadOnly(notice.readOnly());
    text->setVerticalScrollBarPolicy(notice.verticalScrollBar() ? Qt::ScrollBarAlwaysOn
                                                                : Qt::ScrollBarAsNeeded);
    text->setLineWrapMode(notice.multiLine() ? QPlainTextEdit::WidgetWidth : QPlainTextEdit::NoWrap);

    // The grey line first, so the white one lies over its lower edge.
    for (const Line* line : {&m_form.Line1[1], &m_form.Line1[0]}) {
        const Rect& place = line->geometry();
        auto* widget = new LineWidget(toQt(line->color()), this);
        widget->setObjectName(toQt(line->name()));
        // Each end is converted as a rectangle without size, of which only the corner is used. A
        // line is stored as a start plus width and height, so its far end is their sum.
        widget->setEnds(pixels({place.left, place.top, 0, 0}).topLeft(),
                        pixels({place.left + place.width, place.top + place.height, 0, 0}).topLeft());
    }

    const CommandButton& ok = m_form.cmdOK;
    auto* button = new QPushButton(toQt(withAccessKeys({ok.caption()}).front()), this);
    button->setObjectName(toQt(ok.name()));
    button->setGeometry(pixels(ok.geometry()));
    button->setDefault(ok.isDefault());
    // Qt makes buttons in a dialog auto-default by themselves, so this is set explicitly to follow
    // the form.
    button->setAutoDefault(ok.isDefault());
    // Without this the focus could start in the notice text, which was created earlier.
    button->setFocus();
    // The dialog does not close itself here; what OK does is up to the form's button.
    connect(button, &QPushButton::clicked, this, [this] { m_form.cmdOK.click(); });
}

QtAboutWindow::QtAboutWindow(AboutDialog* dialog, AboutBox& box, QObject& context) : m_dialog(dialog) {
    // Unloading deletes this dialog, so it waits until the closing is over.
    QObject::connect(dialog, &QDialog::finished, &context, [&box, &context] {
        // Using context as the receiver means that a call still waiting is dropped if context is
        // destroyed first.
        QMetaObject::invokeMethod(
            &context, [&box] { box.Form_Unload(); }, Qt::QueuedConnection);
    });
    dialog->show();
}

QtAboutWindow::~QtAboutWindow() {
    // This object owns the dialog. Deleting a null pointer does nothing, so no check is needed.
    delete m_dialog.data();
}

void QtAboutWindow::bringToFront() {
    if (m_dialog) {
        // show() comes first because a hidden window can be neither raised nor activated; raise()
        // then puts it on top and activateWindow() asks for the keyboard focus.
        m_dialog->show();
        m_dialog->raise();
        m_dialog->activateWindow();
    }
}

void QtAboutWindow::close() {
    if (m_dialog) {
        // Closing a visible dialog emits finished, which queues Form_Unload(); the dialog itself
        // still exists when this returns.
        m_dialog->close();
    }
}

}  // namespace haldrim
