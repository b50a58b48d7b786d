#include "ui/qt/dt_aendern_dialog.h"

TDTAendernDialog::TDTAendernDialog(QWidget* parent, DiscTransfer& transfer) : TDiscDialog(parent, transfer) {}
