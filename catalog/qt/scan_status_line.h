#pragma once

#include <QElapsedTimer>
#include <QObject>
#include <QPointer>
#include <QString>

#include "catalog/disc_scanner.h"

class QStatusBar;
class QWidget;

// Shows a running scan in the status line and keeps the program alive: the
// folder being read and the entries read so far appear in the status line
// (repainted at most every 50 ms), pending events are processed, and while the
// scan runs the keyboard and the mouse do nothing in the owner's window but
// Escape, which stops it. Close requests to that window wait until the scan
// is over. Every other window (a message box, a chooser) works as usual.
class ScanStatusLine : public QObject, public ScanProgress {
    Q_OBJECT

public:
    // statusBar may be null (nothing is shown); owner is the window whose
    // input the scan takes (the frame), null for none.
    ScanStatusLine(QStatusBar* statusBar, QWidget* owner);
    ~ScanStatusLine() override;

    void Reading(const std::string& folder, int32_t entries) override;
    void Status(const char* text) override;
    void ProcessPendingEvents() override;
    void Waiting() override { ProcessPendingEvents(); }
    bool Cancelled() const override { return cancelled_; }

    // Says in the status line that the reading was cancelled, or clears it.
    void Finish();

    // The number of status line repaints so far.
    int Repaints() const { return repaints_; }

    // The status line texts while reading and after a cancelled scan.
    static QString ReadingText(const QString& folder, int32_t entries);
    static QString CancelledText();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void Show(const QString& text);
    bool Owns(QObject* watched) const;

    QPointer<QStatusBar> statusBar_;
    QPointer<QWidget> owner_;
    QElapsedTimer sincePaint_;
    QElapsedTimer sinceEvents_;
    QString pending_;
    bool hasPending_ = false;
    bool cancelled_ = false;
    int repaints_ = 0;
};
