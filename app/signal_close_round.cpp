#include "app/signal_close_round.h"

#include <fcntl.h>
#include <signal.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include <QGuiApplication>
#include <QMdiSubWindow>
#include <QSocketNotifier>
#include <QTimer>

#include "app/main_frame.h"
#include "app/main_win.h"
#include "catalog/qt/catalog_window.h"
#include "platform/recovery_store.h"
#include "platform/string_sink.h"

namespace {

const int kSignals[] = {SIGTERM, SIGHUP, SIGINT};
int signalPipe[2] = {-1, -1};

}  // namespace

SignalCloseRound::SignalCloseRound(TMainFrame& frame, bool someoneCanAnswer, EndNow endNow)
    : frame_(frame), someoneCanAnswer_(someoneCanAnswer), endNow_(std::move(endNow)) {
    if (!endNow_)
        endNow_ = [](int code) {
            std::fflush(nullptr);
            std::_Exit(code);
        };
    if (pipe2(signalPipe, O_CLOEXEC | O_NONBLOCK) != 0) {
        std::fprintf(stderr, "tembroline: signals end the program at once (%s)\n", std::strerror(errno));
        return;
    }
    notifier_ = new QSocketNotifier(signalPipe[0], QSocketNotifier::Read, this);
    connect(notifier_, &QSocketNotifier::activated, this, &SignalCloseRound::SignalArrived);
    struct sigaction action = {};
    action.sa_handler = &SignalCloseRound::Handler;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    for (int signal : kSignals) sigaction(signal, &action, nullptr);
}

SignalCloseRound::~SignalCloseRound() {
    for (int signal : kSignals) ::signal(signal, SIG_DFL);
    delete notifier_;
    for (int& fd : signalPipe) {
        if (fd >= 0) ::close(fd);
        fd = -1;
    }
}

bool SignalCloseRound::SomeoneCanAnswer() {
    const QString platform = QGuiApplication::platformName();
    return platform != QLatin1String("offscreen") && platform != QLatin1String("minimal");
}

void SignalCloseRound::Handler(int signal) {
    const int saved = errno;
    const unsigned char byte = static_cast<unsigned char>(signal);
    if (signalPipe[1] >= 0 && write(signalPipe[1], &byte, 1) < 0) {
        // A full pipe already holds a signal to handle.
    }
    errno = saved;
}

void SignalCloseRound::SignalArrived() {
    unsigned char bytes[64];
    int signal = 0;
    for (ssize_t n; (n = read(signalPipe[0], bytes, sizeof bytes)) > 0;) signal = bytes[n - 1];
    if (signal == 0) return;
    if (inRound_ || !someoneCanAnswer_) {
        EndKeepingUnsaved(signal);
        return;
    }
    inRound_ = true;
    // Outside the notifier, so that a second signal reaches it while the round asks.
    QTimer::singleShot(0, this, [this] {
        frame_.close();
        inRound_ = false;
    });
}

std::vector<std::string> SignalCloseRound::KeepUnsavedCatalogs() const {
    std::vector<std::string> lines;
    for (QMdiSubWindow* child : frame_.Client()->subWindowList()) {
        auto* window = qobject_cast<TCatalogWindow*>(child);
        if (!window || !window->Document().CountsAsModified()) continue;
        std::string text;
        StringSink sink(text);
        window->Document().Catalog().Write(sink);
        RecoveryStore::Copy copy;
        std::string problem;
        if (RecoveryStore::Keep(RecoveryStore::Reason::Unsaved, window->FileName(), text.data(), text.size(),
                                copy, problem))
            lines.push_back("catalog " + window->FileName() + " had unsaved changes; they were kept in " +
                            copy.path + " for the next start");
        else
            lines.push_back("catalog " + window->FileName() +
                            " had unsaved changes that could not be kept: " + problem);
    }
    return lines;
}

void SignalCloseRound::EndKeepingUnsaved(int signal) {
    for (const std::string& line : KeepUnsavedCatalogs())
        std::fprintf(stderr, "tembroline: %s\n", line.c_str());
    std::fprintf(stderr, "tembroline: ended by signal %d (%s)\n", signal, strsignal(signal));
    endNow_(128 + signal);
}
