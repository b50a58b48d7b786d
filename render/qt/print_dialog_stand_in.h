#pragma once

#include <functional>

class Printout;
class QPrinter;
class QWidget;

// The print dialog on the application printer. Copies, orientation, printer or
// output file chosen there stay on the printer.
// The page-range fields follow the printout's page range; all zero offers none.
// True when the user chose to print.
bool RunPrintDialog(QWidget* parent, QPrinter& printer, Printout& printout);

// Answers the print dialog instead of a person: the script may change the
// printer (e.g. a PDF output file, copies) and returns true to print.
using PrintDialogScript = std::function<bool(QPrinter& printer)>;
PrintDialogScript SetPrintDialogScript(PrintDialogScript script);  // returns the previous one
