// Searches arbitrary bytes as a catalogue both ways, straight from the
// mapped file and after loading it: the two must give the same hits in the
// same order, or both refuse a file that is no catalogue.
// Input: one byte of options, one byte of search text length, the search
// text, then the catalogue file.
#include <sys/mman.h>
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "catalog/datentraeger_list.h"
#include "catalog/entry_list.h"
#include "label/label_defaults.h"
#include "search/catalog_file_search.h"
#include "search/catalog_search.h"
#include "tests/fuzz/fuzz_check.h"
#include "tests/unit/temp_dir.h"

namespace {

// The catalogue lives in memory: a file without a name, opened by its path
// in /proc.
struct Workspace {
    Workspace() {
        setenv("XDG_CONFIG_HOME", dir.path().c_str(), 1);
        fd = memfd_create("catalog", MFD_CLOEXEC);
        path = "/proc/self/fd/" + std::to_string(fd);
    }
    TempDir dir;
    int fd = -1;
    std::string path;
};

std::vector<std::string> Records(const EntryList& list) {
    std::vector<std::string> out;
    for (int32_t i = 0; i < list.Count(); ++i) out.emplace_back(list.Get(i));
    return out;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static Workspace workspace;
    if (size < 2 || workspace.fd < 0) return 0;
    const int options = data[0] % 3 + 1;  // files, directories or both
    const size_t textLength = data[1] % (SearchQuery::kTextChars + 1);
    if (size < 2 + textLength) return 0;
    const std::string text(reinterpret_cast<const char*>(data) + 2, textLength);
    const uint8_t* file = data + 2 + textLength;
    const size_t fileSize = size - 2 - textLength;
    if (ftruncate(workspace.fd, 0) != 0 ||
        pwrite(workspace.fd, file, fileSize, 0) != static_cast<ssize_t>(fileSize))
        return 0;

    static const LabelDefaults defaults;
    TDatentraegerList catalog;
    const bool isCatalog = catalog.Load(workspace.path, defaults) == 0;
    CatalogSearch loaded({text, (options & 1) != 0, (options & 2) != 0});
    EntryList expected;
    const int32_t loadedCount = loaded.Run(catalog, expected);

    CatalogSearch streamed({text, (options & 1) != 0, (options & 2) != 0});
    EntryList found;
    const int32_t streamedCount = SearchCatalogFile(workspace.path, streamed, found);
    if (!isCatalog) {
        FuzzCheck(streamedCount == -1, "a file that is no catalogue is refused both ways");
        return 0;
    }
    FuzzCheck(streamedCount == loadedCount, "number of hits");
    FuzzCheck(Records(found) == Records(expected), "hits");
    return 0;
}
