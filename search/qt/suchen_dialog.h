#pragma once

#include <QDialog>
#include <QString>

class AppContext;
class QCheckBox;
class QComboBox;
struct SearchSettings;

// The "Search" dialog (DLG_SUCHEN) on the search settings of the run: "Search
// for :" with a box of the earlier texts (sorted, 30 characters at most, id
// 241), the "Options" group (260) with "Search in file names" (250) and
// "Search in directory names" (251), and OK, Cancel, Help (topic 103, also
// F1). OK writes the two choices back into the settings; the text is left to
// the caller (AcceptSearchText).
class TSuchenDialog : public QDialog {
    Q_OBJECT

public:
    TSuchenDialog(AppContext& context, SearchSettings& settings, QWidget* parent = nullptr);

    // The text of the box as it stands, UTF-8.
    std::string Text() const;

    QComboBox* TextBox() const { return text_; }
    QCheckBox* FileNamesBox() const { return fileNames_; }
    QCheckBox* DirectoryNamesBox() const { return directoryNames_; }

    void accept() override;

private:
    AppContext& context_;
    SearchSettings& settings_;
    QComboBox* text_ = nullptr;
    QCheckBox* fileNames_ = nullptr;
    QCheckBox* directoryNames_ = nullptr;
};
