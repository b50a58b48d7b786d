// Arbitrary bytes as a disc's entry records and a label job: building the
// design window's tree, exporting it and drawing every sheet of the printout
// must stay in bounds, end, and leave the surface's selections balanced.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

#include "catalog/entry_list.h"
#include "label/label_print_job.h"
#include "label/label_tree.h"
#include "platform/record_fields.h"
#include "platform/winstr.h"
#include "render/printout_zindo.h"
#include "render/recording_surface.h"
#include "tests/fuzz/fuzz_check.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size < 12) return 0;
    const uint8_t* p = data;
    LabelPrintJob job;
    job.Geometry.Kind = (p[0] & 1) ? LabelKind::Inlay : LabelKind::Booklet;
    job.Geometry.TwoPanels = (p[0] >> 1) & 1;
    job.Lines = (p[0] >> 2) & 1;
    job.Frame = (p[0] >> 3) & 1;
    job.Columns = static_cast<int8_t>(p[1]);
    for (int i = 0; i < FontElementCount; ++i) job.Fonts[i].lfHeight = static_cast<int8_t>(p[2 + i]);
    job.Geometry.BookletW = job.Geometry.InlayW = p[6] + 20.0;
    job.Geometry.BookletH = job.Geometry.InlayH = p[7] + 5.0;
    job.Geometry.EdgeW = p[8] % 16;
    job.Geometry.OffsetX = static_cast<int8_t>(p[9]);
    job.Geometry.OffsetY = static_cast<int8_t>(p[10]);
    if (p[11] & 1) CopyCut(job.Titel, "T");
    if (p[11] & 2) CopyCut(job.Titel2, "S");
    if (p[11] & 4) CopyCut(job.Fusszeile, "F");
    std::string_view rest(reinterpret_cast<const char*>(data + 12), size - 12);

    // The rest, line by line: entry records for the tree, and read as fields
    // a listing of any levels, kinds and markers.
    auto entries = std::make_shared<EntryList>();
    std::vector<ListingLine> listing;
    size_t start = 0;
    while (start < rest.size()) {
        size_t end = rest.find('\n', start);
        if (end == std::string_view::npos) end = rest.size();
        std::string line(rest.substr(start, end - start));
        entries->Add(std::string_view(line));
        ListingLine typed;
        typed.level = ParseDecimal32(std::string(RecordField(line.c_str(), 1)).c_str());
        typed.kind =
            static_cast<ListingLineKind>(ParseDecimal32(std::string(RecordField(line.c_str(), 2)).c_str()));
        typed.text = std::string(RecordField(line.c_str(), 3));
        std::string_view marker = RecordField(line.c_str(), 4);
        typed.marker = static_cast<ListingMarker>(marker.empty() ? '0' : marker[0]);
        listing.push_back(std::move(typed));
        start = end + 1;
    }
    LabelTree tree;
    tree.Refresh(entries->Records(), "DISC", (p[11] & 8) ? "*.*" : "a*.?;<x", (p[11] & 16) ? "2" : "200");
    std::vector<ListingLine> exported = tree.ExportTree();
    FuzzCheck(tree.Empty() == exported.empty(), "export of a non-empty tree starts with the disc");

    job.Listing = (p[11] & 32) ? listing : exported;
    TPrintoutZindo printout("Tembroline", job);
    DeviceCaps caps;
    caps.horzRes = 400;
    caps.horzSizeMm = 200;
    caps.vertRes = 600;
    caps.vertSizeMm = 300;
    RecordingSurface surface(caps);
    for (int page = 1; page <= 64 && printout.PageExists(surface, page); ++page) {
        printout.DrawPage(surface, page, DeviceRect{0, 0, caps.horzRes, caps.vertRes}, Printout::kFlags);
        FuzzCheck(surface.SaveDepth() == 0 && surface.UnmatchedRestores() == 0, "selections balanced");
        surface.ClearOps();
    }
    return 0;
}
