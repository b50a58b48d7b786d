#include "resources/string_table.h"

#include <cstdio>
#include <cstring>
#include <string>

namespace {

struct Entry {
    int id;
    const char* text;
};

// Sorted by id.
const Entry kStrings[] = {
    {100, "Create new catalog"},
    {101, "Open catalog"},
    {102, "Save catalog"},
    {103, "Save catalog in a new file"},
    {104, "Setup printer and page properties"},
    {105, "Show print preview"},
    {106, "Print"},
    {110, "Read disc-/directory structure and add it to the catalog"},
    {111, "View data structure of selected catalog entry"},
    {112, "Edit name and description of selected catalog entry"},
    {113, "Remove selected catalog entry"},
    {120, "Search for files and directories in catalog"},
    {121, "Create booklet for CD-jewelbox"},
    {122, "Create inlay for CD-jewelbox"},
    {123, "Edit program properties"},
    {130, "Open Help"},
    {132, "View program information"},
    {140, "First page"},
    {141, "Previous page"},
    {142, "Next page"},
    {143, "Last page"},
    {144, "Zoom in"},
    {145, "Zoom out"},
    {150, "Close page view"},
    {401, "Tembroline 1.2"},
    {402, "Catalog: %s"},
    {403, "New: "},
    {404, "Read new directory structure"},
    {405, "Name"},
    {406, "Description"},
    {407, "Date"},
    {408, "Used"},
    {409, "Free"},
    {410, "Catalog '%s' has been modified !\nSave to disc?"},
    {411, "This name already exists !"},
    {412, "You haven't selected any disc !"},
    {413, "Please enter a name for the disc !"},
    {414, "Shall disc '%s' really be removed from catalog ?"},
    {415, "Disc '%s' is currently in use !\nPlease close other applications and try again."},
    {416, "%s (%s)"},
    {417, "Filename"},
    {418, "Size"},
    {419, "Type"},
    {420, "Changed"},
    {421, "Attributes"},
    {423, "Search for '%s' (%s)"},
    {424, "Disc"},
    {425, "Filename"},
    {426, "Path"},
    {427, "Searching in disc '%s' ..."},
    {428, "%d entries found"},
    {429, "Booklet '%s' (%s)"},
    {430, "Inlay '%s' (%s)"},
    {431, "Page view: Page %s of %s"},
    {432, "new.cat"},
    {434, "Unable to save file !"},
    {435, "Recommended printer orientation for this print job is 'portrait'.\nAdjust automatically ?"},
    {436, "Recommended printer orientation for this print job is 'landscape'.\nAdjust automatically ?"},
    {451, "Open catalog"},
    {452, "Save catalog as"},
    {453, "All Files (*.*)|*.*|catalogs (*.cat)|*.cat|"},
    {454, "<directories only>"},
    {456, "Sorting ..."},
    {457, "Default settings booklets"},
    {458, "Default settings inlays"},
    {559, "Info about "},
    {24310, "Exit program"},
    {24322, "Cut and copy to clipboard"},
    {24323, "Copy to clipboard"},
    {24324, "Paste from clipboard"},
    {24361, "Cascade windows"},
    {24362, "Tile windows"},
    {24364, "Arrange icons"},
    {24365, "Close all windows"},
};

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

const char* ResourceString(int id) {
    size_t lo = 0, hi = sizeof kStrings / sizeof kStrings[0];
    while (lo < hi) {
        size_t mid = (lo + hi) / 2;
        if (kStrings[mid].id < id)
            lo = mid + 1;
        else
            hi = mid;
    }
    if (lo < sizeof kStrings / sizeof kStrings[0] && kStrings[lo].id == id) return kStrings[lo].text;
    return "";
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
