#include "label/qt/font_chooser.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include <QCheckBox>
#include <QColorDialog>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFontComboBox>
#include <QFontDatabase>
#include <QFontInfo>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPainter>
#include <QPixmap>
#include <QPushButton>
#include <QVBoxLayout>

#include "platform/qt/dialog_runner.h"
#include "platform/qt/qt_text.h"
#include "platform/system_colors.h"
#include "platform/utf8_text.h"
#include "platform/winstr.h"
#include "ui/qt/prompter.h"

namespace {

struct NamedColor {
    const char* name;
    QRgb rgb;
};

// The sixteen colours every text colour chooser has offered.
const NamedColor kPalette[] = {
    {QT_TRANSLATE_NOOP("TFontChooser", "Black"), 0x000000},
    {QT_TRANSLATE_NOOP("TFontChooser", "Maroon"), 0x800000},
    {QT_TRANSLATE_NOOP("TFontChooser", "Green"), 0x008000},
    {QT_TRANSLATE_NOOP("TFontChooser", "Olive"), 0x808000},
    {QT_TRANSLATE_NOOP("TFontChooser", "Navy"), 0x000080},
    {QT_TRANSLATE_NOOP("TFontChooser", "Purple"), 0x800080},
    {QT_TRANSLATE_NOOP("TFontChooser", "Teal"), 0x008080},
    {QT_TRANSLATE_NOOP("TFontChooser", "Gray"), 0x808080},
    {QT_TRANSLATE_NOOP("TFontChooser", "Silver"), 0xC0C0C0},
    {QT_TRANSLATE_NOOP("TFontChooser", "Red"), 0xFF0000},
    {QT_TRANSLATE_NOOP("TFontChooser", "Lime"), 0x00FF00},
    {QT_TRANSLATE_NOOP("TFontChooser", "Yellow"), 0xFFFF00},
    {QT_TRANSLATE_NOOP("TFontChooser", "Blue"), 0x0000FF},
    {QT_TRANSLATE_NOOP("TFontChooser", "Fuchsia"), 0xFF00FF},
    {QT_TRANSLATE_NOOP("TFontChooser", "Aqua"), 0x00FFFF},
    {QT_TRANSLATE_NOOP("TFontChooser", "White"), 0xFFFFFF},
};

const int kStandardSizes[] = {8, 9, 10, 11, 12, 14, 16, 18, 20, 22, 24, 26, 28, 36, 48, 72};

constexpr int kBoldWeight = 600;

QColor FromStoredColor(uint32_t stored, const SystemColors& colors) {
    const uint32_t rgb = colors.Resolve(stored);
    return QColor(rgb & 0xFF, (rgb >> 8) & 0xFF, (rgb >> 16) & 0xFF);
}

uint32_t ToStoredColor(const QColor& color) {
    return static_cast<uint32_t>(color.red()) | (static_cast<uint32_t>(color.green()) << 8) |
           (static_cast<uint32_t>(color.blue()) << 16);
}

QIcon Swatch(const QColor& color) {
    QPixmap pixmap(24, 12);
    pixmap.fill(color);
    QPainter painter(&pixmap);
    painter.setPen(Qt::black);
    painter.drawRect(pixmap.rect().adjusted(0, 0, -1, -1));
    return QIcon(pixmap);
}

QString SizeText(int tenths) {
    if (tenths % 10 == 0) return QString::number(tenths / 10);
    return QStringLiteral("%1.%2").arg(tenths / 10).arg(tenths % 10);
}

// Tenths of a point of a typed size ("10", "10.5", "10,5"); 0 when it is no
// positive number.
int ParseSizeTenths(const QString& text) {
    QString t = text.trimmed();
    t.replace(QLatin1Char(','), QLatin1Char('.'));
    bool ok = false;
    const double points = t.toDouble(&ok);
    if (!ok || !(points > 0.0) || points > 1638.0) return 0;
    return static_cast<int>(std::lround(points * 10.0));
}

// Pitch in the low bits, family group in the high nibble.
uint8_t PitchAndFamilyOf(const QString& family) {
    constexpr uint8_t kFixedPitch = 1, kVariablePitch = 2;
    constexpr uint8_t kRoman = 0x10, kSwiss = 0x20, kModern = 0x30;
    if (QFontDatabase::isFixedPitch(family)) return kFixedPitch | kModern;
    const bool serif = family.contains(QLatin1String("Serif"), Qt::CaseInsensitive) &&
                       !family.contains(QLatin1String("Sans"), Qt::CaseInsensitive);
    return kVariablePitch | (serif ? kRoman : kSwiss);
}

}  // namespace

