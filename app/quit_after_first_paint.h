#pragma once

#include <QCoreApplication>
#include <QEvent>
#include <QTimer>

// For start-up measurements: watching a window, ends the application once the
// window's first paint has been handled. Shared with the benchmark's minimal
// Qt window, so that both are measured to the same point.
class QuitAfterFirstPaint : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Paint && !quitting_) {
            quitting_ = true;
            QTimer::singleShot(0, QCoreApplication::instance(), [] { QCoreApplication::exit(0); });
        }
        return QObject::eventFilter(watched, event);
    }

private:
    bool quitting_ = false;
};
