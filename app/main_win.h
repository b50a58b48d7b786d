#pragma once

#include <QMdiArea>

#include "render/sheet_settings.h"
#include "label/label_defaults.h"
#include "label/label_kind.h"
#include "ui/qt/command_table.h"
#include "search/search_settings.h"

class TMyApp;

// The frame's MDI client: parent of every child window and keeper of the
// current defaults that every window reads (sheet settings, the inlay and
// booklet formats and fonts, the search choices). Runs the commands that need
// no child window.
class TMainWin : public QMdiArea, public CommandTarget {
    Q_OBJECT

public:
    explicit TMainWin(TMyApp& app);
    ~TMainWin() override;

    // Loads the sheet settings, then the label defaults; then, when asked,
    // posts the about box so that it comes up once the frame is shown.
    void SetupWindow(bool postAboutBox);

    TMyApp& App() const { return app_; }
    SearchSettings& Search() { return search_; }
    SheetSettings& Sheet() { return sheet_; }
    LabelDefaults& Defaults() { return defaults_; }

    // Asks every child whether it may close; closes them all only when none refuses.
    bool CanCloseChildren();
    bool CloseChildren();
    // Lines the minimised children up along the bottom edge.
    void ArrangeIcons();

    CommandState QueryCommand(int id) override;
    bool ExecuteCommand(int id) override;

protected:
    void focusInEvent(QFocusEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void CmHelp();
    void CmPageSetup();
    void CmFormSetup();
    void CmInlayProperties();
    void CmBookletProperties();
    void EditLabelDefaults(LabelKind kind);
    void ReportUnsavedSettings();
    void CmVersionInfo();
    void CmAbout();
    static const CommandTable<TMainWin>& Commands();

    TMyApp& app_;
    SearchSettings search_;
    SheetSettings sheet_;
    LabelDefaults defaults_;  // inlay format and fonts, then booklet format and fonts
};
