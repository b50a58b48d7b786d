#pragma once

#include <array>
#include <string>

#include "label/sheet_geometry.h"
#include "label/sheet_settings.h"

// The eleven length texts as the form setup dialog shows them, indexed by
// SheetField (0..5 offsets, 6..10 sizes).
using SheetFieldTexts = std::array<std::string, SheetSettings::kTextCount>;

// |v| rounded to one decimal, always with one digit after the point and at
// least one before it; "-" in front for v < 0.
std::string FormatOneDecimal(double v);

// Reads each text (up to 29 characters, ',' as '.'), clamps the five sizes into
// their ranges (text without a number becomes the minimum) and puts back the
// number with one decimal.
void NormalizeSheetFields(SheetFieldTexts& texts);
// The same for the fields the user changed from what was shown: a field still
// as shown keeps its text (118.75 read from the settings stays 118.75) when it
// is a plain number within its range.
void NormalizeChangedSheetFields(SheetFieldTexts& texts, const SheetFieldTexts& shown);

// Range of a size field; false for an offset.
bool SheetSizeRange(SheetField field, double& minimum, double& maximum);

// Between the record and the dialog's texts. Storing cuts each text to the field width.
SheetFieldTexts SheetTexts(const SheetSettings& settings);
void StoreSheetTexts(const SheetFieldTexts& texts, SheetSettings& settings);

// "Booklet Test", "Inlay 1 Test", "Inlay 2 Test".
const char* TestSheetTitle(SheetPosition position);

// The geometry a test sheet at position is laid out with, from the
// (normalised) texts and the two-pages choice: the very geometry a label job
// gets from the same settings.
SheetGeometry TestSheetGeometryFromTexts(const SheetFieldTexts& texts, SheetPosition position,
                                         bool twoPanels);
