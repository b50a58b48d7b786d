#pragma once

#include <QObject>

class QLabel;
class QStatusBar;

// The Caps Lock, Num Lock and Overtype indicators of the status bar. On X11
// the lock states are read from the keyboard's indicator LEDs (libX11 is
// loaded at run time, so nothing links against it); elsewhere they follow
// the lock keys pressed while the program runs. Overtype toggles with Insert.
class TKeyIndicators : public QObject {
    Q_OBJECT

public:
    explicit TKeyIndicators(QObject* parent);
    ~TKeyIndicators() override;

    void AddTo(QStatusBar* bar);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    struct X11Keyboard;
    void Refresh();
    void Show();

    QLabel* capsLabel_ = nullptr;
    QLabel* numLabel_ = nullptr;
    QLabel* overtypeLabel_ = nullptr;
    bool caps_ = false;
    bool num_ = false;
    bool overtype_ = false;
    X11Keyboard* x11_ = nullptr;
    bool x11Tried_ = false;
    const QEvent* lastKey_ = nullptr;
    quint64 lastTimestamp_ = 0;
};
