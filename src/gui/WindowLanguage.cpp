/*
 * Chooses the window's language and ties the model's texts to Qt's translations.
 * chooseWindowLanguage takes the forced language or the desktop's, installs the text lookup and
 * the translators, and records the result in chosen for windowLanguage. The application object
 * must exist by then, since the translators are installed on it and become its children.
 */
#include "gui/WindowLanguage.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QStringList>
#include <QTranslator>
#include <string>

#include "gui/QtConversions.h"

#include "core/TextLookup.h"

namespace haldrim {

namespace {

const QString kEnglish = QStringLiteral("en");
// The program's translations are compiled in.
const QString kProgramTranslations = QStringLiteral(":/i18n");
const QString kProgramFile = QStringLiteral("haldrim");
const QString kQtFile = QStringLiteral("qtbase");

class QtTranslatedTexts final : public TextLookup {
public:
    // translate wants null-terminated strings, which a string_view does not promise, hence the two
    // copies. A text without a translation comes back in English.
    std::string translated(std::string_view context, std::string_view english) const override {
        const std::string contextText(context);
        const std::string source(english);
        return QCoreApplication::translate(contextText.c_str(), source.c_str()).toStdString();
    }
};

// Installed by its address, so it has to live as long as the program looks up texts.
const QtTranslatedTexts kTranslated;
QString chosen = kEnglish;

QString languageOf(const QString& uiLanguage) {
    // Drops the territory: "de-AT" is named "de_AT" and gives "de".
    return QLocale(uiLanguage).name().section(u'_', 0, 0);
}

// Loads into a temporary translator only to see whether the file is there; nothing is installed.
bool hasProgramTranslation(const QString& language) {
    QTranslator probe;
    return probe.load(kProgramFile + u'_' + language, kProgramTranslations);
}

// The first of the desktop's languages that is English or translated; the
// order is that of LANGUAGE, then LC_ALL, LC_MESSAGES and LANG.
QString desktopLanguage() {
    for (const QString& uiLanguage : QLocale::system().uiLanguages()) {
        const QString language = languageOf(uiLanguage);
        if (language == kEnglish || hasProgramTranslation(language)) {
            return language;
        }
    }
    return kEnglish;
}

void installTranslator(const QString& file, const QString& folder) {
    auto* translator = new QTranslator(QCoreApplication::instance());
    if (translator->load(file, folder)) {
        QCoreApplication::installTranslator(translator);
    } else {
        delete translator;
    }
}

}  // namespace

QString chooseWindowLanguage(const QString& forced) {
    const QString language = forced.isEmpty() ? desktopLanguage() : forced;
    installTextLookup(&kTranslated);
    chosen = kEnglish;
    // A forced language without a translation ends as English. If only Qt's own file is missing,
    // the language still counts as chosen, and Qt's texts stay untranslated.
    if (language != kEnglish && hasProgramTranslation(language)) {
        installTranslator(kProgramFile + u'_' + language, kProgramTranslations);
        installTranslator(kQtFile + u'_' + language, QLibraryInfo::path(QLibraryInfo::TranslationsPath));
        chosen = language;
    }
    return chosen;
}

QString windowLanguage() {
    return chosen;
}

QString shownText(std::string_view context, std::string_view english) {
    return toQt(lookUpText(context, english));
}

}  // namespace haldrim
