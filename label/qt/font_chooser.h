#pragma once

#include <QColor>
#include <QDialog>
#include <QString>

#include "label/font_choice.h"

class DialogRunner;
class Prompter;
class QCheckBox;
class QComboBox;
class QDialogButtonBox;
class QFontComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QListWidget;
class SystemColors;

// Chooser option and font type bits as the stored FontSpec carries them.
namespace ChooserFlags {
enum : uint32_t { UseStyle = 0x80, Effects = 0x100, LimitSize = 0x2000 };
}
namespace FontTypeBits {
enum : uint16_t { TrueType = 0x4, Bold = 0x100, Italic = 0x200, Regular = 0x400, Screen = 0x2000 };
}

// The font chooser: family, style, size, underline, strike-out and colour,
// opened on a FontSpec whose lfHeight is in pixels of a screen with the given
// dots per inch, and answering a FontSpec in the same terms. A system colour
// is shown as colors has it. The colour dialog of Other... runs through runner.
class TFontChooser : public QDialog {
    Q_OBJECT

public:
    TFontChooser(DialogRunner& runner, QWidget* owner, const FontSpec& font, int dpi,
                 const SystemColors& colors);

    // The chosen font; Flags and every field the chooser does not offer are
    // those it was opened with.
    FontSpec Result() const;

    // The current choice, also for scripted answers.
    QString Family() const;
    QString StyleName() const;
    int SizeTenths() const;  // 0 when the size text is no number
    bool Underline() const;
    bool StrikeOut() const;
    QColor Color() const { return color_; }

    void SelectFamily(const QString& family);
    bool SelectStyle(const QString& style);  // false when the family has no such style
    void SelectSize(int tenths);
    void SetUnderline(bool on);
    void SetStrikeOut(bool on);
    void SelectColor(const QColor& color);

private:
    void FillStyles(int weight, bool italic);
    void FillSizes();
    void MarkSize();
    void ChooseOtherColor();
    void UpdateSample();

    DialogRunner& runner_;
    FontSpec initial_;
    int dpi_;
    QString initialFamily_;  // the family the stored face name resolved to
    QColor color_;

    QFontComboBox* family_ = nullptr;
    QListWidget* styles_ = nullptr;
    QLineEdit* size_ = nullptr;
    QListWidget* sizes_ = nullptr;
    QGroupBox* effects_ = nullptr;
    QCheckBox* underline_ = nullptr;
    QCheckBox* strikeOut_ = nullptr;
    QComboBox* colorBox_ = nullptr;
    QLabel* sample_ = nullptr;
    QDialogButtonBox* buttons_ = nullptr;
};

// Runs the chooser on font through the prompter; true and font replaced when
// confirmed, false and font unchanged when cancelled.
bool ChooseFont(Prompter& prompter, QWidget* owner, FontSpec& font, int dpi, const SystemColors& colors);
