#include "ui/qt/dt_aendern_dialog.h"

TDTAendernDialog::TDTAendernDialog(AppContext& context, QWidget* parent, DiscTransfer& transfer)
    : TDiscDialog(context, parent, transfer) {}
