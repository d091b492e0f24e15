#pragma once

#include <QApplication>
#include <QSettings>
#include <QTemporaryDir>
#include <memory>

namespace haldrim::test {

// The application object of a test suite, made only when no one else has
// made one (test files of this program share one process) and destroyed with
// the suite that made it. What the window remembers between runs goes to a
// folder of the test program's own, never to the user's settings.
class QtApplicationScope {
public:
    static void enter() {
        if (!s_settings) {
            s_settings = std::make_unique<QTemporaryDir>();
            QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, s_settings->path());
        }
        if (QCoreApplication::instance() == nullptr) {
            s_application = std::make_unique<QApplication>(s_argc, s_argv);
        }
    }
    static void leave() { s_application.reset(); }

private:
    static inline int s_argc = 1;
    static inline char s_name[] = "gui_tests";
    static inline char* s_argv[] = {s_name, nullptr};
    static inline std::unique_ptr<QApplication> s_application;
    static inline std::unique_ptr<QTemporaryDir> s_settings;
};

}  // namespace haldrim::test
