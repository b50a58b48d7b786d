#include "app/startup_warm_up.h"

#include <QApplication>
#include <QStyle>

#ifdef TEMBROLINE_HAVE_FONTCONFIG
#include <fontconfig/fontconfig.h>
#endif

#include "app/frame_style.h"
#include "app/main_frame.h"

StartupWarmUp::StartupWarmUp() {
#ifdef TEMBROLINE_HAVE_FONTCONFIG
    // Fontconfig loads its default configuration once per process, whichever
    // thread asks first; Qt's font database then finds it loaded.
    fonts_ = std::thread([] { FcInit(); });
#endif
}

StartupWarmUp::~StartupWarmUp() {
    WaitForFonts();
}

void StartupWarmUp::ApplicationMade() {
    // The style Qt picked (or -style named), wrapped; one without a name
    // could not be made again and stays as it is.
    if (const QString style = QApplication::style()->name(); !style.isEmpty())
        QApplication::setStyle(new FrameStyle(style));
    TMainFrame::PrefetchImages();
    WaitForFonts();
}

void StartupWarmUp::WaitForFonts() {
    if (fonts_.joinable()) fonts_.join();
}
