#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "label/font_set.h"
#include "label/label_kind.h"
#include "label/label_print_job.h"
#include "label/label_tree.h"
#include "label/print_format.h"

class SystemColors;
struct SheetSettings;

// The controls of a label design that hold text.
enum class LabelControl { Title, Title2, Footer, FontSize, Columns, Filter, Levels };

// One label design as the design window, the defaults dialog and the command
// line edit it: the values its controls show (UTF-8, at most as long as the
// stored fields), a working copy of its fonts, whether the user changed
// anything, and the listing tree of the disc. Filling the controls from a
// stored format is not a change; every setter is.
class LabelDesign {
public:
    using Refreshed = LabelTree::Refreshed;

    LabelDesign(LabelKind kind, const PrintFormat& stored, const FontSet& fonts);

    LabelKind Kind() const { return kind_; }

    // The entries of the boxes in list order (the filter list is sorted).
    static const std::vector<std::string>& FontSizeEntries();
    static const std::vector<std::string>& ColumnsEntries();
    static const std::vector<std::string>& FilterEntries();
    static const std::vector<std::string>& LevelsEntries();
    static const std::vector<std::string>& Entries(LabelControl box);
    // Longest text a control takes.
    static size_t Limit(LabelControl control);

    const char* Text(LabelControl control) const;
    bool Lines() const { return values_.Linien == 1; }
    // The entry of a box that shows the current value, or -1 when it shows
    // the value as typed text (or nothing).
    int Selection(LabelControl box) const;

    // The user's changes: cut to the control's limit; characters that would
    // break a record become '?'.
    void SetText(LabelControl control, const std::string& text);
    void SetLines(bool on);
    bool Modified() const { return modified_; }
    // A design of a disc without a name is never stored.
    bool AsksToSave(const char* discName) const { return modified_ && discName && *discName; }

    // Writes the texts, the box values and "Lines" into a stored format; its
    // Loaded and Kind stay.
    void StoreInto(PrintFormat& format) const;

    const FontSet& Fonts() const { return fonts_; }
    // A confirmed choice of one font.
    void SetFont(FontElement element, const FontSpec& font);
    // The listing font for the chooser: its height first set from the font
    // size on a screen of screenDpi, which stays even if the choice is cancelled.
    FontSpec StructureFontForChooser(int32_t screenDpi);
    // A confirmed listing font; the font size then shows its points.
    void SetStructureFont(const FontSpec& font, int32_t screenDpi);

    // Builds the tree from the disc's entries when the filter differs from the
    // last one, re-applies the levels when they differ or the tree was built;
    // otherwise leaves the tree, hand-opened branches included, as it is.
    Refreshed RefreshTree(RecordView entries, const char* discName);
    const LabelTree& Tree() const { return tree_; }
    // A branch opened or closed by hand.
    void SetExpanded(int32_t node, bool expanded) { tree_.SetExpanded(node, expanded); }

    // The job for the printer: the listing is the tree as it is shown; fonts
    // scaled from screenDpi to printerDpi after the listing font's height was
    // set from the font size (that height stays in the working fonts), the
    // colours resolved by colors.
    LabelPrintJob BuildPrintJob(const SheetSettings& sheet, const SystemColors& colors, int32_t screenDpi,
                                int32_t printerDpi, bool offset2);

    // A booklet printed as two panels wants landscape, everything else portrait.
    static bool WantsLandscape(LabelKind kind, const SheetSettings& sheet);

private:
    LabelKind kind_;
    PrintFormat values_;
    FontSet fonts_;
    bool modified_ = false;
    LabelTree tree_;
};
