#include "app/main_frame.h"

#include <set>
#include <utility>

#include <QAction>
#include <QCloseEvent>
#include <QDialog>
#include <QDropEvent>
#include <QKeyEvent>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QStatusBar>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>
#include <QWidgetAction>

#include "app/find_field.h"
#include "app/key_indicators.h"
#include "app/main_win.h"
#include "app/recent_menu.h"
#include "catalog/qt/catalog_window.h"
#include "platform/qt/qt_text.h"
#include "platform/qt/status_bar_accessible.h"
#include "platform/qt/ui_text.h"
#include "resources/qt/resource_icons.h"
#include "resources/string_table.h"
#include "ui/qt/app_context.h"
#include "ui/qt/busy_state.h"
#include "ui/qt/command_ids.h"
#include "ui/qt/help_key.h"
#include "ui/qt/mnemonics.h"

namespace {

struct MenuItem {
    int id;
    const char* text;
};

// Texts as the menu shows them; a tab separates the shortcut text.
const MenuItem kMenuTexts[] = {
    {CommandId::Booklet, QT_TRANSLATE_NOOP("UiText", "CD-&Booklet...")},
    {CommandId::Inlay, QT_TRANSLATE_NOOP("UiText", "CD-&Inlay...")},
    {CommandId::NewCatalog, QT_TRANSLATE_NOOP("UiText", "&New catalog")},
    {CommandId::Open, QT_TRANSLATE_NOOP("UiText", "&Open...")},
    {CommandId::Save, QT_TRANSLATE_NOOP("UiText", "&Save")},
    {CommandId::SaveAs, QT_TRANSLATE_NOOP("UiText", "Save &as...")},
    {CommandId::FormSetup, QT_TRANSLATE_NOOP("UiText", "&Form setup...")},
    {CommandId::PageSetup, QT_TRANSLATE_NOOP("UiText", "Pa&ge setup...")},
    {CommandId::PrintPreview, QT_TRANSLATE_NOOP("UiText", "Print Pre&view...")},
    {CommandId::Print, QT_TRANSLATE_NOOP("UiText", "&Print...")},
    {CommandId::Exit, QT_TRANSLATE_NOOP("UiText", "&Exit")},
    {CommandId::NewDisc, QT_TRANSLATE_NOOP("UiText", "&New disc...")},
    {CommandId::OpenDisc, QT_TRANSLATE_NOOP("UiText", "&Open disc")},
    {CommandId::RenameDisc, QT_TRANSLATE_NOOP("UiText", "&Rename disc...")},
    {CommandId::RemoveDisc, QT_TRANSLATE_NOOP("UiText", "Re&move disc...")},
    {CommandId::UpdateDisc, QT_TRANSLATE_NOOP("UiText", "&Update disc...")},
    {CommandId::Cut, QT_TRANSLATE_NOOP("UiText", "&Cut\tStrg+X")},
    {CommandId::Copy, QT_TRANSLATE_NOOP("UiText", "Cop&y\tStrg+C")},
    {CommandId::Paste, QT_TRANSLATE_NOOP("UiText", "&Paste\tStrg+V")},
    {CommandId::Search, QT_TRANSLATE_NOOP("UiText", "&Search...")},
    {CommandId::BookletProperties, QT_TRANSLATE_NOOP("UiText", "&Booklet properties...")},
    {CommandId::InlayProperties, QT_TRANSLATE_NOOP("UiText", "&Inlay properties...")},
    {CommandId::Cascade, QT_TRANSLATE_NOOP("UiText", "&Cascade\tUmschalt+F4")},
    {CommandId::Tile, QT_TRANSLATE_NOOP("UiText", "&Tile\tUmschalt+F5")},
    {CommandId::ArrangeIcons, QT_TRANSLATE_NOOP("UiText", "Arrange &icons")},
    {CommandId::CloseAll, QT_TRANSLATE_NOOP("UiText", "Close &all")},
    {CommandId::Help, QT_TRANSLATE_NOOP("UiText", "&Help\tF1")},
    {CommandId::VersionInfo, QT_TRANSLATE_NOOP("UiText", "&Version info...")},
    {CommandId::About, QT_TRANSLATE_NOOP("UiText", "&About Tembroline...")},
    // Preview tool bar commands, never in the menu.
    {CommandId::FirstPage, QT_TRANSLATE_NOOP("UiText", "First page")},
    {CommandId::PreviousPage, QT_TRANSLATE_NOOP("UiText", "Previous page")},
    {CommandId::NextPage, QT_TRANSLATE_NOOP("UiText", "Next page")},
    {CommandId::LastPage, QT_TRANSLATE_NOOP("UiText", "Last page")},
    {CommandId::ZoomIn, QT_TRANSLATE_NOOP("UiText", "Zoom in")},
    {CommandId::ZoomOut, QT_TRANSLATE_NOOP("UiText", "Zoom out")},
    {CommandId::ClosePageView, QT_TRANSLATE_NOOP("UiText", "Close page view")},
};

// Tool bar glyph of each command that has a button.
const std::map<int, BitmapId> kButtonBitmaps = {
    {CommandId::Booklet, BitmapId::Booklet},
    {CommandId::Inlay, BitmapId::Inlay},
    {CommandId::NewCatalog, BitmapId::NewCatalog},
    {CommandId::Open, BitmapId::Open},
    {CommandId::Save, BitmapId::Save},
    {CommandId::NewDisc, BitmapId::NewDisc},
    {CommandId::OpenDisc, BitmapId::OpenDisc},
    {CommandId::RemoveDisc, BitmapId::RemoveDisc},
    {CommandId::PrintPreview, BitmapId::PrintPreview},
    {CommandId::Print, BitmapId::Print},
    {CommandId::Cut, BitmapId::Cut},
    {CommandId::Copy, BitmapId::Copy},
    {CommandId::Paste, BitmapId::Paste},
    {CommandId::Search, BitmapId::Search},
    {CommandId::Help, BitmapId::Help},
    {CommandId::ZoomIn, BitmapId::ZoomIn},
    {CommandId::ZoomOut, BitmapId::ZoomOut},
    {CommandId::FirstPage, BitmapId::FirstPage},
    {CommandId::LastPage, BitmapId::LastPage},
    {CommandId::NextPage, BitmapId::NextPage},
    {CommandId::PreviousPage, BitmapId::PreviousPage},
    {CommandId::ClosePageView, BitmapId::ClosePageView},
};

// Standard keys of the commands, beside the texts of the menu.
const std::pair<int, QKeySequence> kStandardKeys[] = {
    {CommandId::NewCatalog, QKeySequence(Qt::CTRL | Qt::Key_N)},
    {CommandId::Open, QKeySequence(Qt::CTRL | Qt::Key_O)},
    {CommandId::Save, QKeySequence(Qt::CTRL | Qt::Key_S)},
    {CommandId::Print, QKeySequence(Qt::CTRL | Qt::Key_P)},
    {CommandId::Exit, QKeySequence(Qt::CTRL | Qt::Key_Q)},
    {CommandId::RenameDisc, QKeySequence(Qt::Key_F2)},
    {CommandId::RemoveDisc, QKeySequence(Qt::Key_Delete)},
    {CommandId::Cascade, QKeySequence(Qt::SHIFT | Qt::Key_F4)},
    {CommandId::Tile, QKeySequence(Qt::SHIFT | Qt::Key_F5)},
};

const char* const kWindowIcon = "ICON_APP";

const char* MenuText(int id) {
    for (const MenuItem& item : kMenuTexts)
        if (item.id == id) return item.text;
    return "";
}

// The menu text without mnemonic and shortcut, for tool tips.
QString PlainText(const QString& text) {
    QString plain = text.section(QLatin1Char('\t'), 0, 0);
    plain.remove(QLatin1Char('&'));
    if (plain.endsWith(QStringLiteral("..."))) plain.chop(3);
    return plain;
}

}  // namespace

