#include <QApplication>

#include "core/Random.h"
#include "ui/Main.h"
#include "ui/qt/MainWindow.h"
#include "ui/qt/QtPlatform.h"

int main(int argc, char* argv[]) {
    QApplication application(argc, argv);
    haldrim::QtPlatform platform;
    haldrim::SeededRandom random;
    haldrim::Main program(platform, random);
    program.Form_Load();
    haldrim::MainWindow window(program);
    platform.setDialogParent(&window);
    window.show();
    return QApplication::exec();
}
