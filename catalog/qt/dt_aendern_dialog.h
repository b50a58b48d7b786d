#pragma once

#include "catalog/qt/disc_dialog.h"

// The disc dialog for renaming a disc: the edits start with the disc's
// current name and description as the caller put them into the transfer record.
using TDTAendernDialog = TDiscDialog;
