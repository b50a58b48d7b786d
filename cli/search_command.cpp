#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "catalog/entry_list.h"
#include "cli/cli_catalog.h"
#include "cli/cli_command.h"
#include "cli/cli_output.h"
#include "resources/string_table.h"
#include "search/catalog_file_search.h"
#include "search/catalog_search.h"

namespace {

const char kUsage[] = "search CATALOG.cat TEXT [--files] [--dirs]";

int Usage() {
    std::fprintf(stderr, "usage: tembroline-cli %s\n", kUsage);
    return 2;
}

int RunSearch(int argc, char** argv) {
    bool files = false;
    bool dirs = false;
    std::vector<const char*> positional;
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--files") == 0)
            files = true;
        else if (std::strcmp(argv[i], "--dirs") == 0)
            dirs = true;
        else if (std::strcmp(argv[i], "--") == 0 && i + 1 < argc)
            positional.push_back(argv[++i]);
        else if (argv[i][0] == '-' && argv[i][1])
            return Usage();
        else
            positional.push_back(argv[i]);
    }
    if (positional.size() != 2 || !positional[1][0]) return Usage();
    if (!files && !dirs) files = true;

    CatalogSearch search(StoredText(positional[1]).c_str(), files, dirs);
    EntryList results;
    CliOutput out;
    // Hits are written disc by disc, so the list never holds more than one disc's.
    auto writeResults = [&]() {
        for (int32_t i = 0; i < results.Count(); ++i) {
            out.Text(results.Get(i));
            out.EndLine();
        }
        results.Clear();
    };
    // Straight from the file: a search needs no catalogue in memory.
    int32_t found = SearchCatalogFile(positional[0], search, results, [&](const char*) { writeResults(); });
    if (found < 0) {
        std::fprintf(stderr, "tembroline-cli: cannot read catalog '%s'\n", positional[0]);
        return 1;
    }
    writeResults();
    out.Text(FormatResourceString(StringId::EntriesFound, 255, std::to_string(found).c_str()));
    out.EndLine();
    if (!out.Flush()) {
        std::fprintf(stderr, "tembroline-cli: cannot write the results\n");
        return 1;
    }
    return 0;
}

const CliCommandRegistration kSearch({"search", kUsage, RunSearch});

}  // namespace
