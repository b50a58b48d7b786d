// For comparison in the start-up benchmark: the kinds of widgets the
// program's frame shows (menu bar with five menus, a tool bar of fifteen
// glyph buttons, a status bar with three indicator panes, an MDI area) and
// nothing of the program itself, ending after its first paint like the others.
#include <QApplication>
#include <QImage>
#include <QLabel>
#include <QMainWindow>
#include <QMdiArea>
#include <QMenu>
#include <QMenuBar>
#include <QStatusBar>
#include <QToolBar>

#include "app/quit_after_first_paint.h"

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QMainWindow window;
    window.setWindowTitle(QStringLiteral("frame widgets"));
    window.resize(640, 480);
    window.setCentralWidget(new QMdiArea);
    auto* toolBar = new QToolBar(&window);
    toolBar->setMovable(false);
    toolBar->setIconSize(QSize(20, 20));
    window.addToolBar(Qt::TopToolBarArea, toolBar);

    QImage glyph(20, 20, QImage::Format_ARGB32);
    glyph.fill(Qt::darkBlue);
    const QIcon icon(QPixmap::fromImage(glyph));
    const char* titles[] = {"&File", "&Edit", "&Extras", "&Window", "&Help"};
    const int items[] = {14, 8, 4, 4, 4};
    int command = 0;
    for (int m = 0; m < 5; ++m) {
        QMenu* menu = window.menuBar()->addMenu(QString::fromLatin1(titles[m]));
        for (int i = 0; i < items[m]; ++i, ++command) {
            auto* action = new QAction(QStringLiteral("Command %1...").arg(command), &window);
            action->setStatusTip(QStringLiteral("What command %1 does").arg(command));
            action->setEnabled(command % 3 == 0);
            if (command < 15) {
                action->setIcon(icon);
                toolBar->addAction(action);
            }
            menu->addAction(action);
        }
    }
    for (const char* widest : {"CAPS", "NUM", "OVR"}) {
        auto* pane = new QLabel(window.statusBar());
        pane->setFrameShape(QFrame::Panel);
        pane->setMinimumWidth(pane->fontMetrics().horizontalAdvance(QString::fromLatin1(widest)) + 10);
        window.statusBar()->addPermanentWidget(pane);
    }
    window.installEventFilter(new QuitAfterFirstPaint(&window));
    window.showMaximized();
    return app.exec();
}
