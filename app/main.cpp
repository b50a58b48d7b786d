#include <cstdlib>
#include <cstring>

#include <QApplication>

#include "app/main_frame.h"
#include "app/my_app.h"
#include "app/palette_colors.h"
#include "app/quit_after_first_paint.h"
#include "platform/system_colors.h"

int main(int argc, char** argv) {
    QApplication qtApp(argc, argv);
    QApplication::setApplicationName(QString());

    StartOptions options;
    for (int i = 1; i < argc; ++i)
        if (std::strcmp(argv[i], "--minimized") == 0) options.minimized = true;
    // With TEMBROLINE_QUIT_AFTER_FIRST_PAINT set the program ends after the
    // frame's first paint (start-up measurements).
    const bool measuring = std::getenv("TEMBROLINE_QUIT_AFTER_FIRST_PAINT") != nullptr;
    if (measuring) options.showAboutBox = false;

    SetSystemColorLookup(PaletteSystemColor);

    TMyApp app;
    app.InitMainWindow(options);
    if (measuring) app.GetFrame()->installEventFilter(new QuitAfterFirstPaint(app.GetFrame()));
    app.ShowMainWindow();
    return qtApp.exec();
}
