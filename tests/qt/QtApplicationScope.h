#pragma once

#include <QApplication>
#include <memory>

namespace haldrim::test {

// The application object of a test suite, made only when no one else has
// made one (test files of this program share one process) and destroyed with
// the suite that made it.
class QtApplicationScope {
public:
    static void enter() {
        if (QCoreApplication::instance() == nullptr) {
            s_application = std::make_unique<QApplication>(s_argc, s_argv);
        }
    }
    static void leave() { s_application.reset(); }

private:
    static inline int s_argc = 1;
    static inline char s_name[] = "qt_tests";
    static inline char* s_argv[] = {s_name, nullptr};
    static inline std::unique_ptr<QApplication> s_application;
};

}  // namespace haldrim::test
