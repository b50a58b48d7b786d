#pragma once

#include <QString>

class DialogRunner;
class Printout;
class Prompter;
class QPrintDialog;
class QPrinter;
class QWidget;
struct PrintPageRange;

// The print dialog for printout on the application printer, asked through the
// prompter. The printer's document name becomes the job's title, and a PDF
// file chosen for an earlier job is proposed anew under this job's title in
// the same folder. Copies, orientation, printer or output file chosen there
// stay on the printer. The page-range fields follow the printout's page
// range; all zero offers none. True when the user chose to print.
bool RunPrintDialog(Prompter& prompter, QWidget* parent, QPrinter& printer, Printout& printout);

// The desktop's print dialog itself, as the program's prompter shows it
// through runner.
bool ShowQtPrintDialog(DialogRunner& runner, QWidget* parent, QPrinter& printer, const PrintPageRange& range);

// Qt's dialog opens a chosen output file itself before it returns, which would
// wait for ever on a FIFO: its Print button stays disabled, with the reason on
// the file field, while the name is neither a regular file nor a new name.
void GuardPdfTarget(QPrintDialog& dialog);

// The PDF file a job titled title proposes when the previous one went to
// previousFile: the same folder, the title as the name. Empty stays empty.
QString ProposedPdfName(const QString& previousFile, const QString& title);
