#include "ui/qt/help_window.h"

#include <algorithm>

#include <QEvent>
#include <QFile>
#include <QHBoxLayout>
#include <QLocale>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QShortcut>
#include <QTextBrowser>
#include <QVBoxLayout>

#include "platform/qt/ui_text.h"
#include "resources/qt/resource_icons.h"

THelpWindow::THelpWindow() : QWidget(nullptr, Qt::Window) {
    setObjectName("HelpWindow");
    setWindowTitle(UiText::tr("Tembroline Help"));
    setWindowIcon(NamedIcon("ICON_APP"));
    browser_ = new QTextBrowser(this);
    browser_->setOpenExternalLinks(true);
    browser_->setSearchPaths({QStringLiteral(":/resources/help")});

    auto* contents = new QPushButton(UiText::tr("&Contents"), this);
    auto* back = new QPushButton(UiText::tr("&Back"), this);
    auto* forward = new QPushButton(UiText::tr("&Forward"), this);
    back->setEnabled(false);
    forward->setEnabled(false);
    connect(contents, &QPushButton::clicked, this, [this] { ShowTopic(0); });
    connect(back, &QPushButton::clicked, browser_, &QTextBrowser::backward);
    connect(forward, &QPushButton::clicked, browser_, &QTextBrowser::forward);
    connect(browser_, &QTextBrowser::backwardAvailable, back, &QPushButton::setEnabled);
    connect(browser_, &QTextBrowser::forwardAvailable, forward, &QPushButton::setEnabled);
    connect(browser_, &QTextBrowser::sourceChanged, this,
            [this] { setWindowTitle(UiText::tr("Tembroline Help - ") + browser_->documentTitle()); });

    auto* buttons = new QHBoxLayout;
    buttons->addWidget(contents);
    buttons->addWidget(back);
    buttons->addWidget(forward);
    buttons->addStretch();
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(buttons);
    layout->addWidget(browser_);
    resize(kPreferredWidth, 480);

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

QRect THelpWindow::BesideGeometry(const QRect& owner, const QSize& size, const QRect& screen) {
    const int roomRight = screen.right() - owner.right() - kGap;
    const int roomLeft = owner.left() - screen.left() - kGap;
    const bool rightIsWider = roomRight >= roomLeft;
    int width = std::min(size.width(), screen.width());
    int x;
    if (roomRight >= width) {
        x = owner.right() + 1 + kGap;
    } else if (roomLeft >= width) {
        x = owner.left() - kGap - width;
    } else if (std::max(roomLeft, roomRight) >= kMinWidth) {
        width = std::max(roomLeft, roomRight);
        x = rightIsWider ? owner.right() + 1 + kGap : screen.left();
    } else {
        x = rightIsWider ? screen.right() + 1 - width : screen.left();
    }
    const int height = std::min(size.height(), screen.height());
    const int y = std::clamp(owner.top(), screen.top(), screen.bottom() + 1 - height);
    return QRect(x, y, width, height);
}

void THelpWindow::PlaceBeside(QWidget* ownerWindow) {
    const QRect owner = ownerWindow->frameGeometry();
    QScreen* screen = ownerWindow->screen();
    if (!screen) return;
    // The frame around the window is known once it has been shown; until then assume a small one.
    const QSize margins = isVisible() ? frameGeometry().size() - size() : QSize(8, 32);
    // A window narrowed once to fit beside a dialog takes its usual width again beside the next.
    const QSize wanted(std::max(width(), kPreferredWidth), height());
    const QRect place = BesideGeometry(owner, wanted + margins, screen->availableGeometry());
    resize(place.size() - margins);
    move(place.topLeft());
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

namespace {

// The page in the interface's language where it is translated
// (topic_101_de.html beside topic_101.html), else the page itself.
QString InLanguage(const QString& page) {
    const QString language = QLocale().name().section(QLatin1Char('_'), 0, 0);
    QString translated = page;
    translated.insert(page.lastIndexOf(QLatin1Char('.')), QLatin1Char('_') + language);
    return language != QLatin1String("C") && QFile::exists(translated) ? translated : page;
}

}  // namespace

QUrl THelpWindow::TopicUrl(int context) {
    QString topic = QStringLiteral(":/resources/help/topic_%1.html").arg(context);
    if (context > 0 && QFile::exists(topic)) return QUrl(QStringLiteral("qrc") + InLanguage(topic));
    return QUrl(QStringLiteral("qrc") + InLanguage(QStringLiteral(":/resources/help/contents.html")));
}

void THelpWindow::ShowTopic(int context) {
    browser_->setSource(TopicUrl(context));
    show();
    raise();
    activateWindow();
}