TMainFrame::TMainFrame(TMainWin* client) : client_(client) {
    setWindowTitle(FromCoreText(ResourceString(StringId::ProgramTitle)));
    resize(640, 480);
    setCentralWidget(client_);

    toolBar_ = new QToolBar(this);
    toolBar_->setObjectName("ControlBar");
    toolBar_->setMovable(false);
    toolBar_->setFloatable(false);
    toolBar_->setContextMenuPolicy(Qt::PreventContextMenu);
    QFont gadgetFont = toolBar_->font();
    gadgetFont.setPointSize(10);
    toolBar_->setFont(gadgetFont);
    toolBar_->setIconSize(QSize(20, 20));
    toolBar_->setAccessibleName(UiText::tr("Tool bar"));
    // The button that shows the buttons a narrow frame cannot.
    if (auto* more = toolBar_->findChild<QToolButton*>(QStringLiteral("qt_toolbar_ext_button")))
        more->setAccessibleName(UiText::tr("More buttons"));
    addToolBar(Qt::TopToolBarArea, toolBar_);
    client_->SetControlBar(toolBar_);
    setContextMenuPolicy(Qt::NoContextMenu);
    setAcceptDrops(true);

    BuildFindField();
    BuildMenu();
    RestoreStandardToolBar();
    BuildStatusBar();
    setWindowIcon(NamedIcon(kWindowIcon));

    connect(client_, &QMdiArea::subWindowActivated, this, [this] {
        ShareMenuMnemonics();
        UpdateCommandStates();
    });
    BusyState& busy = client_->Context().Busy();
    connect(&busy, &BusyState::started, this, &TMainFrame::UpdateCommandStates);
    connect(&busy, &BusyState::ended, this, &TMainFrame::BusyEnded);
    UpdateCommandStates();
}

