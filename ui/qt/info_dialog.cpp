#include "ui/qt/info_dialog.h"

#include <QApplication>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>

#include "platform/qt/ui_text.h"
#include "resources/qt/resource_icons.h"
#include "ui/qt/mnemonics.h"

TInfoDialog::TInfoDialog(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::FramelessWindowHint),
      picture_(BitmapResource(BitmapId::ProgramPicture,
                              parent ? parent->devicePixelRatioF() : qApp->devicePixelRatio())) {
    setObjectName(QStringLiteral("InfoDialog"));
    // Named after its command, so that a screen reader says what came up.
    QString name = WithoutMnemonic(UiText::tr("&About Tembroline..."));
    if (name.endsWith(QStringLiteral("..."))) name.chop(3);
    setAccessibleName(name);
    setFixedSize(picture_.isNull() ? QSize(156, 70) : picture_.deviceIndependentSize().toSize());
    // An OK button out of sight, so that Enter closes the box.
    auto* ok = new QPushButton(this);
    ok->setAccessibleName(UiText::tr("OK"));
    ok->setGeometry(0, -10, 1, 1);
    ok->setDefault(true);
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
}

QPoint TInfoDialog::Placement(const QRect& parentArea, const QSize& boxSize) {
    // Integer division truncating toward zero, also when the box is the larger.
    return QPoint(parentArea.left() + (parentArea.width() - boxSize.width()) / 2,
                  parentArea.top() + (parentArea.height() - boxSize.height()) / 4);
}

void TInfoDialog::PlaceOverParent() {
    if (QWidget* owner = parentWidget()) {
        QRect area(owner->mapToGlobal(QPoint(0, 0)), owner->size());
        move(Placement(area, size()));
    }
}

void TInfoDialog::showEvent(QShowEvent* event) {
    PlaceOverParent();
    // A window manager may still be maximising the frame when the box comes up.
    if (QWidget* owner = parentWidget()) {
        owner->installEventFilter(this);
        owner->window()->installEventFilter(this);
    }
    QDialog::showEvent(event);
}

bool TInfoDialog::eventFilter(QObject* watched, QEvent* event) {
    QWidget* owner = parentWidget();
    if (owner && (watched == owner || watched == owner->window()) &&
        (event->type() == QEvent::Resize || event->type() == QEvent::Move))
        PlaceOverParent();
    return QDialog::eventFilter(watched, event);
}

void TInfoDialog::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.drawPixmap(0, 0, picture_);
}

void TInfoDialog::mousePressEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton)
        accept();
    else
        QDialog::mousePressEvent(event);
}
