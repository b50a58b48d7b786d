#pragma once

#include <QUrl>
#include <QWidget>

class QTextBrowser;

// The program's help: our own HTML topics from the resources, the contents
// page and one topic per help context number, in a window of its own.
class THelpWindow : public QWidget {
    Q_OBJECT

public:
    explicit THelpWindow(QWidget* parent = nullptr);

    // The one help window of the run, made on first use (parented to owner's window).
    static THelpWindow* Instance(QWidget* owner);
    // Shows the topic of context (0 = contents) and brings the window up.
    void ShowTopic(int context);
    // The page of a context; the contents for a number without a topic.
    static QUrl TopicUrl(int context);

    QTextBrowser* Browser() const { return browser_; }

private:
    QTextBrowser* browser_ = nullptr;
};
