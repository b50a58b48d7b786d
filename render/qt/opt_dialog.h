#pragma once

#include <optional>

#include <QDialog>

#include "label/sheet_settings.h"
#include "render/sheet_fields.h"

class AppContext;
class QCheckBox;
class QLineEdit;

// The form setup dialog: nominal label sizes, the printer offsets of the three
// sheet positions, the two flags, and test sheets to calibrate the offsets.
// On OK the record holds the normalised texts; the caller saves it.
class TOptDialog : public QDialog {
    Q_OBJECT

public:
    // Edits settings (the transfer record); test sheets go to the context's printer.
    TOptDialog(AppContext& context, QWidget* parent, SheetSettings& settings);

    // Normalises the edits the user changed in place.
    void NormalizeSheetFields();
    // The test sheet of position on the current (not saved) texts.
    void PrintTestSheet(SheetPosition position);

    // The sheet field edit control id shows; none for any other id.
    static std::optional<SheetField> FieldOfControl(int controlId);

    void accept() override;

private:
    SheetFieldTexts CurrentTexts() const;
    void ShowTexts(const SheetFieldTexts& texts);
    void Help();

    AppContext& context_;
    SheetSettings& settings_;
    QLineEdit* edits_[SheetSettings::kTextCount] = {};  // by SheetField
    SheetFieldTexts shownTexts_;                        // as the dialog opened
    QCheckBox* printFrame_ = nullptr;
    QCheckBox* twoPages_ = nullptr;
};
