#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include <QApplication>

#include "app/main_frame.h"
#include "app/my_app.h"
#include "app/palette_colors.h"
#include "app/quit_after_first_paint.h"
#include "catalog/qt/catalog_window.h"
#include "platform/system_colors.h"

int main(int argc, char** argv) {
    QApplication qtApp(argc, argv);
    QApplication::setApplicationName(QString());

    // tembroline [--minimized] [CATALOG.cat ...]
    StartOptions options;
    std::vector<std::string> catalogs;
    bool optionsEnded = false;
    for (int i = 1; i < argc; ++i) {
        if (!optionsEnded && std::strcmp(argv[i], "--") == 0)
            optionsEnded = true;
        else if (!optionsEnded && std::strcmp(argv[i], "--minimized") == 0)
            options.minimized = true;
        else if (optionsEnded || argv[i][0] != '-')
            catalogs.push_back(std::filesystem::absolute(argv[i]).lexically_normal().string());
    }
    // With TEMBROLINE_QUIT_AFTER_FIRST_PAINT set the program ends after the
    // frame's first paint (start-up measurements).
    const bool measuring = std::getenv("TEMBROLINE_QUIT_AFTER_FIRST_PAINT") != nullptr;
    if (measuring) options.showAboutBox = false;

    SetSystemColorLookup(PaletteSystemColor);

    TMyApp app;
    app.InitMainWindow(options);
    if (measuring) app.GetFrame()->installEventFilter(new QuitAfterFirstPaint(app.GetFrame()));
    app.ShowMainWindow();
    for (const std::string& path : catalogs) TCatalogWindow::OpenFile(app.Context(), path);
    return qtApp.exec();
}
