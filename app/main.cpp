#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include <QApplication>

#include "app/main_frame.h"
#include "app/main_win.h"
#include "app/my_app.h"
#include "app/palette_colors.h"
#include "app/quit_after_first_paint.h"
#include "app/recovery_offer.h"
#include "app/signal_close_round.h"
#include "app/start_options.h"
#include "app/startup_warm_up.h"
#include "platform/qt/ui_translation.h"

int main(int argc, char** argv) {
    // The user's language; nothing is loaded in the C locale.
    UiTranslation translation;
    // --help needs no display, so it is answered before Qt looks for one.
    for (int i = 1; i < argc && std::string(argv[i]) != "--"; ++i) {
        const std::string arg = argv[i];
        if (arg == "--help" || arg == "-h") {
            std::fputs(translation.Translate("UiText", UsageText()).toUtf8().constData(), stdout);
            return 0;
        }
    }

    StartupWarmUp warmUp;            // while Qt connects to the display
    QApplication qtApp(argc, argv);  // takes its own options out of argv
    translation.Install();
    warmUp.ApplicationMade();
    QApplication::setApplicationName(QString());

    StartOptions options;
    std::vector<std::string> catalogs;
    std::string problem;
    if (ParseCommandLine(std::vector<std::string>(argv + 1, argv + argc), &options, &catalogs, &problem) ==
        CommandLine::Error) {
        std::fprintf(stderr, "tembroline: %s\n\n%s", problem.c_str(),
                     translation.Translate("UiText", UsageText()).toUtf8().constData());
        return 2;
    }
    // With TEMBROLINE_QUIT_AFTER_FIRST_PAINT set the program ends after the
    // frame's first paint (start-up measurements).
    const bool measuring = std::getenv("TEMBROLINE_QUIT_AFTER_FIRST_PAINT") != nullptr;
    if (measuring) options.showAboutBox = false;

    const PaletteColors paletteColors;
    TMyApp app(nullptr, paletteColors);
    app.InitMainWindow(options);
    if (measuring) app.GetFrame()->installEventFilter(new QuitAfterFirstPaint(app.GetFrame()));
    app.ShowMainWindow();
    SignalCloseRound signalCloseRound(*app.GetFrame());
    // The copies kept by an earlier run are offered first, and like the
    // command line's messages they keep the start-up picture away.
    app.GetMainWin()->HoldAboutBox();
    const bool offered =
        SignalCloseRound::SomeoneCanAnswer() && RecoveryOffer::OfferKeptCopies(app.Context(), app.GetFrame());
    app.OpenCatalogs(catalogs, offered);
    return qtApp.exec();
}
