#include "app/main_win.h"

#include <algorithm>

#include <QKeyEvent>
#include <QMdiSubWindow>
#include <QPointer>
#include <QStyle>
#include <QStyleOptionTitleBar>
#include <QTimer>
#include <QToolBar>

#include "catalog/qt/catalog_window.h"
#include "catalog/qt/quick_label.h"
#include "label/qt/default_dialog.h"
#include "platform/file_problem.h"
#include "platform/message_box.h"
#include "platform/qt/file_choosers.h"
#include "platform/qt/ui_text.h"
#include "render/qt/opt_dialog.h"
#include "render/qt/page_setup.h"
#include "resources/string_table.h"
#include "resources/version_table.h"
#include "ui/qt/app_context.h"
#include "ui/qt/base_mdi_child.h"
#include "ui/qt/command_ids.h"
#include "ui/qt/help_ids.h"
#include "ui/qt/help_key.h"
#include "ui/qt/info_dialog.h"
#include "ui/qt/prompter.h"

namespace {

const char kSettingsUnreadText[] = QT_TRANSLATE_NOOP(
    "UiText",
    "The settings could not be read. The program works with its own defaults and leaves the file as it is.");
const char kReplaceSettingsText[] = QT_TRANSLATE_NOOP(
    "UiText",
    "The settings file holds no settings that could be read. Replace it with the settings just confirmed?");

}  // namespace

TMainWin::TMainWin(AppContext& context) : context_(context) {
    setObjectName("MainWin");
    setFocusPolicy(Qt::StrongFocus);
}

TMainWin::~TMainWin() = default;

void TMainWin::SetupWindow(bool postAboutBox) {
    if (!context_.LoadSettings())
        context_.ShowMessage(this, FileProblemMessage(kSettingsUnreadText, context_.SettingsProblem()),
                             MessageBoxFlags::Ok | MessageBoxFlags::IconExclamation);
    if (postAboutBox) {
        aboutBoxPending_ = true;
        window()->installEventFilter(this);
        // Already shown (or shown before the next event): the box follows at once.
        QTimer::singleShot(0, this, [this] { PostAboutBoxWhenShown(); });
    }
}

const CommandTable<TMainWin>& TMainWin::Commands() {
    using namespace CommandId;
    static const CommandTable<TMainWin> table = {
        {NewCatalog, &TMainWin::CmNewCatalog},
        {Open, &TMainWin::CmOpen},
        {Help, &TMainWin::CmHelp},
        {PageSetup, &TMainWin::CmPageSetup},
        {FormSetup, &TMainWin::CmFormSetup},
        {Booklet, &TMainWin::CmQuickBooklet},
        {Inlay, &TMainWin::CmQuickInlay},
        {InlayProperties, &TMainWin::CmInlayProperties},
        {BookletProperties, &TMainWin::CmBookletProperties},
        {VersionInfo, &TMainWin::CmVersionInfo},
        {About, &TMainWin::CmAbout},
    };
    return table;
}

CommandState TMainWin::QueryCommand(int id) {
    return Commands().Query(*this, id);
}

bool TMainWin::ExecuteCommand(int id) {
    return Commands().Execute(*this, id);
}

void TMainWin::CmNewCatalog() {
    (new TCatalogWindow(context_, true, std::string()))->show();
}

void TMainWin::CmOpen() {
    FileChooserRequest request = TCatalogWindow::CatalogFileRequest(StringId::OpenCatalogTitle);
    request.mustExist = true;
    std::string path;
    switch (context_.ChooseFile(this, ChooserKind::OpenFile, kCatalogFolderKey, request, &path)) {
        case ChooserResult::Ok:
            TCatalogWindow::OpenFile(context_, path);
            break;
        case ChooserResult::Error:
            context_.Prompt().Message(
                this, QT_TRANSLATE_NOOP("UiText", "Function GetOpenFileName() returned Error-Code."),
                QT_TRANSLATE_NOOP("UiText", "WARNING"), MessageBoxFlags::Ok | MessageBoxFlags::IconStop);
            break;
        case ChooserResult::Cancel:
            break;
    }
}

namespace {

// The children as they are now; one that a window asked before it closes
// (a catalogue its design windows) drops out of the round.
QList<QPointer<QMdiSubWindow>> Guarded(const QList<QMdiSubWindow*>& children) {
    QList<QPointer<QMdiSubWindow>> guarded;
    for (QMdiSubWindow* child : children) guarded.append(child);
    return guarded;
}

}  // namespace

bool TMainWin::CanCloseChildren() {
    for (const QPointer<QMdiSubWindow>& child : Guarded(subWindowList())) {
        if (!child || child->isHidden()) continue;
        auto* base = qobject_cast<TBaseMDIChild*>(child.data());
        if (base && !base->CanClose()) return false;
    }
    return true;
}

void TMainWin::EndCloseRound() {
    for (const QPointer<QMdiSubWindow>& child : Guarded(subWindowList()))
        if (auto* base = qobject_cast<TBaseMDIChild*>(child.data())) base->EndCloseRound();
}

bool TMainWin::CloseChildren() {
    // Nothing closes unless every window agreed.
    if (!CanCloseChildren()) {
        EndCloseRound();
        return false;
    }
    for (const QPointer<QMdiSubWindow>& guard : Guarded(subWindowList())) {
        if (!guard || guard->isHidden()) continue;
        QMdiSubWindow* child = guard.data();
        if (auto* base = qobject_cast<TBaseMDIChild*>(child))
            base->CloseApproved();
        else
            child->close();
        if (guard && guard->isVisible()) {
            EndCloseRound();
            return false;
        }
    }
    return true;
}