TMainFrame::~TMainFrame() {
    // The children that go with the frame activate one another on their way
    // out; by then there is no frame to update.
    disconnect(client_, nullptr, this, nullptr);
}

QAction* TMainFrame::Action(int id) {
    auto found = actions_.find(id);
    if (found != actions_.end()) return found->second;
    const char* text = MenuText(id);
    auto* action = new QAction(UiText::tr(text), this);
    action->setIconText(PlainText(action->text()));
    action->setToolTip(PlainText(action->text()));
    action->setStatusTip(FromCoreText(ResourceString(id)));
    auto bitmap = kButtonBitmaps.find(id);
    if (bitmap != kButtonBitmaps.end()) action->setIcon(ToolBarGlyph(bitmap->second));
    action->setEnabled(false);
    connect(action, &QAction::triggered, this, [this, id] { DispatchCommand(id); });
    actions_[id] = action;
    return action;
}

QMenu* TMainFrame::AddPopup(const char* title, const std::vector<int>& items) {
    QMenu* menu = menuBar()->addMenu(UiText::tr(title));
    for (int id : items) {
        if (id == 0)
            menu->addSeparator();
        else
            menu->addAction(Action(id));
    }
    connect(menu, &QMenu::aboutToShow, this, &TMainFrame::UpdateCommandStates);
    return menu;
}

void TMainFrame::BuildMenu() {
    using namespace CommandId;
    QMenu* file =
        AddPopup(QT_TRANSLATE_NOOP("UiText", "&File"), {Booklet, Inlay, 0, NewCatalog, Open, Save, SaveAs, 0,
                                                        FormSetup, PageSetup, PrintPreview, Print, 0, Exit});
    recentMenu_ = new TRecentMenu(client_->Context(), file, Action(Exit), this);
    AddPopup(QT_TRANSLATE_NOOP("UiText", "&Edit"),
             {NewDisc, OpenDisc, RenameDisc, RemoveDisc, UpdateDisc, 0, Cut, Copy, Paste});
    // X, not E: "&Edit" has the E.
    AddPopup(QT_TRANSLATE_NOOP("UiText", "E&xtras"), {Search, 0, BookletProperties, InlayProperties});
    windowMenu_ = AddPopup(QT_TRANSLATE_NOOP("UiText", "&Window"), {Cascade, Tile, ArrangeIcons, CloseAll});
    connect(windowMenu_, &QMenu::aboutToShow, this, &TMainFrame::RefreshWindowList);
    AddPopup(QT_TRANSLATE_NOOP("UiText", "&Help"), {Help, 0, VersionInfo, About});
    // The shortcut texts written into the menu texts are fixed; the keys are these.
    for (const auto& [id, key] : kStandardKeys) Action(id)->setShortcut(key);
    for (QAction* action : menuBar()->actions()) menuTitles_.push_back(action->text());
    BuildWindowKeys();
}

