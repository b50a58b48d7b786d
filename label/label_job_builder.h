#pragma once

#include <cstdint>
#include <vector>

#include "label/font_set.h"
#include "label/label_kind.h"
#include "label/label_print_job.h"
#include "label/print_format.h"
#include "label/sheet_settings.h"

class SystemColors;

// The job for the printer from a design's control values (texts, columns,
// lines) and fonts: every font scaled from screenDpi to printerDpi with width
// 0. Columns come from the first character of the columns text alone, one
// column when that is not a digit from 1 to 9; offsets and sizes from the
// sheet texts (Inlay2X/Inlay2Y for an inlay with offset2); colours as plain
// RGB values, system colours resolved by colors.
LabelPrintJob BuildLabelPrintJob(const PrintFormat& values, const FontSet& fonts, LabelKind kind,
                                 const SheetSettings& sheet, const SystemColors& colors,
                                 std::vector<ListingLine> listing, int32_t screenDpi, int32_t printerDpi,
                                 bool offset2);
