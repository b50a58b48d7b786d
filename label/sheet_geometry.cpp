#include "label/sheet_geometry.h"

#include "platform/winstr.h"

namespace {

double Millimetres(const SheetSettings& sheet, SheetField field) {
    return ParseDecimalFloat(sheet.Text(field));
}

}  // namespace

SheetGeometry SheetGeometryOf(const SheetSettings& sheet, SheetPosition position) {
    SheetGeometry g;
    g.Kind = position == SheetPosition::Booklet ? LabelKind::Booklet : LabelKind::Inlay;
    g.TwoPanels = position == SheetPosition::Booklet && sheet.BookletTwoPages == 1;
    const SheetField x = position == SheetPosition::Booklet  ? SheetField::BookletX
                         : position == SheetPosition::Inlay1 ? SheetField::InlayX
                                                             : SheetField::Inlay2X;
    const SheetField y = position == SheetPosition::Booklet  ? SheetField::BookletY
                         : position == SheetPosition::Inlay1 ? SheetField::InlayY
                                                             : SheetField::Inlay2Y;
    g.OffsetX = Millimetres(sheet, x);
    g.OffsetY = Millimetres(sheet, y);
    g.BookletW = Millimetres(sheet, SheetField::BookletWidth);
    g.BookletH = Millimetres(sheet, SheetField::BookletHeight);
    g.InlayW = Millimetres(sheet, SheetField::InlayWidth);
    g.InlayH = Millimetres(sheet, SheetField::InlayHeight);
    g.EdgeW = Millimetres(sheet, SheetField::SpineWidth);
    return g;
}