void TMainFrame::BuildWindowKeys() {
    struct WindowKey {
        const char* name;
        QKeySequence key;
        void (TMainFrame::*run)();
    };
    const WindowKey keys[] = {
        {QT_TRANSLATE_NOOP("UiText", "Next window"), QKeySequence(Qt::CTRL | Qt::Key_F6),
         &TMainFrame::ActivateNextChild},
        {QT_TRANSLATE_NOOP("UiText", "Previous window"), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_F6),
         &TMainFrame::ActivatePreviousChild},
    };
    for (const WindowKey& key : keys) {
        auto* action = new QAction(UiText::tr(key.name), this);
        action->setShortcut(key.key);
        action->setShortcutContext(Qt::WindowShortcut);
        connect(action, &QAction::triggered, this, key.run);
        addAction(action);
    }
}

void TMainFrame::ActivateNextChild() {
    client_->activateNextSubWindow();
}

void TMainFrame::ActivatePreviousChild() {
    client_->activatePreviousSubWindow();
}

void TMainFrame::ShareMenuMnemonics() {
    // A dialog living in the active child owns its Alt-letters: a menu title
    // with the same letter loses its mnemonic while the child is active.
    std::set<int> claimed;
    if (QMdiSubWindow* child = client_->activeSubWindow())
        if (auto* dialog = qobject_cast<QDialog*>(child->widget())) {
            const std::vector<int> keys = MnemonicKeys(dialog);
            claimed.insert(keys.begin(), keys.end());
        }
    const QList<QAction*> titles = menuBar()->actions();
    for (int i = 0; i < titles.size() && i < static_cast<int>(menuTitles_.size()); ++i) {
        const QString& title = menuTitles_[static_cast<size_t>(i)];
        titles[i]->setText(claimed.count(MnemonicKey(title)) ? WithoutMnemonic(title) : title);
    }
}

void TMainFrame::RefreshWindowList() {
    for (QAction* action : windowListActions_) {
        windowMenu_->removeAction(action);
        action->deleteLater();
    }
    windowListActions_.clear();
    const QList<QMdiSubWindow*> children = client_->subWindowList();
    if (children.isEmpty()) return;
    windowListActions_.push_back(windowMenu_->addSeparator());
    for (int i = 0; i < children.size(); ++i) {
        QMdiSubWindow* child = children[i];
        QString text = child->windowTitle();
        text.replace(QLatin1Char('&'), QLatin1String("&&"));
        if (i < 9) text = QStringLiteral("&%1 %2").arg(i + 1).arg(text);
        QAction* action = windowMenu_->addAction(text);
        action->setCheckable(true);
        action->setChecked(child == client_->activeSubWindow());
        connect(action, &QAction::triggered, this, [this, child] { client_->setActiveSubWindow(child); });
        windowListActions_.push_back(action);
    }
}

const std::vector<int>& TMainFrame::StandardToolBarLayout() {
    using namespace CommandId;
    static const std::vector<int> layout = {
        Booklet,      Inlay, 0, NewCatalog, Open, Save,  0, NewDisc, OpenDisc, RemoveDisc, 0,
        PrintPreview, Print, 0, Cut,        Copy, Paste, 0, Search,  0,        Help,
    };
    return layout;
}

void TMainFrame::PrefetchImages() {
    std::vector<BitmapId> glyphs;
    for (int id : StandardToolBarLayout()) {
        auto bitmap = kButtonBitmaps.find(id);
        if (bitmap != kButtonBitmaps.end()) glyphs.push_back(bitmap->second);
    }
    ::PrefetchImages(glyphs, {kWindowIcon});
}

void TMainFrame::SetToolBarLayout(const std::vector<int>& layout) {
    toolBar_->clear();
    for (int id : layout) {
        if (id == 0) {
            auto* gap = new QWidget(toolBar_);
            gap->setFixedWidth(6);
            toolBar_->addWidget(gap);
        } else {
            toolBar_->addAction(Action(id));
        }
    }
    // The Find field stays with every layout, after a gap.
    auto* gap = new QWidget(toolBar_);
    gap->setFixedWidth(6);
    toolBar_->addWidget(gap);
    toolBar_->addAction(findAction_);
    UpdateCommandStates();
}

void TMainFrame::BuildFindField() {
    findField_ = new TFindField(client_->Context());
    findAction_ = new QWidgetAction(this);
    findAction_->setDefaultWidget(findField_);
    auto* focus = new QAction(UiText::tr("Find"), this);
    focus->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_F));
    focus->setShortcutContext(Qt::WindowShortcut);
    connect(focus, &QAction::triggered, this, [this] {
        findField_->setFocus(Qt::ShortcutFocusReason);
        findField_->selectAll();
    });
    addAction(focus);
}