TFontChooser::TFontChooser(DialogRunner& runner, QWidget* owner, const FontSpec& font, int dpi,
                           const SystemColors& colors)
    : QDialog(owner),
      runner_(runner),
      initial_(font),
      dpi_(dpi > 0 ? dpi : 96),
      color_(FromStoredColor(font.Color, colors)) {
    setWindowTitle(tr("Font"));

    family_ = new QFontComboBox(this);
    family_->setObjectName(QStringLiteral("family"));
    styles_ = new QListWidget(this);
    styles_->setObjectName(QStringLiteral("style"));
    size_ = new QLineEdit(this);
    size_->setObjectName(QStringLiteral("size"));
    sizes_ = new QListWidget(this);
    sizes_->setObjectName(QStringLiteral("sizes"));

    effects_ = new QGroupBox(tr("Effects"), this);
    strikeOut_ = new QCheckBox(tr("Stri&keout"), effects_);
    underline_ = new QCheckBox(tr("&Underline"), effects_);
    colorBox_ = new QComboBox(effects_);
    colorBox_->setObjectName(QStringLiteral("color"));
    for (const NamedColor& c : kPalette) colorBox_->addItem(Swatch(QColor(c.rgb)), tr(c.name), QColor(c.rgb));
    auto* otherColor = new QPushButton(tr("&Other..."), effects_);
    auto* colorLabel = new QLabel(tr("&Color:"), effects_);
    colorLabel->setBuddy(colorBox_);

    auto* effectsLayout = new QGridLayout(effects_);
    effectsLayout->addWidget(strikeOut_, 0, 0, 1, 2);
    effectsLayout->addWidget(underline_, 1, 0, 1, 2);
    effectsLayout->addWidget(colorLabel, 2, 0, 1, 2);
    effectsLayout->addWidget(colorBox_, 3, 0);
    effectsLayout->addWidget(otherColor, 3, 1);

    auto* sampleBox = new QGroupBox(tr("Sample"), this);
    sample_ = new QLabel(QStringLiteral("AaBbYyZz"), sampleBox);
    sample_->setAlignment(Qt::AlignCenter);
    sample_->setMinimumSize(180, 60);
    auto* sampleLayout = new QVBoxLayout(sampleBox);
    sampleLayout->addWidget(sample_);

    buttons_ = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, Qt::Vertical, this);

    auto* familyLabel = new QLabel(tr("&Font:"), this);
    familyLabel->setBuddy(family_);
    auto* styleLabel = new QLabel(tr("Font st&yle:"), this);
    styleLabel->setBuddy(styles_);
    auto* sizeLabel = new QLabel(tr("&Size:"), this);
    sizeLabel->setBuddy(size_);

    // Family with the effects below it; style and size lists beside them.
    auto* grid = new QGridLayout(this);
    grid->addWidget(familyLabel, 0, 0);
    grid->addWidget(styleLabel, 0, 1);
    grid->addWidget(sizeLabel, 0, 2);
    grid->addWidget(family_, 1, 0);
    grid->addWidget(effects_, 2, 0, 2, 1, Qt::AlignTop);
    grid->addWidget(styles_, 1, 1, 2, 1);
    grid->addWidget(size_, 1, 2);
    grid->addWidget(sizes_, 2, 2);
    grid->addWidget(sampleBox, 3, 1, 1, 2);
    grid->addWidget(buttons_, 0, 3, 3, 1, Qt::AlignTop);
    grid->setColumnStretch(0, 3);
    grid->setColumnStretch(1, 2);
    grid->setColumnStretch(2, 1);
    family_->setMinimumWidth(200);
    styles_->setMinimumWidth(120);
    size_->setFixedWidth(70);
    sizes_->setFixedSize(70, 100);

    effects_->setVisible(initial_.Flags & ChooserFlags::Effects);

    // Open on the stored font.
    const QString face = FromCoreText(initial_.LogFont.lfFaceName);
    family_->setCurrentFont(QFont(face.isEmpty() ? QFont().family() : face));
    initialFamily_ = family_->currentFont().family();
    FillStyles(initial_.LogFont.lfWeight, initial_.LogFont.lfItalic != 0);
    if (initial_.Flags & ChooserFlags::UseStyle && initial_.Style) SelectStyle(FromCoreText(*initial_.Style));
    FillSizes();
    int tenths = 0;
    if (initial_.LogFont.lfHeight != 0) {
        tenths = 10 * MulDiv(std::abs(initial_.LogFont.lfHeight), 72, dpi_);
    } else {
        tenths = initial_.PointSize > 0 ? initial_.PointSize : 120;
    }
    SelectSize(tenths);
    underline_->setChecked(initial_.LogFont.lfUnderline != 0);
    strikeOut_->setChecked(initial_.LogFont.lfStrikeOut != 0);
    SelectColor(color_);

    connect(family_, &QFontComboBox::currentFontChanged, this, [this] {
        const FontSpec now = Result();
        FillStyles(now.LogFont.lfWeight, now.LogFont.lfItalic != 0);
        FillSizes();
        UpdateSample();
    });
    connect(styles_, &QListWidget::currentRowChanged, this, [this] { UpdateSample(); });
    connect(size_, &QLineEdit::textChanged, this, [this] {
        MarkSize();
        UpdateSample();
    });
    connect(sizes_, &QListWidget::currentTextChanged, this, [this](const QString& text) {
        if (!text.isEmpty()) size_->setText(text);
    });
    connect(underline_, &QCheckBox::toggled, this, [this] { UpdateSample(); });
    connect(strikeOut_, &QCheckBox::toggled, this, [this] { UpdateSample(); });
    connect(colorBox_, &QComboBox::activated, this, [this](int index) {
        color_ = colorBox_->itemData(index).value<QColor>();
        UpdateSample();
    });
    connect(otherColor, &QPushButton::clicked, this, &TFontChooser::ChooseOtherColor);
    connect(buttons_, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons_, &QDialogButtonBox::rejected, this, &QDialog::reject);
    MarkSize();
    UpdateSample();
}

