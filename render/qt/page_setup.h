#pragma once

class DialogRunner;
class Prompter;
class QPrinter;
class QWidget;

// The printer's setup dialog (paper, orientation, margins) on the application
// printer, asked through the prompter; what the user confirms stays on the
// printer for later jobs, a cancelled setup leaves the page layout as it was.
void RunPageSetup(Prompter& prompter, QWidget* owner, QPrinter& printer);

// The desktop's page setup dialog itself, as the program's prompter shows it
// through runner.
bool ShowQtPageSetup(DialogRunner& runner, QWidget* owner, QPrinter& printer);
