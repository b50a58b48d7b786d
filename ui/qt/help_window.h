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
    // Top-left corner for a window of size beside owner within screen (all in
    // global coordinates): right of owner if it fits, else left of it, else
    // at the screen edge with more room; vertically aligned with owner's top,
    // kept on the screen.
    static QPoint BesidePosition(const QRect& owner, const QSize& size, const QRect& screen);

    QTextBrowser* Browser() const { return browser_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void MoveTo(QWidget* ownerWindow);
    void PlaceBeside(QWidget* ownerWindow);

    QTextBrowser* browser_ = nullptr;
    QPointer<QWidget> owner_;
};