void TFontChooser::FillStyles(int weight, bool italic) {
    const QString family = Family();
    QStringList names = QFontDatabase::styles(family);
    if (names.isEmpty())
        names = {QStringLiteral("Regular"), QStringLiteral("Italic"), QStringLiteral("Bold"),
                 QStringLiteral("Bold Italic")};
    std::stable_sort(names.begin(), names.end(), [&family](const QString& a, const QString& b) {
        const QFont fa = QFontDatabase::font(family, a, 12), fb = QFontDatabase::font(family, b, 12);
        if (fa.weight() != fb.weight()) return fa.weight() < fb.weight();
        return fa.style() < fb.style();
    });
    styles_->clear();
    int best = 0;
    int bestDistance = 1 << 30;
    for (int i = 0; i < names.size(); ++i) {
        auto* item = new QListWidgetItem(names[i], styles_);
        int styleWeight = QFontDatabase::weight(family, names[i]);
        // Oblique faces count as italic, as they did for the stored italic flag.
        bool styleItalic = QFontDatabase::font(family, names[i], 12).style() != QFont::StyleNormal;
        if (styleWeight < 0) {  // unknown family: read the synthetic names
            styleWeight = names[i].contains(QLatin1String("Bold")) ? 700 : 400;
            styleItalic = names[i].contains(QLatin1String("Italic"));
        }
        item->setData(Qt::UserRole, styleWeight);
        item->setData(Qt::UserRole + 1, styleItalic);
        const int distance = std::abs(styleWeight - weight) + (styleItalic != italic ? 10000 : 0);
        if (distance < bestDistance) {
            bestDistance = distance;
            best = i;
        }
    }
    styles_->setCurrentRow(best);
}

void TFontChooser::FillSizes() {
    QList<int> sizes = QFontDatabase::pointSizes(Family(), StyleName());
    if (QFontDatabase::isSmoothlyScalable(Family(), StyleName()) || sizes.isEmpty()) {
        sizes.clear();
        for (int s : kStandardSizes) sizes.append(s);
    }
    QSignalBlocker block(sizes_);
    sizes_->clear();
    for (int s : sizes) {
        const int tenths = s * 10;
        if ((initial_.Flags & ChooserFlags::LimitSize) &&
            (tenths < initial_.SizeMin * 10 || tenths > initial_.SizeMax * 10))
            continue;
        sizes_->addItem(QString::number(s));
    }
    MarkSize();
}

// Highlights the list entry of the typed size, if there is one.
void TFontChooser::MarkSize() {
    const QList<QListWidgetItem*> found = sizes_->findItems(size_->text().trimmed(), Qt::MatchExactly);
    QSignalBlocker block(sizes_);
    if (found.isEmpty()) {
        sizes_->clearSelection();
        sizes_->setCurrentRow(-1);
    } else {
        sizes_->setCurrentItem(found.first());
        sizes_->scrollToItem(found.first());
    }
}

QString TFontChooser::Family() const {
    return family_->currentFont().family();
}

QString TFontChooser::StyleName() const {
    const QListWidgetItem* item = styles_->currentItem();
    return item ? item->text() : QString();
}

int TFontChooser::SizeTenths() const {
    return ParseSizeTenths(size_->text());
}
bool TFontChooser::Underline() const {
    return underline_->isChecked();
}
bool TFontChooser::StrikeOut() const {
    return strikeOut_->isChecked();
}

