#include <cstdio>
#include <string>

#include "catalog/datentraeger_list.h"
#include "cli/cli_catalog.h"
#include "cli/cli_command.h"
#include "cli/cli_output.h"
#include "cli/cli_text.h"
#include "label/label_defaults.h"

namespace {

int RunList(int argc, char** argv) {
    if (argc != 2 || argv[1][0] == '-') {
        std::fputs(CliText::tr("usage: tembroline-cli list CATALOG.cat\n"), stderr);
        return 2;
    }
    TDatentraegerList catalog;
    // The listing shows no label settings: the settings file is not read.
    if (!LoadCatalogFile(argv[1], catalog, LabelDefaults())) return 1;
    CliOutput out;
    for (TDatentraegerList::ListedDisc listed : catalog.ListedDiscs()) {
        const SDatentraegerData& disc = listed.disc;
        if (!disc.Name()[0]) continue;
        for (const char* field : {disc.Name(), disc.Description(), disc.Date(), disc.Used(), disc.Free()}) {
            out.Text(field);
            out.Tab();
        }
        out.Text(std::to_string(disc.Entries ? disc.Entries->Count() : 0));
        out.EndLine();
    }
    if (!out.Flush()) {
        std::fputs(CliText::tr("tembroline-cli: cannot write the listing\n"), stderr);
        return 1;
    }
    return 0;
}

const CliCommandRegistration kList({"list", "list CATALOG.cat", RunList});

}  // namespace
