#include <cstdio>
#include <cstring>
#include <string>
#include <string_view>
#include <vector>

#include "cli/cli_catalog.h"
#include "cli/cli_command.h"
#include "cli/cli_output.h"
#include "cli/cli_text.h"
#include "resources/string_table.h"
#include "search/catalog_file_search.h"
#include "search/catalog_search.h"
#include "search/search_hits.h"

namespace {

const char kUsage[] = "search CATALOG.cat TEXT [--files] [--dirs]";

// Each hit as one line of the output; the first is written at once, so that
// a reader sees it before the rest of the file is searched.
class OutputHits : public SearchHits {
public:
    explicit OutputHits(CliOutput& out) : out_(out) {}
    void Hit(std::string_view record) override {
        out_.Line(record);
        if (first_) out_.Flush();
        first_ = false;
    }

private:
    CliOutput& out_;
    bool first_ = true;
};

int Usage() {
    std::fprintf(stderr, CliText::tr("usage: tembroline-cli %s\n"), kUsage);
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

    CatalogSearch search(SearchQuery{StoredText(positional[1]), files, dirs});
    CliOutput out;
    // Straight from the file to the output: a search needs no catalogue in
    // memory and keeps no hits.
    OutputHits hits(out);
    std::string problem;
    int32_t found = SearchCatalogFile(positional[0], search, hits, {}, &problem);
    if (found < 0) {
        out.Flush();
        std::fprintf(stderr, CliText::tr("tembroline-cli: cannot read catalog %s\n"), problem.c_str());
        return 1;
    }
    out.Text(FormatResourceString(StringId::EntriesFound, 255, std::to_string(found).c_str()));
    out.EndLine();
    if (!out.Flush()) {
        std::fputs(CliText::tr("tembroline-cli: cannot write the results\n"), stderr);
        return 1;
    }
    return 0;
}

const CliCommandRegistration kSearch({"search", kUsage, RunSearch});

}  // namespace
