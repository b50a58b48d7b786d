#pragma once

#include <array>
#include <string>

#include "label/sheet_settings.h"
#include "render/panel_geometry.h"

// The eleven length texts in the form setup dialog's control order:
// index = control id - 230 (0..5 offsets, 6..10 sizes).
using SheetFieldTexts = std::array<std::string, SheetSettings::kTextCount>;

// |v| rounded to one decimal, always with one digit after the point and at
// least one before it; "-" in front for v < 0.
std::string FormatOneDecimal(double v);

// Reads each text (up to 29 characters, ',' as '.'), clamps the five sizes into
// their ranges (text without a number becomes the minimum) and puts back the
// number with one decimal.
void NormalizeSheetFields(SheetFieldTexts& textsByControl);
// The same for the fields the user changed from what was shown: a field still
// as shown keeps its text (118.75 read from the settings stays 118.75) when it
// is a plain number within its range.
void NormalizeChangedSheetFields(SheetFieldTexts& textsByControl, const SheetFieldTexts& shown);

// Range of size control 236..240; false for any other id.
bool SheetSizeRange(int controlId, double& minimum, double& maximum);

// Between the record and the dialog's texts. Storing cuts each text to the field width.
SheetFieldTexts SheetTextsByControl(const SheetSettings& settings);
void StoreSheetTexts(const SheetFieldTexts& textsByControl, SheetSettings& settings);

// The three test sheet buttons.
enum class TestSheet { Booklet = 210, Inlay1 = 211, Inlay2 = 212 };

// "Booklet Test", "Inlay 1 Test", "Inlay 2 Test".
const char* TestSheetTitle(TestSheet sheet);

// The numbers a test sheet is laid out with, from the (normalised) texts:
// the offset pair of the sheet's position and the five sizes. twoPanels counts
// for the booklet only.
PanelGeometry TestSheetGeometryFromTexts(const SheetFieldTexts& textsByControl, TestSheet sheet,
                                         bool twoPanels);
