#pragma once

#include <QDialog>
#include <QPixmap>

// The about box: the program picture (BitmapId::ProgramPicture) in a frameless box exactly
// its size, over its parent's area; a click or Enter closes it.
class TInfoDialog : public QDialog {
    Q_OBJECT

public:
    explicit TInfoDialog(QWidget* parent);

    // Top-left corner of a box of boxSize over the area parentArea (global
    // coordinates): centred horizontally, a quarter of the free height down.
    static QPoint Placement(const QRect& parentArea, const QSize& boxSize);

    const QPixmap& Picture() const { return picture_; }

protected:
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;

private:
    void PlaceOverParent();

    QPixmap picture_;
};
