#pragma once

#include <QDialog>
#include <QPointer>
#include <memory>

#include "ui/AboutBox.h"

namespace haldrim {

class FormBinder;

// Shows a loaded About box: its controls through the form's binder, the
// program's icon in its picture box, OK as the default and the cancel button.
class AboutDialog : public QDialog {
    Q_OBJECT

public:
    AboutDialog(FrmAbout& form, double twipsPerPixelX, double twipsPerPixelY, const QFont& font);
    ~AboutDialog() override;
    AboutDialog(const AboutDialog&) = delete;
    AboutDialog& operator=(const AboutDialog&) = delete;

private:
    void showIcon(QWidget& pictureBox);

    std::unique_ptr<FormBinder> m_binder;
};

// The About box's window as the model sees it. The dialog is a window of its
// own, owned by no other, so it can outlive the main window.
class QtAboutWindow final : public AboutWindow {
public:
    // Shows the dialog; its closing is reported to box later, while context lives.
    QtAboutWindow(AboutDialog* dialog, AboutBox& box, QObject& context);
    ~QtAboutWindow() override;
    QtAboutWindow(const QtAboutWindow&) = delete;
    QtAboutWindow& operator=(const QtAboutWindow&) = delete;

    void bringToFront() override;
    void close() override;

    AboutDialog* dialog() const { return m_dialog; }

private:
    QPointer<AboutDialog> m_dialog;
};

}  // namespace haldrim
