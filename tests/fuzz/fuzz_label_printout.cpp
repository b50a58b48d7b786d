// Arbitrary bytes as a disc's entry records and a label job: building the
// design window's tree, exporting it and drawing every sheet of the printout
// must stay in bounds, end, and leave the surface's selections balanced.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

#include "catalog/entry_list.h"
#include "platform/winstr.h"
#include "label/label_print_job.h"
#include "render/printout_zindo.h"
#include "render/recording_surface.h"
#include "label/label_tree.h"

namespace {

void Check(bool condition, const char* what) {
    if (!condition) {
        std::fprintf(stderr, "check failed: %s\n", what);
        std::abort();
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size < 12) return 0;
    const uint8_t* p = data;
    LabelPrintJob job;
    job.Kind = (p[0] & 1) ? LabelKind::Inlay : LabelKind::Booklet;
    job.TwoPanels = (p[0] >> 1) & 1;
    job.Lines = (p[0] >> 2) & 1;
    job.Frame = (p[0] >> 3) & 1;
    job.Columns = static_cast<int8_t>(p[1]);
    for (int i = 0; i < FontElementCount; ++i) job.Fonts[i].lfHeight = static_cast<int8_t>(p[2 + i]);
    job.BookletW = job.InlayW = static_cast<float>(p[6]) + 20.0f;
    job.BookletH = job.InlayH = static_cast<float>(p[7]) + 5.0f;
    job.EdgeW = static_cast<float>(p[8] % 16);
    job.OffsetX = static_cast<float>(static_cast<int8_t>(p[9]));
    job.OffsetY = static_cast<float>(static_cast<int8_t>(p[10]));
    if (p[11] & 1) CopyCut(job.Titel, "T");
    if (p[11] & 2) CopyCut(job.Titel2, "S");
    if (p[11] & 4) CopyCut(job.Fusszeile, "F");
    std::string_view rest(reinterpret_cast<const char*>(data + 12), size - 12);

    // The rest, line by line: entry records for the tree, and as they stand a listing.
    auto entries = std::make_shared<EntryList>();
    auto listing = std::make_shared<EntryList>();
    size_t start = 0;
    while (start < rest.size()) {
        size_t end = rest.find('\n', start);
        if (end == std::string_view::npos) end = rest.size();
        std::string line(rest.substr(start, end - start));
        entries->Add(std::string_view(line));
        listing->Add(std::string_view(line));
        start = end + 1;
    }
    LabelTree tree;
    tree.Refresh(entries.get(), "DISC", (p[11] & 8) ? "*.*" : "a*.?;<x", (p[11] & 16) ? "2" : "200");
    EntryList exported;
    tree.ExportTree(exported);
    Check(tree.Empty() == (exported.Count() == 0), "export of a non-empty tree starts with the disc");

    job.Listing = (p[11] & 32)
                      ? listing
                      : std::shared_ptr<const EntryList>(std::shared_ptr<const EntryList>(), &exported);
    TPrintoutZindo printout("Tembroline", job);
    DeviceCaps caps;
    caps.horzRes = 400;
    caps.horzSizeMm = 200;
    caps.vertRes = 600;
    caps.vertSizeMm = 300;
    RecordingSurface surface(caps);
    printout.SetSurface(&surface, caps.horzRes, caps.vertRes);
    for (int page = 1; page <= 64 && printout.PageExists(page); ++page) {
        printout.DrawPage(page, DeviceRect{0, 0, caps.horzRes, caps.vertRes}, Printout::kFlags);
        Check(surface.SaveDepth() == 0 && surface.UnmatchedRestores() == 0, "selections balanced");
        surface.ClearOps();
    }
    return 0;
}
