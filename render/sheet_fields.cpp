#include "render/sheet_fields.h"

#include <cmath>
#include <cstdio>
#include <vector>

#include "platform/winstr.h"

namespace {

constexpr int kFirstSize = static_cast<int>(SheetField::BookletWidth);
constexpr size_t kReadLimit = 29;

struct Range {
    double minimum;
    double maximum;
};
const Range kSizeRanges[5] = {{118.0, 122.0}, {118.0, 122.0}, {148.0, 154.0}, {116.0, 120.0}, {6.0, 8.0}};

double ReadNumber(const std::string& text) {
    std::string cut = text.substr(0, kReadLimit);
    for (char& c : cut)
        if (c == ',') c = '.';
    return ParseDecimalFloat(cut.c_str());
}

}  // namespace

std::string FormatOneDecimal(double v) {
    if (!std::isfinite(v)) v = 0.0;
    // Tenths, halves away from zero as a person types them (24.25 gives 24.3).
    double tenths = std::round(std::fabs(v) * 10.0);
    int length = std::snprintf(nullptr, 0, "%.0f", tenths);
    std::vector<char> buffer(static_cast<size_t>(length) + 1);
    std::snprintf(buffer.data(), buffer.size(), "%.0f", tenths);
    std::string digits = tenths == 0.0 ? std::string() : std::string(buffer.data());
    if (digits.empty()) digits = "00";
    if (digits.size() == 1) digits.insert(digits.begin(), '0');
    digits.insert(digits.end() - 1, '.');
    if (v < 0) digits.insert(digits.begin(), '-');
    return digits;
}

bool SheetSizeRange(SheetField field, double& minimum, double& maximum) {
    int i = static_cast<int>(field) - kFirstSize;
    if (i < 0 || i >= 5) return false;
    minimum = kSizeRanges[i].minimum;
    maximum = kSizeRanges[i].maximum;
    return true;
}

namespace {

// Field i's value, clamped into its range.
double ClampedValue(const std::string& text, int i) {
    double value = ReadNumber(text);
    double minimum, maximum;
    if (SheetSizeRange(SheetSettings::FieldAt(i), minimum, maximum)) {
        if (value < minimum) value = minimum;
        if (value > maximum) value = maximum;
    }
    return value;
}

// Digits with at most one point and an optional minus in front.
bool IsPlainDecimal(const std::string& text) {
    size_t i = !text.empty() && text[0] == '-' ? 1 : 0;
    bool digits = false, point = false;
    for (; i < text.size(); ++i) {
        if (text[i] >= '0' && text[i] <= '9')
            digits = true;
        else if (text[i] == '.' && !point)
            point = true;
        else
            return false;
    }
    return digits && text.size() <= kReadLimit;
}

}  // namespace

void NormalizeSheetFields(SheetFieldTexts& texts) {
    for (int i = 0; i < SheetSettings::kTextCount; ++i)
        texts[i] = FormatOneDecimal(ClampedValue(texts[i], i));
}

void NormalizeChangedSheetFields(SheetFieldTexts& texts, const SheetFieldTexts& shown) {
    for (int i = 0; i < SheetSettings::kTextCount; ++i) {
        const std::string& text = texts[i];
        if (text == shown[i] && IsPlainDecimal(text) && ClampedValue(text, i) == ReadNumber(text)) continue;
        texts[i] = FormatOneDecimal(ClampedValue(text, i));
    }
}

SheetFieldTexts SheetTexts(const SheetSettings& settings) {
    SheetFieldTexts texts;
    for (int i = 0; i < SheetSettings::kTextCount; ++i) texts[i] = settings.Text(SheetSettings::FieldAt(i));
    return texts;
}

void StoreSheetTexts(const SheetFieldTexts& texts, SheetSettings& settings) {
    for (int i = 0; i < SheetSettings::kTextCount; ++i)
        CopyCut(settings.Text(SheetSettings::FieldAt(i)), SheetSettings::kTextSize, texts[i].c_str());
}

const char* TestSheetTitle(SheetPosition position) {
    switch (position) {
        case SheetPosition::Booklet:
            return "Booklet Test";
        case SheetPosition::Inlay1:
            return "Inlay 1 Test";
        case SheetPosition::Inlay2:
            return "Inlay 2 Test";
    }
    return "";
}

SheetGeometry TestSheetGeometryFromTexts(const SheetFieldTexts& texts, SheetPosition position,
                                         bool twoPanels) {
    SheetSettings sheet;
    StoreSheetTexts(texts, sheet);
    sheet.BookletTwoPages = twoPanels ? 1 : 0;
    return SheetGeometryOf(sheet, position);
}
