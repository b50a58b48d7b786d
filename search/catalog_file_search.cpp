#include "search/catalog_file_search.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>
#include <vector>

#include "catalog/catalog_format.h"
#include "catalog/catalog_head.h"
#include "catalog/catalog_line_reader.h"
#include "catalog/datentraeger_data.h"
#include "catalog/entry_list.h"
#include "platform/file_problem.h"
#include "platform/mapped_file.h"
#include "platform/utf8_text.h"
#include "search/catalog_search.h"
#include "search/mapped_catalog_search.h"
#include "search/search_hits.h"

namespace {

using namespace CatalogFormat;

class CountingHits : public SearchHits {
public:
    explicit CountingHits(SearchHits& hits) : hits_(hits) {}
    void Hit(std::string_view record) override {
        ++count_;
        hits_.Hit(record);
    }
    int32_t Count() const { return count_; }

private:
    SearchHits& hits_;
    int32_t count_ = 0;
};

// The names of the discs from the head of the file.
template <typename Lines>
std::vector<std::string> DiscNames(Lines& lines) {
    size_t length = 0;
    std::vector<std::string> names;
    lines.ReadLine(kDiscLineLimit, &length);  // the magic line, not checked
    while (const char* line = lines.ReadLine(kDiscLineLimit, &length)) {
        if (IsLine(line, length, kSectionEnd)) break;
        std::string_view name = EntryList::FieldOf(line, 1);
        names.emplace_back(name.substr(0, Utf8PrefixBytes(name, kDiscNameWidth)));
    }
    return names;
}

int32_t SearchMapped(const MappedFile& file, const std::string& path, CatalogSearch& search, SearchHits& hits,
                     const std::function<void(const char* discName)>& perDisc, std::string* problem) {
    const std::string head = CatalogHeadProblem(file.Data(), std::min(file.Size(), kCatalogHeadBytes),
                                                file.Size() <= kCatalogHeadBytes);
    if (!head.empty()) {
        if (problem) *problem = FileProblemText(path, head);
        return -1;
    }
    CountingHits counted(hits);
    MappedCatalogSearch lines(file, search, counted);
    const std::vector<std::string> names = DiscNames(lines);
    const bool fileNames = search.FileNames();
    for (const std::string& name : names) {
        if (perDisc) perDisc(name.c_str());
        search.BeginDisc(name.c_str());
        if (!lines.AtEnd()) lines.SearchDisc(fileNames);
    }
    if (file.Changed() || IdentityOf(path) != file.Identity()) {
        if (problem) *problem = FileProblemText(path, "the file was changed while it was read");
        return -1;
    }
    return counted.Count();
}

int32_t SearchStreamed(const std::string& path, CatalogSearch& search, SearchHits& hits,
                       const std::function<void(const char* discName)>& perDisc, std::string* problem) {
    CatalogLineReader lines;
    if (!lines.OpenStream(path, CatalogLineReader::Content::Catalog)) {
        if (problem) *problem = lines.Problem();
        return -1;
    }
    CountingHits counted(hits);
    const std::vector<std::string> names = DiscNames(lines);
    size_t length = 0;
    for (const std::string& name : names) {
        if (perDisc) perDisc(name.c_str());
        search.BeginDisc(name.c_str());
        if (lines.AtEnd()) continue;
        while (const char* line = lines.ReadLine(kEntryLineLimit, &length)) {
            if (IsLine(line, length, kSectionEnd)) break;
            search.Record(line, counted, lines.LastPadded());
        }
    }
    if (lines.Failed()) {
        if (problem) *problem = lines.Problem();
        return -1;
    }
    return counted.Count();
}

}  // namespace

int32_t SearchCatalogFile(const std::string& path, CatalogSearch& search, SearchHits& hits,
                          const std::function<void(const char* discName)>& perDisc, std::string* problem) {
    MappedFile file;
    if (MappedCatalogSearch::Available() && file.Open(path))
        return SearchMapped(file, path, search, hits, perDisc, problem);
    if (MappedCatalogSearch::Available() && !file.Mappable()) {
        if (problem) *problem = file.Problem();
        return -1;
    }
    // Empty, or a file the kernel will not map: read through a window.
    return SearchStreamed(path, search, hits, perDisc, problem);
}

int32_t SearchCatalogFile(const std::string& path, CatalogSearch& search, EntryList& results,
                          const std::function<void(const char* discName)>& perDisc) {
    SearchHitList hits(results);
    return SearchCatalogFile(path, search, hits, perDisc);
}
