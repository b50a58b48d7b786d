#pragma once

#include <QCursor>
#include <QIcon>
#include <QPixmap>

// Icons, bitmaps and cursors of the program, by their resource names and ids.

// "ICON_APP", "ICON_MDIWIN", "ICON_SEARCH", "ICON_PREVIEW", "ICON_BOOKLET", "ICON_INLAY".
QIcon NamedIcon(const char* name);
// A numbered bitmap (e.g. 551, the program picture), whichever format it is
// stored in; null when there is none. Every bitmap of the program loads here.
QPixmap BitmapResource(int id);
// The glyph of a tool bar bitmap id: the desktop theme's standard icon where
// there is one, else our own.
QIcon ToolBarGlyph(int bitmapId);
// "IDC_LUPE", the magnifier of the page preview.
QCursor LupeCursor();
