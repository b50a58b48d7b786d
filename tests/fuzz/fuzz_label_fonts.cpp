// Arbitrary lines as the values of a label's four font blocks (as a settings
// file or a catalogue holds them) and its Font size text: the fonts read must
// stay within their ranges, and every sheet of the label drawn with them must
// select only such fonts and end.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

#include "label/font_height.h"
#include "label/label_job_builder.h"
#include "label/st_fonts.h"
#include "label/st_print_default.h"
#include "platform/system_colors.h"
#include "platform/winstr.h"
#include "render/printout_zindo.h"
#include "render/recording_surface.h"
#include "tests/fuzz/fuzz_check.h"

namespace {

constexpr int32_t kScreenDpi = 96;
constexpr int32_t kPrinterDpi = 300;

bool WithinRange(const LogFont& font, int64_t heightLimit) {
    return font.lfHeight >= -heightLimit && font.lfHeight <= heightLimit &&
           font.lfWidth >= -kFontHeightLimit && font.lfWidth <= kFontHeightLimit &&
           font.lfEscapement > -kFullTurn && font.lfEscapement < kFullTurn &&
           font.lfOrientation > -kFullTurn && font.lfOrientation < kFullTurn && font.lfWeight >= 0 &&
           font.lfWeight <= kFontWeightLimit;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::string_view text(reinterpret_cast<const char*>(data), size);
    std::vector<std::string> values;
    for (size_t start = 0; start <= text.size() && values.size() < 1 + FontElementCount * FontKeys::kCount;) {
        size_t end = text.find('\n', start);
        if (end == std::string_view::npos) end = text.size();
        values.emplace_back(text.substr(start, end - start));
        start = end + 1;
    }
    if (values.empty()) return 0;

    STFonts fonts;
    size_t next = 1;
    for (int e = 0; e < FontElementCount; ++e) {
        for (int key = 0; key < FontKeys::kCount && next < values.size(); ++key, ++next)
            FontKeys::SetValue(fonts.Fonts[e], key, values[next].c_str());
        FuzzCheck(WithinRange(fonts.Fonts[e].LogFont, kFontHeightLimit), "a font read within its ranges");
        FuzzCheck(fonts.Fonts[e].PointSize >= 0 && fonts.Fonts[e].PointSize <= kFontPointsLimit * 10,
                  "a point size read within its range");
    }
    // The Font size text sets the structure font's height, as the design window does.
    fonts.Fonts[Structure].LogFont.lfHeight = PointsToHeight(FontPointsOf(values[0].c_str()), kScreenDpi);
    FuzzCheck(WithinRange(fonts.Fonts[Structure].LogFont, kFontHeightLimit), "a font size within its range");

    STPrintDefault format;
    CopyCut(format.Titel, "Title");
    CopyCut(format.Titel2, "Spine");
    CopyCut(format.Fusszeile, "Footer");
    const std::vector<ListingLine> listing = {
        {0, ListingLineKind::Disc, "DISC", ListingMarker::Expanded},
        {1, ListingLineKind::Directory, "folder", ListingMarker::Expanded},
        {2, ListingLineKind::File, "a file with a longer name.txt", ListingMarker::NoChildren}};
    const int64_t printedLimit = int64_t{kFontHeightLimit} * kPrinterDpi / kScreenDpi + 1;
    for (LabelKind kind : {LabelKind::Booklet, LabelKind::Inlay}) {
        LabelPrintJob job = BuildLabelPrintJob(format, fonts, kind, SheetSettings(), SystemColors::Classic(),
                                               listing, kScreenDpi, kPrinterDpi, false);
        TPrintoutZindo printout("Tembroline", job);
        DeviceCaps caps;
        caps.horzRes = 2480;
        caps.horzSizeMm = 210;
        caps.vertRes = 3508;
        caps.vertSizeMm = 297;
        caps.logPixelsY = kPrinterDpi;
        RecordingSurface surface(caps);
        for (int page = 1; page <= 16 && printout.PageExists(surface, page); ++page) {
            printout.DrawPage(surface, page, DeviceRect{0, 0, caps.horzRes, caps.vertRes}, Printout::kFlags);
            for (const RecordingSurface::Op& op : surface.Ops())
                if (op.kind == RecordingSurface::OpKind::SelectFont)
                    FuzzCheck(WithinRange(op.font, printedLimit), "a printed font within its ranges");
            surface.ClearOps();
        }
    }
    return 0;
}
