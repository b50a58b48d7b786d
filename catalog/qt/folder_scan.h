#pragma once

#include <functional>
#include <string>

class AppContext;
class ScanProgress;
struct ArchiveListing;
class QWidget;

// Reads a folder into a record. Gets the progress to report to; true when the
// folder could be read (also when the reading was stopped).
using FolderReader = std::function<bool(ScanProgress* progress)>;

// The one way New disc and QuickLabel read a folder: the program is busy while
// read runs (every command but Escape refused, drops held back), the status
// line shows the folder and the entries read so far, and Escape in owner's
// window stops it. True when the folder was read whole; false when the user
// stopped it (the status line says so) or it could not be read (a message
// over owner says so).
// A disc image (folder names an image file) is read the same way; the message
// then names the image and, when problem is given, says why. After a whole
// read, the status line names the archives that were recorded as files
// (archives, when given), and why.
bool RunFolderScan(AppContext& context, QWidget* owner, const std::string& folder, const FolderReader& read,
                   const std::string* problem = nullptr, const ArchiveListing* archives = nullptr);
