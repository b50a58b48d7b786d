#pragma once

#include <QPointer>
#include <QUrl>
#include <QWidget>

class QTextBrowser;

// The program's help: our own HTML topics from the resources, the contents
// page and one topic per help context number, in a window of its own.
class THelpWindow : public QWidget {
    Q_OBJECT

public:
    explicit THelpWindow(QWidget* parent = nullptr);

    // The one help window of the run, made on first use. It goes with owner's
    // window, so that it takes input while a modal dialog asks for help, and
    // moves back to the window below when that dialog ends.
    static THelpWindow* Instance(QWidget* owner);
    // Shows the topic of context (0 = contents) and brings the window up.
    void ShowTopic(int context);
    // The page of a context; the contents for a number without a topic.
    static QUrl TopicUrl(int context);

    QTextBrowser* Browser() const { return browser_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void MoveTo(QWidget* ownerWindow);

    QTextBrowser* browser_ = nullptr;
    QPointer<QWidget> owner_;
};
