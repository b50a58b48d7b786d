#pragma once

#include <QElapsedTimer>
#include <QObject>
#include <QPointer>
#include <QString>

#include "catalog/disc_scanner.h"

class QStatusBar;

// Shows a running scan in the status line and keeps the program alive: the
// folder being read appears in the status line (repainted at most every
// 50 ms), pending events are processed, and while the scan runs the keyboard
// and the mouse do nothing but Escape, which stops it. Close requests wait
// until the scan is over.
class ScanStatusLine : public QObject, public ScanProgress {
    Q_OBJECT

public:
    // statusBar may be null (nothing is shown).
    explicit ScanStatusLine(QStatusBar* statusBar);
    ~ScanStatusLine() override;

    void Reading(const std::string& folder, int32_t entries) override;
    void Status(const char* text) override;
    void ProcessPendingEvents() override;
    bool Cancelled() const override { return cancelled_; }

    // The number of status line repaints so far.
    int Repaints() const { return repaints_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void Show(const QString& text);

    QPointer<QStatusBar> statusBar_;
    QElapsedTimer sincePaint_;
    QElapsedTimer sinceEvents_;
    QString pending_;
    bool hasPending_ = false;
    bool cancelled_ = false;
    int repaints_ = 0;
};
