#pragma once

#include <QAbstractButton>
#include <QPixmap>

#include "resources/bitmap_ids.h"

// A push button that shows a bitmap resource instead of a caption and draws
// its own normal, pressed and focused states. A click is also reported as the
// command carrying the button's control id.
class TBitmapButton : public QAbstractButton {
    Q_OBJECT

public:
    TBitmapButton(QWidget* parent, int id, BitmapId bitmap);

    int Id() const { return id_; }
    const QPixmap& Bitmap() const { return bitmap_; }

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override { return sizeHint(); }

signals:
    void command(int id);

protected:
    void paintEvent(QPaintEvent* event) override;
    // Enter on a focused button presses it instead of the dialog's default button.
    void keyPressEvent(QKeyEvent* event) override;

private:
    int id_;
    QPixmap bitmap_;
};
