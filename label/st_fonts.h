#pragma once

#include <string>

#include "label/font_choice.h"
#include "label/font_set.h"

class SystemColors;

// The stored keys of one font after the marker "ValidFontData", in their
// order, with the text a missing key stands for (a regular 12-point Arial in
// black). The records know no file format.
namespace FontKeys {
constexpr int kCount = 19;
constexpr char kValidKey[] = "ValidFontData";
constexpr char kNoStyle[] = "NULL";
const char* Name(int key);
const char* Default(int key);
// The stored text of key: numbers as signed decimal (bytes as 0..255), the
// face name, the style or "NULL" when there is none or it is empty, and the
// colour resolved by colors to a plain RGB value.
std::string ValueText(const FontSpec& font, int key, const SystemColors& colors);
// The text of key in the settings file: as ValueText, except that an empty
// style is written as an empty value (only no style at all is "NULL").
std::string ProfileValueText(const FontSpec& font, int key, const SystemColors& colors);
// Takes a stored value, each number within its range once here: heights and
// widths within kFontHeightLimit, escapement and orientation within one turn,
// weight 0 to 1000, PointSize 0 to ten times kFontPointsLimit, Flags and Color
// saturate at the int32 range; byte fields take the low 8 bits and FontType
// the low 16; "NULL" is no style.
void SetValue(FontSpec& font, int key, const char* text);
}  // namespace FontKeys

// A FontSet with its record operations. The record is the whole state.
class STFonts : public FontSet {
public:
    // Between the kind's base name and the disc name in a catalogue's section.
    static constexpr char kFontSectionInfix[] = "_FONT_";
    // Appends "INLAY_FONT_" (Kind 1) or "BOOKLET_FONT_" (Kind 2).
    void AppendSectionName(std::string& text) const;
};
