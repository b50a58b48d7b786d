#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include <QGuiApplication>
#include <QPageLayout>
#include <QPageSize>
#include <QPrinter>

#include "catalog/datentraeger_list.h"
#include "cli/cli_catalog.h"
#include "cli/cli_text.h"
#include "cli/label_usage.h"
#include "label/label_design.h"
#include "label/sheet_settings.h"
#include "platform/qt/qt_text.h"
#include "platform/system_colors.h"
#include "render/printout_zindo.h"
#include "render/qt/pdf_file_print.h"
#include "render/qt/qpainter_surface.h"
#include "settings/settings_store.h"

namespace {

constexpr int32_t kScreenDpi = 96;

struct LabelArguments {
    const char* catalog = nullptr;
    const char* disc = nullptr;
    const char* output = nullptr;
    const char* filter = nullptr;
    const char* levels = nullptr;
    bool booklet = false;
    bool inlay = false;
    bool offset2 = false;
};

int Usage(const char* problem) {
    std::fprintf(stderr, CliText::tr("tembroline-cli label: %s\nusage: tembroline-cli %s\n"), problem,
                 kLabelUsage);
    return 2;
}

// 0 when the arguments are complete, else the usage exit code.
int ParseArguments(int argc, char** argv, LabelArguments& args) {
    for (int i = 1; i < argc; ++i) {
        const char* arg = argv[i];
        auto value = [&](const char*& into) {
            if (i + 1 >= argc) return false;
            into = argv[++i];
            return true;
        };
        if (std::strcmp(arg, "--booklet") == 0) {
            args.booklet = true;
        } else if (std::strcmp(arg, "--inlay") == 0) {
            args.inlay = true;
        } else if (std::strcmp(arg, "--offset2") == 0) {
            args.offset2 = true;
        } else if (std::strcmp(arg, "-o") == 0) {
            if (!value(args.output)) return Usage(CliText::tr("-o needs a file name"));
        } else if (std::strcmp(arg, "--filter") == 0) {
            if (!value(args.filter)) return Usage(CliText::tr("--filter needs a text"));
        } else if (std::strcmp(arg, "--levels") == 0) {
            if (!value(args.levels)) return Usage(CliText::tr("--levels needs a number"));
        } else if (arg[0] == '-' && arg[1] != '\0') {
            return Usage((std::string("unknown option ") + arg).c_str());
        } else if (!args.catalog) {
            args.catalog = arg;
        } else if (!args.disc) {
            args.disc = arg;
        } else {
            return Usage(CliText::tr("too many arguments"));
        }
    }
    if (!args.catalog || !args.disc) return Usage(CliText::tr("a catalogue and a disc name are needed"));
    if (args.booklet == args.inlay) return Usage(CliText::tr("give exactly one of --booklet and --inlay"));
    if (!args.output || !*args.output) return Usage(CliText::tr("-o OUT.pdf is needed"));
    return 0;
}

SDatentraegerData* FindDisc(TDatentraegerList& catalog, const std::string& name) {
    SDatentraegerData* disc = nullptr;
    return catalog.GetDiscPtr(catalog.FindDisc(name.c_str()), disc) < 0 ? nullptr : disc;
}

// An A4 PDF printer at its own resolution with the whole sheet printable, as
// the label window's printer would be with a PDF file chosen.
void SetUpPdfPrinter(QPrinter& printer, const char* path, bool landscape) {
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(QString::fromUtf8(path));
    printer.setPageSize(QPageSize(QPageSize::A4));
    printer.setFullPage(true);
    printer.setPageMargins(QMarginsF(0, 0, 0, 0), QPageLayout::Millimeter);
    printer.setPageOrientation(landscape ? QPageLayout::Landscape : QPageLayout::Portrait);
    printer.setDocName(QStringLiteral("Tembroline"));
    printer.setCreator(QStringLiteral("Tembroline"));
}

int RunLabel(int argc, char** argv) {
    LabelArguments args;
    if (const int usage = ParseArguments(argc, argv, args)) return usage;

    // Fonts and the PDF writer need an application object, not a display.
    if (!std::getenv("QT_QPA_PLATFORM")) setenv("QT_QPA_PLATFORM", "offscreen", 1);
    int qtArgc = 1;
    char* qtArgv[] = {argv[0], nullptr};
    QGuiApplication app(qtArgc, qtArgv);

    SettingsStore settings;
    LoadSettingsFile(settings);
    TDatentraegerList catalog;
    if (!LoadCatalogFile(args.catalog, catalog, settings.Defaults())) return 1;
    SDatentraegerData* disc = FindDisc(catalog, StoredDiscName(args.disc));
    if (!disc) {
        std::fprintf(stderr, CliText::tr("tembroline-cli label: no disc named '%s' in '%s'\n"), args.disc,
                     args.catalog);
        return 1;
    }

    const LabelKind kind = args.booklet ? LabelKind::Booklet : LabelKind::Inlay;
    const SheetSettings sheet = settings.Sheet();
    QPrinter printer(QPrinter::HighResolution);
    SetUpPdfPrinter(printer, args.output, LabelDesign::WantsLandscape(kind, sheet));

    // The design window as it opens on the disc; --filter and --levels are
    // typed into its boxes before the tree is refreshed.
    LabelDesign design(kind, disc->Labels().Format(kind), disc->Labels().Fonts(kind));
    if (args.filter) design.SetText(LabelControl::Filter, StoredText(args.filter));
    if (args.levels) design.SetText(LabelControl::Levels, StoredText(args.levels));
    design.RefreshTree(RecordsOf(disc->Entries.get()), disc->Name());
    const int32_t printerDpi = QPainterSurface::CapsOf(&printer).logPixelsY;
    const LabelPrintJob job =
        design.BuildPrintJob(sheet, SystemColors::Classic(), kScreenDpi, printerDpi, args.offset2);
    TPrintoutZindo printout("Tembroline", job);

    // The PDF is made in memory and saved like a catalogue: complete or not at all.
    int sheets = 0;
    std::string problem;
    if (!PrintPdfFile(printer, printout, args.output, problem, [&sheets](int page) {
            sheets = page;
            return true;
        })) {
        std::fprintf(stderr, CliText::tr("tembroline-cli label: cannot write %s\n"), problem.c_str());
        return 1;
    }
    std::printf("%s: %d %s, %d listing lines\n", args.output, sheets, sheets == 1 ? "sheet" : "sheets",
                printout.LineCount());
    return 0;
}

}  // namespace

// Entry point looked up by tembroline-cli when the label command runs.
extern "C" __attribute__((visibility("default"))) int TembrolineRunLabel(int argc, char** argv) {
    return RunLabel(argc, argv);
}
