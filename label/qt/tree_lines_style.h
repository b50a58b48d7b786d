#pragma once

#include <QProxyStyle>

// The application's style with dotted connecting lines between the items of
// a tree view, as the label tree shows them (its root item has none).
class TreeLinesStyle : public QProxyStyle {
    Q_OBJECT

public:
    TreeLinesStyle();

    void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                       const QWidget* widget = nullptr) const override;
};
