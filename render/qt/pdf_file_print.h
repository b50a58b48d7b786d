#pragma once

#include <string>

#include "render/qt/printout_page_loop.h"

class Printout;
class QPrinter;

// Prints printout as a PDF file at path, whole or not at all: the pages are
// made in memory with the printer as it is set up, and replace path only once
// they are complete (as catalogues are saved). A target that is neither a
// regular file nor a new name (a FIFO, a device, a folder) is refused before
// anything is drawn, so nothing ever waits on it. False when path was not
// written, with problem "path: reason", or with problem empty when onPage
// abandoned the job; the old file is then as it was. The printer keeps its
// output file name.
bool PrintPdfFile(QPrinter& printer, Printout& printout, const std::string& path, std::string& problem,
                  const PageCallback& onPage = {});
