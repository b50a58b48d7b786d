#include "resources/string_table.h"

#include <atomic>
#include <cstdio>
#include <cstring>
#include <string>

// Marks a text for lupdate (context StringTable); the table keeps it as it stands.
#define TABLE_TEXT(text) text

namespace {

struct Entry {
    int id;
    const char* text;
};

// The language of the run, as the windows installed it; process-wide like
// the translators it stands for. Read by scans on their own threads.
std::atomic<ResourceTranslation> translation{nullptr};

}  // namespace

namespace StringTable {

// Sorted by id.
const Entry kStrings[] = {
    {100, TABLE_TEXT("Create new catalog")},
    {101, TABLE_TEXT("Open catalog")},
    {102, TABLE_TEXT("Save catalog")},
    {103, TABLE_TEXT("Save catalog in a new file")},
    {104, TABLE_TEXT("Setup printer and page properties")},
    {105, TABLE_TEXT("Show print preview")},
    {106, TABLE_TEXT("Print")},
    {110, TABLE_TEXT("Read disc-/directory structure and add it to the catalog")},
    {111, TABLE_TEXT("View data structure of selected catalog entry")},
    {112, TABLE_TEXT("Edit name and description of selected catalog entry")},
    {113, TABLE_TEXT("Remove selected catalog entry")},
    {120, TABLE_TEXT("Search for files and directories in catalog")},
    {121, TABLE_TEXT("Create booklet for CD-jewelbox")},
    {122, TABLE_TEXT("Create inlay for CD-jewelbox")},
    {123, TABLE_TEXT("Edit program properties")},
    {130, TABLE_TEXT("Open Help")},
    {132, TABLE_TEXT("View program information")},
    {140, TABLE_TEXT("First page")},
    {141, TABLE_TEXT("Previous page")},
    {142, TABLE_TEXT("Next page")},
    {143, TABLE_TEXT("Last page")},
    {144, TABLE_TEXT("Zoom in")},
    {145, TABLE_TEXT("Zoom out")},
    {150, TABLE_TEXT("Close page view")},
    {401, TABLE_TEXT("Tembroline 1.2")},
    {402, TABLE_TEXT("Catalog: %s")},
    {403, TABLE_TEXT("New: ")},
    {404, TABLE_TEXT("Read new directory structure")},
    {405, TABLE_TEXT("Name")},
    {406, TABLE_TEXT("Description")},
    {407, TABLE_TEXT("Date")},
    {408, TABLE_TEXT("Used")},
    {409, TABLE_TEXT("Free")},
    {410, TABLE_TEXT("Catalog '%s' has been modified !\nSave to disc?")},
    {411, TABLE_TEXT("This name already exists !")},
    {412, TABLE_TEXT("You haven't selected any disc !")},
    {413, TABLE_TEXT("Please enter a name for the disc !")},
    {414, TABLE_TEXT("Shall disc '%s' really be removed from catalog ?")},
    {415, TABLE_TEXT("Disc '%s' is currently in use !\nPlease close other applications and try again.")},
    {416, TABLE_TEXT("%s (%s)")},
    {417, TABLE_TEXT("Filename")},
    {418, TABLE_TEXT("Size")},
    {419, TABLE_TEXT("Type")},
    {420, TABLE_TEXT("Changed")},
    {421, TABLE_TEXT("Attributes")},
    {423, TABLE_TEXT("Search for '%s' (%s)")},
    {424, TABLE_TEXT("Disc")},
    {425, TABLE_TEXT("Filename")},
    {426, TABLE_TEXT("Path")},
    {427, TABLE_TEXT("Searching in disc '%s' ...")},
    {428, TABLE_TEXT("%d entries found")},
    {429, TABLE_TEXT("Booklet '%s' (%s)")},
    {430, TABLE_TEXT("Inlay '%s' (%s)")},
    {431, TABLE_TEXT("Page view: Page %s of %s")},
    {432, TABLE_TEXT("new.cat")},
    {434, TABLE_TEXT("Unable to save file !")},
    {435,
     TABLE_TEXT("Recommended printer orientation for this print job is 'portrait'.\nAdjust automatically ?")},
    {436, TABLE_TEXT(
              "Recommended printer orientation for this print job is 'landscape'.\nAdjust automatically ?")},
    {451, TABLE_TEXT("Open catalog")},
    {452, TABLE_TEXT("Save catalog as")},
    {453, TABLE_TEXT("All Files (*.*)|*.*|catalogs (*.cat)|*.cat|")},
    {454, TABLE_TEXT("<directories only>")},
    {456, TABLE_TEXT("Sorting ...")},
    {457, TABLE_TEXT("Default settings booklets")},
    {458, TABLE_TEXT("Default settings inlays")},
    {559, TABLE_TEXT("Info about ")},
    {24310, TABLE_TEXT("Exit program")},
    {24322, TABLE_TEXT("Cut and copy to clipboard")},
    {24323, TABLE_TEXT("Copy to clipboard")},
    {24324, TABLE_TEXT("Paste from clipboard")},
    {24361, TABLE_TEXT("Cascade windows")},
    {24362, TABLE_TEXT("Tile windows")},
    {24364, TABLE_TEXT("Arrange icons")},
    {24365, TABLE_TEXT("Close all windows")},
};

}  // namespace StringTable

namespace {

// Texts that name a file or a stored value, the same in every language.
bool KeptAsItStands(int id) {
    return id == StringId::NewCatalogName || id == StringId::DirectoriesOnly;
}

// printf-style formatting of the loaded text with only %s, %d and %% taken
// from it, so a text can never read arguments it was not given.
std::string FormatWithTexts(const std::string& format, const char* const* args, int argCount) {
    std::string out;
    int next = 0;
    for (size_t i = 0; i < format.size(); ++i) {
        char c = format[i];
        if (c != '%' || i + 1 >= format.size()) {
            out.push_back(c);
            continue;
        }
        char conversion = format[++i];
        if (conversion == '%') {
            out.push_back('%');
        } else if ((conversion == 's' || conversion == 'd') && next < argCount) {
            out += args[next++];
        } else if (conversion == 's' || conversion == 'd') {
            // Missing argument: leave the placeholder as it stands.
            out.push_back('%');
            out.push_back(conversion);
        } else {
            out.push_back('%');
            out.push_back(conversion);
        }
    }
    return out;
}

}  // namespace

void SetResourceTranslation(ResourceTranslation function) {
    translation.store(function);
}

const char* ResourceString(int id) {
    using StringTable::kStrings;
    size_t lo = 0, hi = sizeof kStrings / sizeof kStrings[0];
    while (lo < hi) {
        size_t mid = (lo + hi) / 2;
        if (kStrings[mid].id < id)
            lo = mid + 1;
        else
            hi = mid;
    }
    if (lo >= sizeof kStrings / sizeof kStrings[0] || kStrings[lo].id != id) return "";
    const ResourceTranslation translate = translation.load();
    if (translate && !KeptAsItStands(id)) return translate(id, kStrings[lo].text);
    return kStrings[lo].text;
}

std::string FormatResourceString(int id, size_t maxLength, const char* arg1, const char* arg2) {
    std::string format = ResourceString(id);
    if (format.size() > maxLength) format.resize(maxLength);
    const char* args[2];
    int count = 0;
    if (arg1) args[count++] = arg1;
    if (arg1 && arg2) args[count++] = arg2;
    if (count == 0) return format;
    return FormatWithTexts(format, args, count);
}
