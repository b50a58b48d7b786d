#pragma once

#include <QObject>

#include "label/label_design.h"

class Prompter;
class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QWidget;
class SystemColors;
class TBitmapButton;

// The controls the defaults dialog and the design window share, bound to one
// LabelDesign: the three texts with their font buttons, font size with the
// listing font button, "Lines", columns, filter and levels. The design holds
// the values; the controls show them and hand every change by the user on.
class LabelDesignControls : public QObject {
    Q_OBJECT

public:
    // The font buttons ask through prompter, showing system colours as colors
    // has them.
    LabelDesignControls(QWidget* parent, LabelDesign& design, Prompter& prompter, const SystemColors& colors);

    // Shows the design's values; not a change.
    void Show();
    // Shows the levels value again (after a refresh corrected it).
    void ShowLevels();

    QLineEdit* title = nullptr;
    QLineEdit* title2 = nullptr;
    QLineEdit* footer = nullptr;
    TBitmapButton* titleFont = nullptr;
    TBitmapButton* title2Font = nullptr;
    TBitmapButton* footerFont = nullptr;
    TBitmapButton* structureFont = nullptr;
    QComboBox* fontSize = nullptr;
    QCheckBox* lines = nullptr;
    QComboBox* columns = nullptr;
    QComboBox* filter = nullptr;
    QComboBox* levels = nullptr;
    QLabel* titleLabel = nullptr;
    QLabel* title2Label = nullptr;
    QLabel* footerLabel = nullptr;
    QLabel* fontSizeLabel = nullptr;
    QLabel* columnsLabel = nullptr;
    QLabel* filterLabel = nullptr;
    QLabel* levelsLabel = nullptr;

signals:
    // The user picked another levels entry.
    void levelsChosen();
    // A font button was used: the design's fonts may differ now, the listing
    // font's height at least was set from the font size.
    void fontsTouched();

private:
    void ChooseElementFont(FontElement element);
    void ChooseStructureFont();
    void ShowBox(QComboBox* box, LabelControl control);

    QWidget* parent_;
    LabelDesign& design_;
    Prompter& prompter_;
    const SystemColors& colors_;
    bool showing_ = false;
};
