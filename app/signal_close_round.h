#pragma once

#include <functional>
#include <string>
#include <vector>

#include <QObject>

class QSocketNotifier;
class TMainFrame;

// SIGTERM, SIGHUP and SIGINT start the frame's close round, as Exit and the
// session manager do (a handler that only writes to a pipe, a notifier that
// reads it in the event loop). Where nobody can answer the round's questions
// (no real display, or a second signal while the round asks) each catalogue
// with unsaved changes is written to the recovery store for the next start
// to offer, stderr says so, and the program ends. One per program.
class SignalCloseRound : public QObject {
    Q_OBJECT

public:
    // Ends the program at once with the exit code.
    using EndNow = std::function<void(int exitCode)>;

    explicit SignalCloseRound(TMainFrame& frame, bool someoneCanAnswer = SomeoneCanAnswer(),
                              EndNow endNow = EndNow());
    ~SignalCloseRound() override;
    SignalCloseRound(const SignalCloseRound&) = delete;
    SignalCloseRound& operator=(const SignalCloseRound&) = delete;

    // False on a display nobody looks at (the offscreen and minimal platforms).
    static bool SomeoneCanAnswer();
    // Writes every catalogue with unsaved changes to the recovery store; one
    // line for stderr each.
    std::vector<std::string> KeepUnsavedCatalogs() const;

private:
    static void Handler(int signal);
    void SignalArrived();
    void EndKeepingUnsaved(int signal);

    TMainFrame& frame_;
    bool someoneCanAnswer_;
    EndNow endNow_;
    QSocketNotifier* notifier_ = nullptr;
    bool inRound_ = false;
};
