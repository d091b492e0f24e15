#pragma once

#include <QString>
#include <QUrl>
#include <QWidget>
#include <string_view>

class QLineEdit;
class QTextBrowser;

namespace haldrim {

// A page of the help, "battle.html#roll", in language where it has been
// translated, else in English; a translated page's links stay among the
// translated ones.
QUrl helpPageUrl(std::string_view page, const QString& language);

// The program's help: its own pages in a text browser, with a way back to
// the contents, back and forward, and a search within the page shown.
class HelpWindow : public QWidget {
    Q_OBJECT

public:
    explicit HelpWindow(QWidget* parent = nullptr);

    // Shows a page of the help, "battle.html#roll", and brings the window up.
    void showPage(std::string_view page);

    QTextBrowser& browser() { return *m_browser; }
    QLineEdit& findField() { return *m_find; }

    // Selects the next match of the find field's text after the cursor,
    // starting over at the top; false when the page holds none.
    bool findNext(bool backward = false);

private:
    QTextBrowser* m_browser;
    QLineEdit* m_find;
};

}  // namespace haldrim
