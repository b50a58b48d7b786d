#include "ui/qt/help_window.h"

#include <algorithm>

#include <QEvent>
#include <QFile>
#include <QHBoxLayout>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QShortcut>
#include <QTextBrowser>
#include <QVBoxLayout>

#include "resources/qt/resource_icons.h"

THelpWindow::THelpWindow() : QWidget(nullptr, Qt::Window) {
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

    auto* escape = new QShortcut(QKeySequence(Qt::Key_Escape), this);
    connect(escape, &QShortcut::activated, this, &QWidget::close);
}

void THelpWindow::ShowFor(QWidget* requester, int context) {
    QWidget* ownerWindow = requester ? requester->window() : nullptr;
    const bool newOwner = ownerWindow && ownerWindow != owner_;
    MoveTo(ownerWindow);
    browser_->setSource(TopicUrl(context));
    if ((newOwner || !isVisible()) && ownerWindow) PlaceBeside(ownerWindow);
    show();
    raise();
    activateWindow();
}

QPoint THelpWindow::BesidePosition(const QRect& owner, const QSize& size, const QRect& screen) {
    constexpr int kGap = 8;
    int x;
    if (owner.right() + kGap + size.width() <= screen.right())
        x = owner.right() + kGap;
    else if (owner.left() - kGap - size.width() >= screen.left())
        x = owner.left() - kGap - size.width();
    else if (screen.right() - owner.right() >= owner.left() - screen.left())
        x = screen.right() - size.width() + 1;
    else
        x = screen.left();
    int y = std::min(owner.top(), screen.bottom() + 1 - size.height());
    return QPoint(std::max(x, screen.left()), std::max(y, screen.top()));
}

void THelpWindow::PlaceBeside(QWidget* ownerWindow) {
    const QRect owner = ownerWindow->frameGeometry();
    QScreen* screen = ownerWindow->screen();
    const QRect area = screen ? screen->availableGeometry() : QRect(owner.topLeft(), owner.size() * 3);
    // The frame around the window is not known before it is first shown; assume a small one.
    const QSize frame = isVisible() ? frameGeometry().size() : size() + QSize(8, 32);
    move(BesidePosition(owner, frame, area));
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
    show();
    raise();
    activateWindow();
}
