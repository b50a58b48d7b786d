#pragma once

#include <QPageLayout>

class Printout;
class Prompter;
class QPrinter;
class QWidget;

// Prints the printout on the application printer, asking through the
// prompter: with prompt, the print dialog
// comes first and its Cancel ends here. While the pages are sent the parent's
// window is disabled and a progress dialog offers Cancel. A PDF file is
// written whole or not at all (PrintPdfFile). True when every page was sent;
// false when the dialog or the progress was cancelled or the printer or the
// file could not be written (the last two are reported to the user, the old
// file left as it was).
bool Print(Prompter& prompter, QWidget* parent, QPrinter& printer, Printout& printout, bool prompt);

// Offers to switch the printer to the orientation a job wants; Yes changes it
// for this and every later job, No leaves it. Nothing is asked when the printer
// already has it.
void RecommendOrientation(Prompter& prompter, QWidget* parent, QPrinter& printer,
                          QPageLayout::Orientation wanted);