void TMainFrame::BuildStatusBar() {
    QStatusBar* bar = statusBar();
    InstallStatusBarAccessible(bar);
    bar->setAccessibleName(UiText::tr("Status bar"));
    indicators_ = new TKeyIndicators(bar);
    indicators_->AddTo(bar);
}

std::vector<CommandTarget*> TMainFrame::Route() const {
    std::vector<CommandTarget*> route;
    if (QMdiSubWindow* child = client_->currentSubWindow()) {
        route.push_back(dynamic_cast<CommandTarget*>(child->widget()));
        route.push_back(dynamic_cast<CommandTarget*>(child));
    }
    route.push_back(client_);
    route.push_back(const_cast<TMainFrame*>(this));
    return route;
}

bool TMainFrame::Busy() const {
    return client_->Context().Busy().Running();
}

void TMainFrame::BusyEnded() {
    UpdateCommandStates();
    if (heldDrops_.empty()) return;
    // Out of the job's own stack before anything opens.
    QTimer::singleShot(0, this, [this] {
        if (Busy()) return;
        std::vector<std::string> paths;
        paths.swap(heldDrops_);
        for (const std::string& path : paths) TCatalogWindow::OpenFile(client_->Context(), path);
    });
}

bool TMainFrame::DispatchCommand(int id) {
    if (Busy()) return false;
    bool ran = ExecuteRoute(Route(), id);
    UpdateCommandStates();
    return ran;
}

void TMainFrame::UpdateCommandStates() {
    const bool busy = Busy();
    std::vector<CommandTarget*> route = Route();
    for (auto& [id, action] : actions_)
        action->setEnabled(!busy && QueryRoute(route, id) == CommandState::Enabled);
}

const CommandTable<TMainFrame>& TMainFrame::Commands() {
    using namespace CommandId;
    static const CommandTable<TMainFrame> table = {
        {Exit, &TMainFrame::CmExit},
        {Cascade, &TMainFrame::CmCascade, &TMainFrame::HasChildren},
        {Tile, &TMainFrame::CmTile, &TMainFrame::HasChildren},
        {ArrangeIcons, &TMainFrame::CmArrangeIcons, &TMainFrame::HasChildren},
        {CloseAll, &TMainFrame::CmCloseAll, &TMainFrame::HasChildren},
    };
    return table;
}

CommandState TMainFrame::QueryCommand(int id) {
    return Commands().Query(*this, id);
}

bool TMainFrame::ExecuteCommand(int id) {
    return Commands().Execute(*this, id);
}

bool TMainFrame::HasChildren() const {
    return !client_->subWindowList().isEmpty();
}

void TMainFrame::CmExit() {
    close();
}

void TMainFrame::CmCascade() {
    client_->Cascade();
}

void TMainFrame::CmTile() {
    client_->tileSubWindows();
}

void TMainFrame::CmArrangeIcons() {
    client_->ArrangeIcons();
}

void TMainFrame::CmCloseAll() {
    client_->CloseChildren();
}

void TMainFrame::closeEvent(QCloseEvent* event) {
    // A long job finishes (or is cancelled) before the program may end.
    if (Busy() || !client_->CloseChildren()) {
        event->ignore();
        return;
    }
    client_->SaveRemembered();
    event->accept();
}

void TMainFrame::dragEnterEvent(QDragEnterEvent* event) {
    if (!TCatalogWindow::DroppedCatalogs(event->mimeData()).empty()) event->acceptProposedAction();
}

void TMainFrame::dropEvent(QDropEvent* event) {
    std::vector<std::string> paths = TCatalogWindow::DroppedCatalogs(event->mimeData());
    if (paths.empty()) return;
    event->acceptProposedAction();
    if (Busy()) {
        heldDrops_.insert(heldDrops_.end(), paths.begin(), paths.end());
        return;
    }
    for (const std::string& path : paths) TCatalogWindow::OpenFile(client_->Context(), path);
}

void TMainFrame::keyPressEvent(QKeyEvent* event) {
    if (IsHelpKey(event)) {
        client_->ExecuteCommand(CommandId::Help);
        return;
    }
    QMainWindow::keyPressEvent(event);
}
