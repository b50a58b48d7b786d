#pragma once

#include <QDialog>

#include "label/label_design.h"
#include "label/label_kind.h"
#include "label/st_fonts.h"
#include "label/st_print_default.h"

class AppContext;
class LabelDesignControls;

// Edits one kind's default label design. The format is written only on OK;
// the font buttons change the referenced font set at once, and Cancel does not
// undo that. The caller saves both after OK.
class TDefaultDialog : public QDialog {
    Q_OBJECT

public:
    TDefaultDialog(AppContext& context, QWidget* parent, LabelKind mode, STFonts* fonts,
                   STPrintDefault& format);

    void accept() override;

private:
    void Help();

    AppContext& context_;
    STFonts* fonts_;
    STPrintDefault& format_;
    LabelDesign design_;
    LabelDesignControls* controls_ = nullptr;
};
