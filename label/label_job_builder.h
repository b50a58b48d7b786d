#pragma once

#include <cstdint>
#include <memory>

#include "catalog/entry_list.h"
#include "label/label_print_job.h"
#include "render/sheet_settings.h"
#include "label/font_set.h"
#include "label/label_kind.h"
#include "label/print_format.h"

struct SDatentraegerData;

// The design window's job for the printer: format holds the control values
// (texts, font size, columns, lines), fonts its working font set. The listing
// font's height is first set from the font size at screen dpi and stays in
// fonts; the job then gets every font scaled to printer dpi with width 0.
// Columns come from the first character of the columns text alone; offsets and
// sizes from the sheet texts (Inlay2X/Inlay2Y for an inlay with offset2).
LabelPrintJob BuildLabelPrintJob(const PrintFormat& format, FontSet& fonts, LabelKind kind,
                                 const SheetSettings& sheet, std::shared_ptr<const EntryList> listing,
                                 int32_t screenDpi, int32_t printerDpi, bool offset2);

// The job a freshly opened design window with untouched controls prints: the
// disc's own format of the kind as its boxes show it, and a copy of its fonts.
LabelPrintJob BuildLabelPrintJob(const SDatentraegerData& disc, LabelKind kind, const SheetSettings& sheet,
                                 std::shared_ptr<const EntryList> listing, int32_t screenDpi,
                                 int32_t printerDpi, bool offset2);

// The control values a freshly opened design window shows for a stored format:
// font size, columns, filter and levels as their boxes pick them.
PrintFormat FreshDialogFormat(const PrintFormat& stored);

// The listing a freshly opened design window prints for the disc: its tree
// built with the filter and levels of the window's boxes, or with the given
// overrides (null: take the box).
std::shared_ptr<EntryList> BuildFreshDialogListing(const SDatentraegerData& disc, LabelKind kind,
                                                   const char* filterOverride = nullptr,
                                                   const char* levelsOverride = nullptr);
