#include "app/recent_menu.h"

#include <QAction>
#include <QMenu>

#include "catalog/qt/catalog_window.h"
#include "platform/message_box.h"
#include "platform/qt/qt_text.h"
#include "platform/qt/ui_text.h"
#include "platform/regular_file.h"
#include "settings/recent_catalogs.h"
#include "ui/qt/app_context.h"

namespace {
const char kGoneText[] = QT_TRANSLATE_NOOP(
    "UiText", "The catalogue %s no longer exists. It is dropped from the recent catalogues.");
}

TRecentMenu::TRecentMenu(AppContext& context, QMenu* menu, QAction* before, QWidget* owner)
    : QObject(menu), context_(context), menu_(menu), before_(before), owner_(owner) {
    connect(menu_, &QMenu::aboutToShow, this, &TRecentMenu::Refresh);
    Refresh();
}

void TRecentMenu::Refresh() {
    for (QAction* entry : entries_) delete entry;
    entries_.clear();
    delete separator_;
    separator_ = nullptr;
    RecentCatalogs* recent = context_.Recent();
    if (!recent || recent->Paths().empty()) return;
    const std::vector<std::string>& paths = recent->Paths();
    for (size_t i = 0; i < paths.size() && i < RecentCatalogs::kMax; ++i) {
        QString path = FromCoreText(ShownPath(paths[i]));
        path.replace(QLatin1Char('&'), QStringLiteral("&&"));
        auto* action = new QAction(QStringLiteral("&%1 %2").arg(i + 1).arg(path), menu_);
        action->setStatusTip(UiText::tr("Opens this catalogue"));
        connect(action, &QAction::triggered, this, [this, i] { OpenRecent(i); });
        menu_->insertAction(before_, action);
        entries_.push_back(action);
    }
    separator_ = menu_->insertSeparator(before_);
}

void TRecentMenu::OpenRecent(size_t index) {
    RecentCatalogs* recent = context_.Recent();
    if (!recent || index >= recent->Paths().size()) return;
    const std::string path = recent->Paths()[index];
    if (!IdentityOf(path).exists) {
        std::string shown = ShownPath(path);
        std::string text(UiText::CoreText(kGoneText));
        text.replace(text.find("%s"), 2, shown);
        context_.ShowMessage(owner_, text, MessageBoxFlags::Ok | MessageBoxFlags::IconExclamation);
        recent->Remove(path);
        Refresh();
        return;
    }
    TCatalogWindow::OpenFile(context_, path);
}
