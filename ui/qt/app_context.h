#pragma once

#include <memory>
#include <string>

#include "label/label_defaults.h"
#include "label/label_kind.h"
#include "label/sheet_settings.h"
#include "platform/qt/file_choosers.h"
#include "platform/system_colors.h"
#include "search/name_index_cache.h"
#include "search/search_settings.h"
#include "settings/settings_store.h"
#include "ui/qt/busy_state.h"

// The purposes of the choosers, each remembering its own folder.
inline constexpr char kCatalogFolderKey[] = "CatalogFolder";  // open and save catalogues
inline constexpr char kReadFolderKey[] = "ReadFolder";        // folders and images to read
// New disc records the archives of a folder as folders of their entries ("1").
inline constexpr char kListArchivesKey[] = "ListArchives";

class FrameServices;
class Prompter;
class QMdiArea;
class QPrinter;
class QStatusBar;
class QString;
class QWidget;
class RecentCatalogs;

// What every window and dialog needs of the application, handed to each at
// construction (nothing looks it up):
// - the application printer, shared by every print job and page setup;
// - the current defaults: sheet settings and both kinds' label formats and
//   fonts, loaded once at start-up and saved by the commands that edit them;
// - the search settings of the run (never saved);
// - the name indexes of the catalogues the windows hold, shared by every
//   search and tree that needs them;
// - the MDI area child windows go into, and the frame's services (status
//   bar, tool bar, command states), both absent in tests that need none;
// - the system colours that stored colours may refer to;
// - the prompter, through which every question to the user goes (message
//   boxes, choosers, print dialogs, help). Tests hand in a scripted one.
//
// TMyApp owns the one context of a run. A window test makes its own:
//     ScriptedPrompter prompter;
//     AppContext context(prompter);
//     QMdiArea area;
//     context.SetChildArea(&area);
//     auto* child = new TBaseMDIChild(context, "Catalog: new.cat", client);
class AppContext {
public:
    // colors must outlive the context.
    explicit AppContext(Prompter& prompter, const SystemColors& colors = SystemColors::Classic());
    ~AppContext();
    AppContext(const AppContext&) = delete;
    AppContext& operator=(const AppContext&) = delete;

    Prompter& Prompt() const { return prompter_; }
    // What a system colour stands for now: in labels, in the font chooser and
    // in the fonts written to catalogues and ZINDO.INI.
    const SystemColors& Colors() const { return colors_; }

    // Made on first use (high resolution), then the same for the whole run.
    QPrinter& Printer();

    SheetSettings& Sheet() { return sheet_; }
    LabelDefaults& Defaults() { return defaults_; }
    // Reads ZINDO.INI once and takes the sheet settings and the label
    // defaults from it; false when the file exists but cannot be read (the
    // defaults are then the program's own, SettingsProblem() says why).
    bool LoadSettings();
    // Write the edited records to ZINDO.INI, one replace of the file each;
    // false when it could not be written (the records keep their new values
    // for the run, SettingsProblem() says why).
    bool SaveSheet();
    bool SaveLabelDefaults(LabelKind kind);
    // "path: reason" of the last failed load or save of ZINDO.INI.
    const std::string& SettingsProblem() const { return settings_.Problem(); }
    // ZINDO.INI holds no settings text: it is written only once the user agreed.
    bool SettingsWaitForConsent() const { return settings_.WaitsForConsentToReplace(); }
    void AgreeToReplaceSettings() { settings_.AgreeToReplace(); }

    // Kept between runs in the settings file, written when the frame closes.
    std::string Remembered(const char* key) const { return settings_.Remembered(key); }
    void Remember(const char* key, const std::string& value) { settings_.Remember(key, value); }
    bool SaveRemembered() { return settings_.SaveRemembered(); }
    // A chooser through the prompter that starts in the folder last used for
    // purpose (the key it is remembered under) unless the request names an
    // absolute one, and remembers the folder of what was chosen.
    ChooserResult ChooseFile(QWidget* owner, ChooserKind kind, const char* purpose,
                             FileChooserRequest request, std::string* path);

    SearchSettings& Search() { return search_; }
    NameIndexCache& NameIndexes() { return nameIndexes_; }

    // The catalogues opened or saved last; null in tests that keep none.
    RecentCatalogs* Recent() const { return recent_; }
    void SetRecent(RecentCatalogs* recent) { recent_ = recent; }

    // Where TBaseMDIChild puts itself; must be set before the first child.
    QMdiArea* ChildArea() const { return childArea_; }
    void SetChildArea(QMdiArea* area) { childArea_ = area; }
    // The frame, or null when there is none.
    FrameServices* Frame() const { return frame_; }
    void SetFrame(FrameServices* frame) { frame_ = frame; }
    // The frame's status bar; null without a frame.
    QStatusBar* StatusBar() const;
    // Re-evaluates the enabled state of every command; nothing without a frame.
    void UpdateCommandStates() const;

    // The long job that keeps the program busy, if any.
    BusyState& Busy() { return busy_; }
    const BusyState& Busy() const { return busy_; }

    // A message box captioned with the program title (string 401), over owner.
    int ShowMessage(QWidget* owner, const std::string& text, unsigned flags) const;
    // The same with string id formatted printf-style with the arguments given
    // (both, only the first, or none); the text is cut to 255 characters.
    int ShowMessageRes(QWidget* owner, int id, unsigned flags, const char* arg1 = nullptr,
                       const char* arg2 = nullptr) const;
    // Help topic context (0 = the contents) beside requester's window.
    void ShowHelp(QWidget* requester, int context) const;

private:
    Prompter& prompter_;
    const SystemColors& colors_;
    std::unique_ptr<QPrinter> printer_;
    SettingsStore settings_;
    SheetSettings sheet_;
    LabelDefaults defaults_;
    SearchSettings search_;
    NameIndexCache nameIndexes_;
    QMdiArea* childArea_ = nullptr;
    FrameServices* frame_ = nullptr;
    BusyState busy_;
    RecentCatalogs* recent_ = nullptr;
};
