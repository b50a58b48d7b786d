#include "label/qt/tree_lines_style.h"

#include <QPainter>
#include <QStyleOption>

TreeLinesStyle::TreeLinesStyle() = default;

void TreeLinesStyle::drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                                   const QWidget* widget) const {
    if (element == PE_IndicatorBranch) {
        const QRect r = option->rect;
        const int x = r.left() + r.width() / 2;
        const int y = r.top() + r.height() / 2;
        // The expand button sits in the middle; lines stop at its edge.
        const int gap = option->state & State_Children ? 5 : 0;
        painter->save();
        QPen pen(option->palette.color(QPalette::Mid));
        pen.setStyle(Qt::DotLine);
        painter->setPen(pen);
        if (option->state & State_Item) {
            painter->drawLine(x + gap, y, r.right(), y);
            painter->drawLine(x, r.top(), x, y - gap);
            if (option->state & State_Sibling) painter->drawLine(x, y + gap, x, r.bottom());
        } else if (option->state & State_Sibling) {
            painter->drawLine(x, r.top(), x, r.bottom());
        }
        painter->restore();
        if (!(option->state & State_Children)) return;
    }
    QProxyStyle::drawPrimitive(element, option, painter, widget);
}
