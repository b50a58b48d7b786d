#include "label/qt/bitmap_button.h"

#include <QKeyEvent>
#include <QPainter>
#include <QPalette>

#include "platform/qt/dialog_controls.h"
#include "resources/qt/resource_icons.h"

TBitmapButton::TBitmapButton(QWidget* parent, int id, BitmapId bitmap)
    : QAbstractButton(parent), id_(id), bitmap_(BitmapResource(bitmap)) {
    setFocusPolicy(Qt::StrongFocus);
    setObjectName(ControlName(id));
    connect(this, &QAbstractButton::clicked, this, [this] { emit command(id_); });
}

QSize TBitmapButton::sizeHint() const {
    // Room for the bevel, the focus rectangle and the one-pixel shift when pressed.
    const QSize glyph = bitmap_.isNull() ? QSize(16, 16) : bitmap_.size();
    return glyph + QSize(10, 8);
}

void TBitmapButton::keyPressEvent(QKeyEvent* event) {
    if ((event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) &&
        event->modifiers() == Qt::NoModifier) {
        event->accept();
        click();
        return;
    }
    QAbstractButton::keyPressEvent(event);
}

void TBitmapButton::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    const QPalette& pal = palette();
    const QRect outer = rect().adjusted(0, 0, -1, -1);
    const bool pressed = isDown() || isChecked();

    painter.fillRect(rect(), pal.color(QPalette::Button));

    // One-pixel bevel: raised when up, sunken when pressed.
    const QColor topLeft = pressed ? pal.color(QPalette::Dark) : pal.color(QPalette::Light);
    const QColor bottomRight = pressed ? pal.color(QPalette::Light) : pal.color(QPalette::Shadow);
    painter.setPen(topLeft);
    painter.drawLine(outer.topLeft(), outer.topRight());
    painter.drawLine(outer.topLeft(), outer.bottomLeft());
    painter.setPen(bottomRight);
    painter.drawLine(outer.bottomLeft(), outer.bottomRight());
    painter.drawLine(outer.topRight(), outer.bottomRight());
    if (!pressed) {
        const QRect inner = outer.adjusted(1, 1, -1, -1);
        painter.setPen(pal.color(QPalette::Dark));
        painter.drawLine(inner.bottomLeft(), inner.bottomRight());
        painter.drawLine(inner.topRight(), inner.bottomRight());
    }

    if (!bitmap_.isNull()) {
        QPoint at((width() - bitmap_.width()) / 2, (height() - bitmap_.height()) / 2);
        if (pressed) at += QPoint(1, 1);
        if (isEnabled()) {
            painter.drawPixmap(at, bitmap_);
        } else {
            painter.setOpacity(0.4);
            painter.drawPixmap(at, bitmap_);
            painter.setOpacity(1.0);
        }
    }

    if (hasFocus()) {
        painter.setPen(QPen(pal.color(QPalette::WindowText), 1, Qt::DotLine));
        painter.setBrush(Qt::NoBrush);
        painter.drawRect(outer.adjusted(2, 2, -2, -2));
    }
}
