#pragma once

#include <string>

class DialogRunner;
class QWidget;

// The open, save and folder choosers. Paths are native (UTF-8); titles and
// filters are texts as the string table holds them. A filter is a list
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
// FolderOrImage: the mounted media first, then a folder or a disc image file
// (the request's filter is that of the image chooser).
enum class ChooserKind { OpenFile, SaveFile, Folder, FolderOrImage };

// The desktop's chooser of kind, modal over owner and run by runner; *path is
// set only on Ok. A folder chooser uses only title and initialFolder of the
// request. Windows ask through the application context's prompter, never
// directly.
ChooserResult RunFileChooser(DialogRunner& runner, QWidget* owner, ChooserKind kind,
                             const FileChooserRequest& request, std::string* path);

// The Qt name filters of a "description|patterns|" list; "*.*" means every file.
std::string QtNameFilters(const std::string& filter);
