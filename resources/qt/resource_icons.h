#pragma once

#include <vector>

#include <QCursor>
#include <QIcon>
#include <QPixmap>

#include "resources/bitmap_ids.h"

// Icons, bitmaps and cursors of the program, by their resource names and ids.

// "ICON_APP", "ICON_MDIWIN", "ICON_SEARCH", "ICON_PREVIEW", "ICON_BOOKLET", "ICON_INLAY".
QIcon NamedIcon(const char* name);
// A bitmap, whichever format it is stored in; null when there is none. Every
// bitmap of the program loads here.
QPixmap BitmapResource(BitmapId bitmap);
// The same for a screen of devicePixelRatio: above 1 the bitmap's @2x file
// where there is one, its device pixel ratio set to 2, so that it paints at
// the same size, sharp. (The icons below hold both images.)
QPixmap BitmapResource(BitmapId bitmap, qreal devicePixelRatio);
// One of the tree views' 16x16 images in BitmapId::TreeImages, numbered as
// ListingLineKind: 0 a folder, 1 a disc, 2 a document page; null when the
// bitmap has no such image.
QPixmap TreeImage(int index);
// The glyph of a tool bar bitmap: the desktop theme's standard icon where
// there is one, else our own.
QIcon ToolBarGlyph(BitmapId bitmap);
// Starts decoding the glyphs of bitmaps and the icons of iconNames on a
// thread of their own, for NamedIcon and ToolBarGlyph to find them decoded.
void PrefetchImages(const std::vector<BitmapId>& bitmaps, const std::vector<const char*>& iconNames);
// "IDC_LUPE", the magnifier of the page preview.
QCursor MagnifierCursor();