void TMainWin::ArrangeIcons() {
    int x = 0;
    int bottom = viewport()->height();
    for (QMdiSubWindow* child : subWindowList(QMdiArea::CreationOrder)) {
        if (!child->isMinimized()) continue;
        QSize size = child->size();
        child->move(x, bottom - size.height());
        x += size.width();
    }
}

void TMainWin::ReleaseAboutBox(bool drop) {
    aboutBoxHeld_ = false;
    if (drop && aboutBoxPending_) {
        aboutBoxPending_ = false;
        window()->removeEventFilter(this);
    }
    PostAboutBoxWhenShown();
}

void TMainWin::Cascade() {
    QList<QMdiSubWindow*> children;
    for (QMdiSubWindow* child : subWindowList(QMdiArea::StackingOrder))
        if (child->isVisible() && !child->isMinimized()) children.append(child);
    if (children.isEmpty()) return;
    QMdiSubWindow* active = activeSubWindow();
    if (children.removeOne(active)) children.append(active);
    const QSize room = viewport()->size();
    QStyleOptionTitleBar option;
    option.initFrom(children.first());
    const int step = std::max(1, style()->pixelMetric(QStyle::PM_TitleBarHeight, &option, children.first()));
    QPoint at(0, 0);
    for (QMdiSubWindow* child : children) {
        if (child->isMaximized()) child->showNormal();
        const QSize size = child->sizeHint().boundedTo(room);
        // Past the area's edge the cascade starts again at the top.
        if (at.y() + size.height() > room.height() || at.x() + size.width() > room.width()) at = QPoint(0, 0);
        child->setGeometry(QRect(at, size));
        child->raise();
        at += QPoint(step, step);
    }
    if (active) setActiveSubWindow(active);
}

void TMainWin::PostAboutBoxWhenShown() {
    QWidget* frame = window();
    if (!aboutBoxPending_ || aboutBoxHeld_ || !frame->isVisible() || frame->isMinimized()) return;
    aboutBoxPending_ = false;
    frame->removeEventFilter(this);
    QTimer::singleShot(0, this, [this] { ExecuteCommand(CommandId::About); });
}

bool TMainWin::eventFilter(QObject* watched, QEvent* event) {
    if (aboutBoxPending_ && watched == window() &&
        (event->type() == QEvent::WindowStateChange || event->type() == QEvent::Show ||
         event->type() == QEvent::Expose))
        QTimer::singleShot(0, this, [this] { PostAboutBoxWhenShown(); });
    return QMdiArea::eventFilter(watched, event);
}

void TMainWin::focusInEvent(QFocusEvent* event) {
    if (controlBar_) controlBar_->update();
    QMdiArea::focusInEvent(event);
}

void TMainWin::keyPressEvent(QKeyEvent* event) {
    if (IsHelpKey(event)) {
        CmHelp();
        return;
    }
    QMdiArea::keyPressEvent(event);
}

void TMainWin::CmHelp() {
    context_.ShowHelp(this, HelpTopic::Contents);
}

void TMainWin::CmPageSetup() {
    RunPageSetup(context_.Prompt(), this, context_.Printer());
}

// The settings keep their new values for the run even when the file could not
// be written; the user is told so.
void TMainWin::SaveSettings(const std::function<bool()>& save) {
    if (save()) return;
    if (context_.SettingsWaitForConsent()) {
        const int answer =
            context_.ShowMessage(this, FileProblemMessage(kReplaceSettingsText, context_.SettingsProblem()),
                                 MessageBoxFlags::YesNo | MessageBoxFlags::IconQuestion);
        if (answer != IdYes) return;
        context_.AgreeToReplaceSettings();
        if (save()) return;
    }
    ReportSettingsProblem();
}

// Names the settings file and the system's reason under the program's line.
void TMainWin::ReportSettingsProblem() {
    context_.ShowMessage(
        this, FileProblemMessage(ResourceString(StringId::UnableToSave), context_.SettingsProblem()),
        MessageBoxFlags::Ok | MessageBoxFlags::IconExclamation);
}

void TMainWin::SaveRemembered() {
    if (!context_.SaveRemembered()) ReportSettingsProblem();
}

void TMainWin::CmFormSetup() {
    TOptDialog dialog(context_, this, context_.Sheet());
    if (context_.Prompt().RunDialog(dialog) == QDialog::Accepted)
        SaveSettings([this] { return context_.SaveSheet(); });
}

void TMainWin::EditLabelDefaults(LabelKind kind) {
    LabelDefaults& defaults = context_.Defaults();
    TDefaultDialog dialog(context_, this, kind, &defaults.Fonts(kind), defaults.Format(kind));
    if (context_.Prompt().RunDialog(dialog) == QDialog::Accepted)
        SaveSettings([this, kind] { return context_.SaveLabelDefaults(kind); });
}

void TMainWin::CmQuickBooklet() {
    QuickLabel(context_, this, LabelKind::Booklet);
}

void TMainWin::CmQuickInlay() {
    QuickLabel(context_, this, LabelKind::Inlay);
}

void TMainWin::CmInlayProperties() {
    EditLabelDefaults(LabelKind::Inlay);
}

void TMainWin::CmBookletProperties() {
    EditLabelDefaults(LabelKind::Booklet);
}

void TMainWin::CmVersionInfo() {
    context_.Prompt().Message(this, VersionBoxText(), VersionBoxCaption(),
                              MessageBoxFlags::Ok | MessageBoxFlags::IconInformation);
}

void TMainWin::CmAbout() {
    TInfoDialog dialog(this);
    context_.Prompt().RunDialog(dialog);
}
