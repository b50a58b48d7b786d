// A search with 100 000 hits in a catalogue of 1 000 000 entries (ten discs),
// side by side with `tembroline-cli search` of the same file and text: the
// search window on the open catalogue, from the command until the last hits
// are painted, must stay within twice the command's time. Loading the file
// first (what the command does besides searching) is shown for comparison.
//   build/bench_search_window_bench [path/to/tembroline-cli] [rounds]
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include <QApplication>
#include <QTreeView>

#include "bench/qt/bench_window_support.h"
#include "catalog/datentraeger_list.h"
#include "catalog/entry_list.h"
#include "label/label_defaults.h"
#include "platform/winstr.h"
#include "search/qt/search_window.h"
#include "settings/settings_store.h"
#include "tests/unit/temp_dir.h"

namespace {

// Ten discs of 1 000 folders with 99 files each; ten files of every folder
// are "Report ..." files, so "report" has 100 000 hits.
void WriteCatalog(const std::string& path) {
    SettingsStore store;
    store.Load();
    const LabelDefaults defaults = store.Defaults();
    TDatentraegerList catalog;
    uint32_t x = 99;
    char record[160];
    for (int d = 0; d < 10; ++d) {
        SDatentraegerData disc;
        disc.SetName("Disc " + std::to_string(d));
        disc.SetDate("20240101");
        disc.SetId("no_id");
        disc.SetLabels(defaults);
        disc.Entries = std::make_shared<EntryList>();
        for (int f = 0; f < 1000; ++f) {
            std::snprintf(record, sizeof record,
                          "0\x01"
                          "1\x01"
                          "Folder %04d",
                          f);
            disc.Entries->Add(record);
            for (int k = 0; k < 99; ++k) {
                x = x * 1664525u + 1013904223u;
                std::snprintf(record, sizeof record,
                              "1\x01"
                              "0\x01"
                              "%s %08X.%s\x01%u\x01"
                              "20230102\x01"
                              "101112\x01"
                              "A",
                              k % 10 == 0 && k < 100 ? "Report" : "Image", x, k % 10 == 0 ? "pdf" : "jpg",
                              1 + (x >> 8) % 5000);
                disc.Entries->Add(record);
            }
        }
        catalog.AddDisc(disc);
    }
    if (catalog.Save(path) != 0) {
        std::fprintf(stderr, "cannot write %s\n", path.c_str());
        std::exit(1);
    }
}

// The command with its output thrown away, as a script would read it.
double RunCli(const std::string& cli, const std::string& catalog, const char* text) {
    double t0 = NowMs();
    pid_t pid = fork();
    if (pid == 0) {
        if (!freopen("/dev/null", "w", stdout)) _exit(127);
        execl(cli.c_str(), cli.c_str(), "search", catalog.c_str(), text, static_cast<char*>(nullptr));
        _exit(127);
    }
    int status = 0;
    waitpid(pid, &status, 0);
    double ms = NowMs() - t0;
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
        std::fprintf(stderr, "%s failed\n", cli.c_str());
        std::exit(1);
    }
    return ms;
}

}  // namespace

int main(int argc, char** argv) {
    UseOffscreenWithoutDisplay();
    QApplication app(argc, argv);
    std::string cli =
        argc > 1 ? argv[1] : QCoreApplication::applicationDirPath().toStdString() + "/tembroline-cli";
    const int rounds = argc > 2 ? std::max(1, std::atoi(argv[2])) : 3;
    if (access(cli.c_str(), X_OK) != 0) {
        std::fprintf(stderr, "tembroline-cli not found at %s (pass its path)\n", cli.c_str());
        return 2;
    }

    const TempDir dir;
    setenv("XDG_CONFIG_HOME", dir.path().c_str(), 1);
    const std::string path = dir.path() + "/big.cat";
    WriteCatalog(path);

    BenchChildArea host;
    AppContext& context = host.context;
    QApplication::processEvents();

    std::vector<double> cliMs, windowMs, searchMs;
    int hits = 0;
    for (int r = 0; r < rounds; ++r) {
        cliMs.push_back(RunCli(cli, path, "report"));

        double t0 = NowMs();
        TDatentraegerList catalog;
        if (catalog.Load(path, LabelDefaults()) != 0) {
            std::fprintf(stderr, "cannot read %s\n", path.c_str());
            return 1;
        }
        double t1 = NowMs();
        auto* window = new TSearchWindow(context, catalog, {"report", true, false}, path);
        window->show();
        while (window->Searching()) QApplication::processEvents(QEventLoop::WaitForMoreEvents);
        window->List()->scrollToBottom();
        window->List()->viewport()->repaint();
        double t2 = NowMs();
        windowMs.push_back(t2 - t0);
        searchMs.push_back(t2 - t1);
        hits = window->List()->model()->rowCount();
        window->close();
        QApplication::processEvents();
    }

    const double cliMedian = Median(cliMs);
    const double searchMedian = Median(searchMs);
    std::printf("catalogue of 1 000 000 entries, %d hits for \"report\"\n", hits);
    std::printf("%-58s %9.1f ms\n", "tembroline-cli search, output to /dev/null (median)", cliMedian);
    std::printf("%-58s %9.1f ms\n", "search window, catalogue open: hits painted (median)", searchMedian);
    std::printf("%-58s %9.1f ms\n", "  the same with the file loaded first (median)", Median(windowMs));
    bool ok = hits == 100000;
    ok = Report("ratio search window / cli", searchMedian / cliMedian, 2.0, "x") && ok;
    return ok ? 0 : 1;
}
