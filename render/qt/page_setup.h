#pragma once

#include <functional>

class QPrinter;
class QWidget;

// The printer's setup dialog (paper, orientation, margins) on the application
// printer; what the user confirms stays on the printer for later jobs.
void RunPageSetup(QWidget* owner, QPrinter& printer);

// Answers the setup dialog instead of a person: the script may change the
// printer and returns true to confirm. Returns the previous script.
using PageSetupScript = std::function<bool(QPrinter& printer)>;
PageSetupScript SetPageSetupScript(PageSetupScript script);
