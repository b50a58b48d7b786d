#pragma once

#include <QDialog>

#include "label/label_kind.h"
#include "label/st_fonts.h"
#include "label/st_print_default.h"

class QCheckBox;
class QComboBox;
class QLineEdit;

// Edits one kind's default label design. The format is written only on OK;
// the font buttons change the referenced font set at once, and Cancel does not
// undo that. The caller saves both after OK.
class TDefaultDialog : public QDialog {
    Q_OBJECT

public:
    TDefaultDialog(QWidget* parent, LabelKind mode, STFonts* fonts, STPrintDefault& format);

    void accept() override;

private:
    void ChooseElementFont(FontElement element);
    void ChooseStructureFont();
    void Help();

    LabelKind mode_;
    STFonts* fonts_;
    STPrintDefault& format_;

    QLineEdit* title_ = nullptr;
    QLineEdit* title2_ = nullptr;
    QLineEdit* footer_ = nullptr;
    QComboBox* fontSize_ = nullptr;
    QCheckBox* lines_ = nullptr;
    QComboBox* columns_ = nullptr;
    QComboBox* filter_ = nullptr;
    QComboBox* levels_ = nullptr;
};
