#include "app/font_warm_up.h"

#ifdef TEMBROLINE_HAVE_FONTCONFIG
#include <fontconfig/fontconfig.h>
#endif

FontWarmUp::FontWarmUp() {
#ifdef TEMBROLINE_HAVE_FONTCONFIG
    // Fontconfig loads its default configuration once per process, whichever
    // thread asks first; Qt's font database then finds it loaded.
    thread_ = std::thread([] { FcInit(); });
#endif
}

FontWarmUp::~FontWarmUp() {
    Wait();
}

void FontWarmUp::Wait() {
    if (thread_.joinable()) thread_.join();
}
