#pragma once

#include <functional>

class Printout;
class QPrinter;

// Called before each sheet is drawn with its number; false abandons the job.
using PageCallback = std::function<bool(int page)>;

// Runs a printout on a printer that is already set up (paper or PDF): one
// device page per sheet the printout reports. False when no painter could be
// opened on the printer (e.g. an unwritable PDF path) or the job was abandoned.
// No widgets: the interactive print command wraps this with its dialogs.
bool RunPrintoutPages(QPrinter& printer, Printout& printout, const PageCallback& onPage = {});
