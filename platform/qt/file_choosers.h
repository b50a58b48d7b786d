#pragma once

#include <functional>
#include <string>

class QWidget;

// The open, save and folder choosers. Paths are native (UTF-8); titles and
// filters are CP1252 texts as the string table holds them. A filter is a list
// of "description|patterns|" pairs, patterns separated by ';'.

struct FileChooserRequest {
    std::string title;
    std::string filter;
    int filterIndex = 1;           // the pair selected first, from 1
    std::string defaultExtension;  // appended to a name typed without one
    std::string initialFolder;
    bool mustExist = false;  // open: the file must exist
};

enum class ChooserResult { Ok, Cancel, Error };
enum class ChooserKind { OpenFile, SaveFile, Folder };

ChooserResult ChooseOpenFile(QWidget* owner, const FileChooserRequest& request, std::string* path);
ChooserResult ChooseSaveFile(QWidget* owner, const FileChooserRequest& request, std::string* path);
// Only title and initialFolder of the request are used.
ChooserResult ChooseFolder(QWidget* owner, const FileChooserRequest& request, std::string* path);

// Answers the choosers instead of a person (tests). Returns the previous script.
using FileChooserScript =
    std::function<ChooserResult(ChooserKind kind, const FileChooserRequest& request, std::string* path)>;
FileChooserScript SetFileChooserScript(FileChooserScript script);

// The Qt name filters of a "description|patterns|" list; "*.*" means every file.
std::string QtNameFilters(const std::string& filter);
