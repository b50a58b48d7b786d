#include "ui/qt/help_window.h"

#include <QEvent>
#include <QFile>
#include <QHBoxLayout>
#include <QPointer>
#include <QPushButton>
#include <QTextBrowser>
#include <QVBoxLayout>

#include "resources/qt/resource_icons.h"

THelpWindow::THelpWindow(QWidget* parent) : QWidget(parent, Qt::Window) {
    setObjectName("HelpWindow");
    setWindowTitle(QStringLiteral("Tembroline Help"));
    setWindowIcon(NamedIcon("ICON_APP"));
    browser_ = new QTextBrowser(this);
    browser_->setOpenExternalLinks(true);
    browser_->setSearchPaths({QStringLiteral(":/resources/help")});

    auto* contents = new QPushButton(QStringLiteral("&Contents"), this);
    auto* back = new QPushButton(QStringLiteral("&Back"), this);
    auto* forward = new QPushButton(QStringLiteral("&Forward"), this);
    back->setEnabled(false);
    forward->setEnabled(false);
    connect(contents, &QPushButton::clicked, this, [this] { ShowTopic(0); });
    connect(back, &QPushButton::clicked, browser_, &QTextBrowser::backward);
    connect(forward, &QPushButton::clicked, browser_, &QTextBrowser::forward);
    connect(browser_, &QTextBrowser::backwardAvailable, back, &QPushButton::setEnabled);
    connect(browser_, &QTextBrowser::forwardAvailable, forward, &QPushButton::setEnabled);
    connect(browser_, &QTextBrowser::sourceChanged, this,
            [this] { setWindowTitle(QStringLiteral("Tembroline Help - ") + browser_->documentTitle()); });

    auto* buttons = new QHBoxLayout;
    buttons->addWidget(contents);
    buttons->addWidget(back);
    buttons->addWidget(forward);
    buttons->addStretch();
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(buttons);
    layout->addWidget(browser_);
    resize(560, 480);
}

THelpWindow* THelpWindow::Instance(QWidget* owner) {
    static QPointer<THelpWindow> window;
    if (!window) window = new THelpWindow;
    window->MoveTo(owner ? owner->window() : nullptr);
    return window;
}

void THelpWindow::MoveTo(QWidget* ownerWindow) {
    if (!ownerWindow || ownerWindow == this || ownerWindow == parentWidget()) return;
    if (owner_) owner_->removeEventFilter(this);
    owner_ = ownerWindow;
    if (owner_) owner_->installEventFilter(this);
    // A window blocked by a modal dialog takes no input, so help lives with the window that asks.
    const bool visible = isVisible();
    const QRect geometry = this->geometry();
    setParent(ownerWindow, windowFlags());
    if (visible) {
        setGeometry(geometry);
        show();
    }
}

bool THelpWindow::eventFilter(QObject* watched, QEvent* event) {
    // A dialog that ends takes help along unless it moves to the window below.
    if (watched == owner_ && event->type() == QEvent::Hide && !event->spontaneous()) {
        QWidget* below = owner_->parentWidget() ? owner_->parentWidget()->window() : nullptr;
        if (below) MoveTo(below);
    }
    return QWidget::eventFilter(watched, event);
}

QUrl THelpWindow::TopicUrl(int context) {
    QString topic = QStringLiteral(":/resources/help/topic_%1.html").arg(context);
    if (context > 0 && QFile::exists(topic)) return QUrl(QStringLiteral("qrc") + topic);
    return QUrl(QStringLiteral("qrc:/resources/help/contents.html"));
}

void THelpWindow::ShowTopic(int context) {
    browser_->setSource(TopicUrl(context));
    if (!isVisible() && parentWidget()) {
        QRect owner = parentWidget()->window()->frameGeometry();
        move(owner.center() - rect().center());
    }
    show();
    raise();
    activateWindow();
}
