#pragma once

#include <QPointer>
#include <QUrl>
#include <QWidget>

class QTextBrowser;

// The program's help: our own HTML topics from the resources, the contents
// page and one topic per help context number, in a window of its own.
// Escape closes it.
class THelpWindow : public QWidget {
    Q_OBJECT

public:
    THelpWindow();

    // Shows the topic of context (0 = contents) for requester: the window
    // goes with requester's window, so that it takes input while a modal
    // dialog asks for help (and moves back to the window below when that
    // dialog ends), and stands beside that window, not over it.
    void ShowFor(QWidget* requester, int context);
    // Shows the topic of context where the window is and brings it up.
    void ShowTopic(int context);
    // The page of a context; the contents for a number without a topic.
    static QUrl TopicUrl(int context);
    // Where a window of size (frame included) goes beside owner on screen,
    // all in global coordinates: right of owner if it fits there, else left of
    // it, else narrowed to the wider side when that leaves it kMinWidth, else
    // against the screen edge with more room; top aligned with owner's, always
    // on the screen.
    static QRect BesideGeometry(const QRect& owner, const QSize& size, const QRect& screen);
    static constexpr int kGap = 8;
    static constexpr int kMinWidth = 320;
    static constexpr int kPreferredWidth = 560;

    QTextBrowser* Browser() const { return browser_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void MoveTo(QWidget* ownerWindow);
    void PlaceBeside(QWidget* ownerWindow);

    QTextBrowser* browser_ = nullptr;
    QPointer<QWidget> owner_;
};
