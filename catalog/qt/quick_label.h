#pragma once

#include "label/label_kind.h"

class AppContext;
class QWidget;
class TLabelDialog;

// A label for a folder that is in no catalogue: the folder is chosen and read
// (shown in the status line, Escape stops), its record gets the current
// defaults and the volume label as its name, and a design window opens on
// it. The record belongs to the design windows opened on it. Null when the
// choice was cancelled or the folder could not be read (that is reported).
TLabelDialog* QuickLabel(AppContext& context, QWidget* owner, LabelKind kind);
