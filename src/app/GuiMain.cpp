/*
 * Starts the windowed program: it reads the command line, answers help and version, chooses the
 * language and runs the event loop with up to two armies loaded. The arguments are parsed twice,
 * first under a short-lived QCoreApplication and then under the QApplication, using the same
 * Options. Inside the callback given to runInWindow, a SessionKeeper frames the event loop, from
 * offering an unclosed session to closing this run's own.
 */
#include <QApplication>
#include <QCommandLineParser>
#include <QCoreApplication>
#include <QStringList>
#include <cstdio>
#include <string>
#include <vector>

#include "gui/QtConversions.h"
#include "gui/QtPlatform.h"
#include "gui/SessionKeeper.h"
#include "gui/WindowLanguage.h"
#include "gui/WindowStart.h"
#include "session/Program.h"

#include "core/StateFolder.h"

namespace {

constexpr int kUsageError = 2;
constexpr int kMostArmies = 2;

// QT_TRANSLATE_NOOP only marks a text for the translation tools and leaves it as it is. The lookup
// happens later in translated(), so this context must stay equal to the one named in the macros.
constexpr char kContext[] = "GuiMain";
constexpr char kHelpText[] = QT_TRANSLATE_NOOP("GuiMain", "Show this help and quit.");
constexpr char kVersionText[] = QT_TRANSLATE_NOOP("GuiMain", "Show the version and quit.");
constexpr char kLanguageText[] =
    QT_TRANSLATE_NOOP("GuiMain", "The window's language, \"en\" or \"de\"; by default the desktop's.");
constexpr char kLanguageValue[] = QT_TRANSLATE_NOOP("GuiMain", "language");
constexpr char kDescription[] =
    QT_TRANSLATE_NOOP("GuiMain", "Rates two armies and resolves their battles with d20 rolls.");
constexpr char kArmiesName[] = QT_TRANSLATE_NOOP("GuiMain", "armies");
constexpr char kArmiesText[] = QT_TRANSLATE_NOOP(
    "GuiMain", "Army files: the first is loaded on \"Army: Side A\", the second on \"Army: Side B\".");
constexpr char kArmiesSyntax[] = QT_TRANSLATE_NOOP("GuiMain", "[A.Army [B.Army]]");
constexpr char kTooManyArmies[] =
    QT_TRANSLATE_NOOP("GuiMain", "haldrim: two army files at most; the others are not loaded\n");

QString translated(const char* text) {
    return QCoreApplication::translate(kContext, text);
}

// In the language chosen when they are made.
struct Options {
    // Only descriptions and the value's name are translated. The flags are fixed, so options made
    // before the language is chosen still match the same arguments.
    QCommandLineOption help{QStringList{QStringLiteral("h"), QStringLiteral("help")}, translated(kHelpText)};
    QCommandLineOption version{QStringList{QStringLiteral("v"), QStringLiteral("version")},
                               translated(kVersionText)};
    QCommandLineOption language{QStringList{QStringLiteral("lang")}, translated(kLanguageText),
                                translated(kLanguageValue)};
};

void describe(QCommandLineParser& parser, const Options& options) {
    parser.setApplicationDescription(translated(kDescription));
    parser.addOption(options.help);
    parser.addOption(options.version);
    parser.addOption(options.language);
    parser.addPositionalArgument(translated(kArmiesName), translated(kArmiesText), translated(kArmiesSyntax));
}

// Qt decodes the arguments as UTF-8, which loses any other bytes of a file's
// name, so each named file is taken from argv as the shell passed it.
std::vector<std::string> namedFiles(const QStringList& named, int argc, char* argv[]) {
    std::vector<std::string> files;
    // Starts past the program's name and only moves forward. For "haldrim --lang de x.Army y.Army"
    // it skips to argument 3 for the first file and takes 4 for the second; stepping past each
    // match lets a file named twice use two arguments.
    int next = 1;
    for (const QString& name : named) {
        while (next < argc && QString::fromLocal8Bit(argv[next]) != name) {
            ++next;
        }
        // If no argument matches, the name as Qt decoded it is used, and so are those after it, as
        // the search has reached the end.
        files.push_back(next < argc ? std::string(argv[next++]) : haldrim::filePathBytes(name));
    }
    return files;
}

void print(std::FILE* stream, const QString& text) {
    std::fputs(text.toLocal8Bit().constData(), stream);
}

}  // namespace

int main(int argc, char* argv[]) {
    haldrim::prepareWindowProcess();
    const Options options;

    // Help and version need no display, so they are answered before the
    // application connects to one.
    {
        // Qt allows one application object at a time, so this scope must end before the
        // QApplication is made.
        const QCoreApplication withoutDisplay(argc, argv);
        QCommandLineParser early;
        describe(early, options);
        // The result is ignored on purpose: help and version are answered even beside an unknown
        // option, and the second parse reports errors.
        early.parse(QCoreApplication::arguments());
        if (early.isSet(options.help)) {
            haldrim::chooseWindowLanguage(early.value(options.language));
            // Descriptions are fixed when the options are made, so a new set is needed after the
            // language is chosen.
            const Options shown;
            QCommandLineParser help;
            describe(help, shown);
            print(stdout, help.helpText());
            return 0;
        }
        if (early.isSet(options.version)) {
            print(stdout, QStringLiteral("haldrim %1\n").arg(QCoreApplication::applicationVersion()));
            return 0;
        }
    }

    QApplication application(argc, argv);
    QCommandLineParser parser;
    describe(parser, options);
    if (!parser.parse(QApplication::arguments())) {
        print(stderr, QStringLiteral("haldrim: %1\n").arg(parser.errorText()));
        return kUsageError;
    }
    const QString language = parser.value(options.language);
    // An omitted or empty --lang prints nothing. A language that could not be had only gets this
    // note, and the start goes on.
    if (haldrim::chooseWindowLanguage(language) != language && !language.isEmpty()) {
        print(
            stderr,
            QStringLiteral("haldrim: no translation into \"%1\"; the window speaks English\n").arg(language));
    }
    const QStringList named = parser.positionalArguments();
    if (named.size() > kMostArmies) {
        print(stderr, translated(kTooManyArmies));
    }
    std::vector<std::string> armies;
    // mid keeps the first two names at most, so a third file costs a message but does not stop the
    // start.
    for (const std::string& path : namedFiles(named.mid(0, kMostArmies), argc, argv)) {
        armies.push_back(haldrim::absoluteFilePath(path));
    }
    // The session of a run that did not close is offered before the named
    // armies are loaded, so that they come on top of it, logged and undoable.
    return haldrim::runInWindow(
        {}, [&armies](haldrim::Program& program, haldrim::MainWindow& window, haldrim::QtPlatform& platform) {
            haldrim::SessionKeeper keeper(program, window, haldrim::programStateFolder(),
                                          [&platform] { return platform.runUnderWay(); });
            keeper.offerUnclosedSession();
            program.openArmies(armies);
            // exec returns only when the event loop ends. A run that dies before then never
            // reaches closeSession, which is what leaves a session for a later start to offer.
            const int code = QApplication::exec();
            keeper.closeSession();
            return code;
        });
}
