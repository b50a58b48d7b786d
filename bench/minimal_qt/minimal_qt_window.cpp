// The yardstick of the start-up benchmark: the least a Qt Widgets program
// does to put a main window on the screen, ending after its first paint the
// same way the program does when TEMBROLINE_QUIT_AFTER_FIRST_PAINT is set.
#include <QApplication>
#include <QMainWindow>

#include "app/quit_after_first_paint.h"

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QMainWindow window;
    window.setWindowTitle("minimal");
    window.resize(640, 480);
    window.installEventFilter(new QuitAfterFirstPaint(&window));
    window.showMaximized();
    return app.exec();
}
