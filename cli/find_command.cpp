#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "cli/cli_catalog.h"
#include "cli/cli_command.h"
#include "cli/cli_output.h"
#include "cli/cli_text.h"
#include "search/find_catalog.h"
#include "search/find_hit_text.h"
#include "search/find_query.h"
#include "search/find_run.h"
#include "search/name_index_cache.h"

namespace {

const char kUsage[] = "find QUERY CATALOG.cat... [--limit N]";
constexpr int kThreads = 2;

int Usage() {
    std::fprintf(stderr, CliText::tr("usage: tembroline-cli %s\n"), kUsage);
    return 2;
}

int RunFind(int argc, char** argv) {
    int64_t limit = 0;
    std::vector<const char*> positional;
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--limit") == 0 && i + 1 < argc) {
            char* end = nullptr;
            limit = std::strtoll(argv[++i], &end, 10);
            if (!*argv[i] || *end || limit <= 0) return Usage();
        } else if (std::strcmp(argv[i], "--") == 0) {
            for (++i; i < argc; ++i) positional.push_back(argv[i]);
        } else if (argv[i][0] == '-' && argv[i][1] == '-') {
            return Usage();
        } else {
            positional.push_back(argv[i]);
        }
    }
    if (positional.size() < 2) return Usage();

    FindQuery query;
    std::string error;
    if (!FindQuery::Parse(StoredText(positional[0]), query, error)) {
        std::fprintf(stderr, "tembroline-cli: %s\n", error.c_str());
        return 2;
    }
    NameIndexCache indexes;
    FindRun::Catalogs catalogs;
    for (size_t i = 1; i < positional.size(); ++i) {
        std::string problem;
        auto catalog = FindCatalog::Load(positional[i], indexes, problem);
        if (!catalog) {
            std::fprintf(stderr, CliText::tr("tembroline-cli: cannot read catalog %s\n"), problem.c_str());
            return 1;
        }
        catalogs.push_back(std::move(catalog));
    }

    CliOutput out;
    std::vector<std::string> paths;
    for (const auto& catalog : catalogs) paths.push_back(EscapedNativeText(catalog->Path()));
    FindRun run(std::move(query), catalogs);
    std::atomic<bool> cancel{false};
    FindRun::Summary summary = run.Run(
        kThreads, cancel,
        [&](const std::vector<FindHit>& batch) {
            for (const FindHit& hit : batch) {
                for (int column = 0; column < FindHitText::kColumns; ++column) {
                    if (column > 0) out.Tab();
                    if (column == FindHitText::Catalogue)
                        out.Raw(paths[hit.catalog]);
                    else
                        out.Text(FindHitText::Cell(catalogs, hit, column));
                }
                out.EndLine();
            }
            return true;
        },
        limit);
    if (!out.Flush()) {
        std::fputs(CliText::tr("tembroline-cli: cannot write the results\n"), stderr);
        return 1;
    }
    return summary.hits > 0 ? 0 : 1;
}

const CliCommandRegistration kFind({"find", kUsage, RunFind});

}  // namespace