void TFontChooser::SelectFamily(const QString& family) {
    family_->setCurrentFont(QFont(family));
}

bool TFontChooser::SelectStyle(const QString& style) {
    const QList<QListWidgetItem*> found = styles_->findItems(style, Qt::MatchFixedString);
    if (found.isEmpty()) return false;
    styles_->setCurrentItem(found.first());
    return true;
}

void TFontChooser::SelectSize(int tenths) {
    size_->setText(SizeText(tenths));
}

void TFontChooser::SetUnderline(bool on) {
    underline_->setChecked(on);
}
void TFontChooser::SetStrikeOut(bool on) {
    strikeOut_->setChecked(on);
}

void TFontChooser::SelectColor(const QColor& color) {
    color_ = color;
    int index = colorBox_->findData(color);
    if (index < 0) {
        const QString custom = tr("Custom");
        index = colorBox_->findText(custom);
        if (index < 0) {
            colorBox_->addItem(Swatch(color), custom, color);
            index = colorBox_->count() - 1;
        } else {
            colorBox_->setItemIcon(index, Swatch(color));
            colorBox_->setItemData(index, color);
        }
    }
    colorBox_->setCurrentIndex(index);
    UpdateSample();
}

void TFontChooser::ChooseOtherColor() {
    QColorDialog dialog(color_, this);
    dialog.setWindowTitle(tr("Color"));
    if (runner_.RunDialog(dialog) == QDialog::Accepted && dialog.selectedColor().isValid())
        SelectColor(dialog.selectedColor());
}

void TFontChooser::UpdateSample() {
    if (!sample_) return;
    QFont font(Family());
    const QListWidgetItem* item = styles_->currentItem();
    if (item) {
        font.setWeight(static_cast<QFont::Weight>(std::clamp(item->data(Qt::UserRole).toInt(), 1, 1000)));
        font.setItalic(item->data(Qt::UserRole + 1).toBool());
    }
    const int tenths = SizeTenths();
    font.setPointSizeF(tenths > 0 ? tenths / 10.0 : 12.0);
    font.setUnderline(Underline());
    font.setStrikeOut(StrikeOut());
    sample_->setFont(font);
    QPalette pal = sample_->palette();
    pal.setColor(QPalette::WindowText, effects_->isVisibleTo(this) ? color_ : QColor(Qt::black));
    sample_->setPalette(pal);
    buttons_->button(QDialogButtonBox::Ok)->setEnabled(tenths > 0);
}

FontSpec TFontChooser::Result() const {
    FontSpec out = initial_;
    LogFont& lf = out.LogFont;
    const QString family = Family();
    if (family != initialFamily_) {
        Utf8CopyCut(lf.lfFaceName, sizeof lf.lfFaceName, ToCoreText(family).c_str());  // at most 31 bytes
        lf.lfPitchAndFamily = PitchAndFamilyOf(family);
    }
    int weight = 400;
    bool italic = false;
    if (const QListWidgetItem* item = styles_->currentItem()) {
        weight = item->data(Qt::UserRole).toInt();
        italic = item->data(Qt::UserRole + 1).toBool();
    }
    lf.lfWeight = std::clamp(weight, 100, 900);
    lf.lfItalic = italic ? 1 : 0;
    const int tenths = SizeTenths() > 0 ? SizeTenths() : 120;
    lf.lfHeight = -MulDiv(tenths, dpi_, 720);
    lf.lfWidth = 0;
    out.PointSize = tenths;
    if (initial_.Flags & ChooserFlags::Effects) {
        lf.lfUnderline = Underline() ? 1 : 0;
        lf.lfStrikeOut = StrikeOut() ? 1 : 0;
        out.Color = ToStoredColor(color_);
    }
    if (initial_.Flags & ChooserFlags::UseStyle) out.Style = ToCoreText(StyleName());

    uint16_t type = FontTypeBits::Screen;
    type |= lf.lfWeight >= kBoldWeight ? FontTypeBits::Bold : FontTypeBits::Regular;
    if (italic) type |= FontTypeBits::Italic;
    if (QFontDatabase::isSmoothlyScalable(family, StyleName())) type |= FontTypeBits::TrueType;
    out.FontType = type;
    out.Error = 0;
    return out;
}

bool ChooseFont(Prompter& prompter, QWidget* owner, FontSpec& font, int dpi, const SystemColors& colors) {
    TFontChooser chooser(prompter, owner, font, dpi, colors);
    const bool confirmed = prompter.RunDialog(chooser) == QDialog::Accepted;
    if (confirmed) font = chooser.Result();
    return confirmed;
}
